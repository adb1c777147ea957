# The saved HTML pages HTML_PAGES (a ;-list), through `PROGRAM text` into
# `PROGRAM COMMAND -` (COMMAND a ;-list such as threads;--by-poster), print
# byte for byte what `PROGRAM COMMAND PASTED` prints of the same pages pasted
# as text. With GENERATOR, the pages are first written into WORK_DIR by
# `GENERATOR POSTS POSTERS SEED --html WORK_DIR`, the pasted text from its
# standard output.
if(GENERATOR)
  file(REMOVE_RECURSE ${WORK_DIR})
  file(MAKE_DIRECTORY ${WORK_DIR})
  set(PASTED ${WORK_DIR}/pages.txt)
  execute_process(COMMAND ${GENERATOR} ${POSTS} ${POSTERS} ${SEED} --html ${WORK_DIR}
                  OUTPUT_FILE ${PASTED} RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the generator exited with ${code}")
  endif()
  # page1.html, page2.html, ... in the order of their numbers.
  file(GLOB written ${WORK_DIR}/page*.html)
  list(LENGTH written count)
  set(HTML_PAGES)
  foreach(number RANGE 1 ${count})
    list(APPEND HTML_PAGES ${WORK_DIR}/page${number}.html)
  endforeach()
endif()

execute_process(COMMAND ${PROGRAM} text ${HTML_PAGES}
                COMMAND ${PROGRAM} ${COMMAND} -
                OUTPUT_VARIABLE fromPages RESULTS_VARIABLE codes ERROR_VARIABLE errors)
if(NOT codes STREQUAL "0;0")
  message(FATAL_ERROR "text | ${COMMAND} exited with ${codes}: ${errors}")
endif()
execute_process(COMMAND ${PROGRAM} ${COMMAND} ${PASTED}
                OUTPUT_VARIABLE fromPaste RESULT_VARIABLE code ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${COMMAND} exited with ${code}: ${errors}")
endif()
# More than a caption: the pages hold threads.
string(REGEX MATCHALL "\n" lineEnds "${fromPaste}")
list(LENGTH lineEnds lines)
if(lines LESS 3)
  message(FATAL_ERROR "${COMMAND} of the paste printed too little:\n${fromPaste}")
endif()
if(NOT fromPages STREQUAL fromPaste)
  message(FATAL_ERROR "the pages' text gives:\n${fromPages}\nthe paste gives:\n${fromPaste}")
endif()
