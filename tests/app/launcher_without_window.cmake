# A copy of PROGRAM in a folder without the window program, run without
# arguments, must say that the window could not be started and point to the
# commands, exiting 2.
set(folder ${WORK_DIR}/launcher-alone)
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})
file(COPY ${PROGRAM} DESTINATION ${folder})
get_filename_component(name ${PROGRAM} NAME)
execute_process(COMMAND ${folder}/${name}
                OUTPUT_VARIABLE out RESULT_VARIABLE code ERROR_VARIABLE err)
file(REMOVE_RECURSE ${folder})
if(NOT code EQUAL 2)
  message(FATAL_ERROR "exit code ${code}, expected 2: ${err}")
endif()
if(NOT err MATCHES "the window could not be started \\(.*quorvex-window: No such file or directory\\)")
  message(FATAL_ERROR "unexpected message: ${err}")
endif()
if(NOT err MATCHES "quorvex list \\[--by-views\\] FILE")
  message(FATAL_ERROR "the usage text is missing: ${err}")
endif()
