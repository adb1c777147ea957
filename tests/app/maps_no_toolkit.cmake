# Runs PROGRAM with ARGS (a ;-list) with the dynamic linker reporting every
# library it maps, and fails if a Qt library is among them.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files ${PROGRAM} ${ARGS}
                OUTPUT_QUIET RESULT_VARIABLE code ERROR_VARIABLE log)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}")
endif()
if(NOT log MATCHES "file=libc\\.so")
  message(FATAL_ERROR "the dynamic linker reported nothing; cannot tell what was mapped:\n${log}")
endif()
if(log MATCHES "file=(libQt[^ ]*)")
  message(FATAL_ERROR "the command mapped ${CMAKE_MATCH_1}")
endif()
