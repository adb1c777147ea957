# Runs PROGRAM with ARGS (a ;-list) that make a usage error: it must exit with
# status 2, print nothing on standard output, and write the line MESSAGE, a
# blank line and the whole usage text (as in USAGE) on standard error.
execute_process(COMMAND ${PROGRAM} ${ARGS}
                OUTPUT_VARIABLE out RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "exit status ${code}, not 2 (stderr: ${err})")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "standard output is not empty: ${out}")
endif()
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage RESULT_VARIABLE help_code)
if(NOT help_code EQUAL 0)
  message(FATAL_ERROR "--help exited with ${help_code}")
endif()
if(NOT err STREQUAL "quorvex: ${MESSAGE}\n\n${usage}")
  message(FATAL_ERROR "standard error differs:\n${err}\nexpected:\nquorvex: ${MESSAGE}\n\n${usage}")
endif()
