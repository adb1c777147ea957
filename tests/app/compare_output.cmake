# Runs `PROGRAM list INPUT` and compares its standard output with EXPECTED byte for byte.
execute_process(COMMAND ${PROGRAM} list ${INPUT}
                OUTPUT_VARIABLE actual RESULT_VARIABLE code ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}: ${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs:\n${actual}\nexpected:\n${expected}")
endif()
