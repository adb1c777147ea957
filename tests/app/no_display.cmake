# Asks PROGRAM for the window (ARGS, a ;-list, may be empty) with DISPLAY,
# WAYLAND_DISPLAY and QT_QPA_PLATFORM unset, then QT_QPA_PLATFORM set to
# PLATFORM when that is given. It must not start the window program: exit
# status 2, nothing on standard output, and on standard error the line saying
# there is no display (with REASON), a blank line and the whole usage text.
set(platform)
if(PLATFORM)
  set(platform "QT_QPA_PLATFORM=${PLATFORM}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                        --unset=QT_QPA_PLATFORM ${platform} ${PROGRAM} ${ARGS}
                OUTPUT_VARIABLE out RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2)
  message(FATAL_ERROR "exit status ${code}, not 2 (stderr: ${err})")
endif()
if(NOT out STREQUAL "")
  message(FATAL_ERROR "standard output is not empty: ${out}")
endif()
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage)
set(expected "quorvex: there is no display to open the window on (${REASON}). The commands work without one:\n\n${usage}")
if(NOT err STREQUAL expected)
  message(FATAL_ERROR "standard error differs:\n${err}\nexpected:\n${expected}")
endif()
