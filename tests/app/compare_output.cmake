# Runs PROGRAM with ARGS (a ;-list) and compares its standard output with the
# file EXPECTED byte for byte.
execute_process(COMMAND ${PROGRAM} ${ARGS}
                OUTPUT_VARIABLE actual RESULT_VARIABLE code ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}: ${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs:\n${actual}\nexpected:\n${expected}")
endif()
