# Runs PROGRAM --version: it must exit 0 and print exactly "quorvex VERSION"
# on one line of standard output, VERSION being the project's version.
execute_process(COMMAND ${PROGRAM} --version
                OUTPUT_VARIABLE out RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit status ${code}, not 0 (stderr: ${err})")
endif()
if(NOT out STREQUAL "quorvex ${VERSION}\n")
  message(FATAL_ERROR "printed \"${out}\", not \"quorvex ${VERSION}\"")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "standard error is not empty: ${err}")
endif()
