# The built program on input that never ends or does not fit in memory: it
# stops with one clear line on standard error and exit status 1, instead of
# growing until the system stops it.
#   PROGRAM    the quorvex program
#   WORK_DIR   a folder for the big file
#   SANITIZED  ON where the program runs under the sanitizers, whose shadow
#              memory no small address-space limit leaves room for
function(expect_failure what expected_err)
  execute_process(COMMAND /bin/bash -c "${ARGN}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  if(NOT code EQUAL 1)
    message(FATAL_ERROR "${what}: exit status ${code}, not 1 (stderr: ${err})")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "${what}: standard output is not empty")
  endif()
  if(NOT err STREQUAL "${expected_err}")
    message(FATAL_ERROR "${what}: standard error is\n${err}\nnot\n${expected_err}")
  endif()
endfunction()

expect_failure("/dev/zero"
  "Could not load file /dev/zero: it holds more than 1 MiB, the input limit\n"
  "exec '${PROGRAM}' list --max-input 1M /dev/zero")
expect_failure("a pipe fed by yes"
  "Could not load file -: it holds more than 10 MiB, the input limit\n"
  "yes | exec '${PROGRAM}' csv --max-input=10M -")

if(NOT SANITIZED)
  # A 100 MB header line under a 300 MB address space: reading it fits, making
  # the list does not.
  set(big "${WORK_DIR}/big-header.txt")
  execute_process(COMMAND /bin/bash -c
    "{ echo Forum; head -c 100000000 /dev/zero | tr -c x h; echo ' (views: 5)'; echo 'Alice - x'; } > '${big}'"
    RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "could not write ${big}")
  endif()
  expect_failure("a 100 MB header in 300 MB"
    "quorvex: not enough memory to make the list of ${big}\n"
    "ulimit -v 300000; exec '${PROGRAM}' report '${big}'")
  file(REMOVE "${big}")
endif()
