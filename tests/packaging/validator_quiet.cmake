# Runs COMMAND (a ;-list): it must exit 0 and report nothing but a success
# line (appstreamcli ends with "Validation was successful"), so that a hint,
# warning or error fails the test.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
string(REGEX REPLACE "[^\n]*Validation was successful[^\n]*\n?" "" rest "${report}")
string(STRIP "${rest}" rest)
if(NOT code EQUAL 0 OR NOT rest STREQUAL "")
  message(FATAL_ERROR "exit status ${code}:\n${report}")
endif()
