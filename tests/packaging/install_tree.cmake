# Installs the build in BUILD_DIR into the empty folder PREFIX: it must hold
# exactly the files of EXPECTED (a ;-list of paths under PREFIX), and the
# installed program must print its version and a list of the pages PAGES
# equal to the built program's.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${log}")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT files)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT files STREQUAL expected)
  string(REPLACE ";" "\n  " files "${files}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "installed:\n  ${files}\nexpected:\n  ${expected}")
endif()

execute_process(COMMAND ${PREFIX}/bin/quorvex --version OUTPUT_VARIABLE version)
if(NOT version STREQUAL "quorvex ${VERSION}\n")
  message(FATAL_ERROR "the installed program printed \"${version}\"")
endif()
execute_process(COMMAND ${PREFIX}/bin/quorvex list ${PAGES} OUTPUT_VARIABLE installed_list
                RESULT_VARIABLE code)
execute_process(COMMAND ${BUILD_DIR}/quorvex list ${PAGES} OUTPUT_VARIABLE built_list)
if(NOT code EQUAL 0 OR installed_list STREQUAL "" OR NOT installed_list STREQUAL built_list)
  message(FATAL_ERROR "the installed program's list (exit status ${code}) differs:\n"
                      "${installed_list}\nthe built program's:\n${built_list}")
endif()
file(REMOVE_RECURSE ${PREFIX})
