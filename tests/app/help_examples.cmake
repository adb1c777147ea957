# Runs every headless example of `PROGRAM --help` as it is written, in a
# shell, in an empty folder holding PAGES as pages.txt and the saved pages
# HTML_PAGES (a ;-list) as page1.html, page2.html, ..., with PROGRAM's folder
# first on PATH. Each must exit 0, write nothing on standard error, and print
# something (on standard output or into the file it redirects to). The
# window's example is recognised and left out; every command in COMMANDS (a
# ;-list) must have run exactly once.
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE usage RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "--help exited with ${code}")
endif()
string(FIND "${usage}" "\nExamples:\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "--help shows no Examples block:\n${usage}")
endif()
math(EXPR start "${start} + 11")
string(SUBSTRING "${usage}" ${start} -1 block)
string(REPLACE "\n" ";" lines "${block}")

get_filename_component(bin ${PROGRAM} DIRECTORY)
set(folder ${WORK_DIR}/help-examples)
file(REMOVE_RECURSE ${folder})
file(MAKE_DIRECTORY ${folder})
configure_file(${PAGES} ${folder}/pages.txt COPYONLY)
set(number 0)
foreach(page IN LISTS HTML_PAGES)
  math(EXPR number "${number} + 1")
  configure_file(${page} ${folder}/page${number}.html COPYONLY)
endforeach()

set(ran)
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "quorvex (list|html|popular|vpp|csv|report|activity|hours|changes|threads|pairs|text) ")
    if(NOT line MATCHES "^quorvex pages\\.txt +#")
      message(FATAL_ERROR "neither a command nor the window: ${line}")
    endif()
    continue()
  endif()
  set(command ${CMAKE_MATCH_1})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${bin}:$ENV{PATH}"
                          bash -o pipefail -c "${line}"
                  WORKING_DIRECTORY ${folder}
                  OUTPUT_VARIABLE out RESULT_VARIABLE code ERROR_VARIABLE err)
  if(NOT code EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "${line}\nexit status ${code}: ${err}")
  endif()
  if(line MATCHES "> *([^ ]+)")
    file(READ ${folder}/${CMAKE_MATCH_1} out)
  endif()
  if(out STREQUAL "")
    message(FATAL_ERROR "${line}\nprinted nothing")
  endif()
  list(APPEND ran ${command})
endforeach()
file(REMOVE_RECURSE ${folder})

list(SORT ran)
set(expected ${COMMANDS})
list(SORT expected)
if(NOT ran STREQUAL expected)
  message(FATAL_ERROR "the examples ran ${ran}, not one each of ${expected}")
endif()
