# Runs one fuzzing harness for a few seconds as a smoke test: from the seeds of tests/fuzz/seeds
# and the fixtures of tests/data (or the dictionary and seed folders given), in a corpus folder
# emptied first (so that runs do not pile inputs up), keeping what it finds in the artifacts
# folder. The inputs of earlier findings (tests/fuzz/found/<name of the run's folder>) are seeds
# too, so that each smoke test runs them again.
#   cmake -DFUZZER=<harness> -DTESTS=<tests folder> -DWORK=<folder of the run>
#     [-DDICT=<dictionary>] [-DSEEDS=<seed folders, ;-separated>]
#     [-DPYTHON=<python3> -DMAKE_SEEDS=<kind of make_seeds.py> [-DPART=<i>/<n>]] -P Smoke.cmake
# With MAKE_SEEDS, make_seeds.py writes the seeds of that kind into the run's folder first, and
# they are the seed folder. With PART, the run takes the i-th of n parts of them, in a folder of
# its own under the run's folder; the inputs of earlier findings go with the first part.
if(NOT EXISTS "${FUZZER}")
  message(FATAL_ERROR "${FUZZER} is not built: build the target vorkanda_fuzzers first")
endif()
if(NOT DICT)
  set(DICT "${TESTS}/fuzz/drawing.dict")
endif()
get_filename_component(run_name "${WORK}" NAME)
set(part_index 1)
set(part_option)
if(PART AND NOT PART STREQUAL "1/1")
  string(REPLACE "/" ";" part "${PART}")
  list(GET part 0 part_index)
  set(WORK "${WORK}/part${part_index}")
  set(part_option --part "${PART}")
endif()
file(REMOVE_RECURSE "${WORK}/corpus" "${WORK}/seeds")
if(MAKE_SEEDS)
  execute_process(COMMAND "${PYTHON}" "${TESTS}/fuzz/make_seeds.py" ${part_option} "${WORK}/seeds" "${MAKE_SEEDS}"
    RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "make_seeds.py could not write the seeds of ${MAKE_SEEDS}")
  endif()
  set(SEEDS "${WORK}/seeds/${MAKE_SEEDS}")
endif()
if(NOT SEEDS)
  set(SEEDS "${TESTS}/fuzz/seeds" "${TESTS}/data/drawings" "${TESTS}/data/records")
endif()
# The inputs of earlier findings, in tests/fuzz/found under the run's name, run first each time.
if(IS_DIRECTORY "${TESTS}/fuzz/found/${run_name}" AND part_index EQUAL 1)
  list(APPEND SEEDS "${TESTS}/fuzz/found/${run_name}")
endif()
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
execute_process(
  COMMAND "${FUZZER}" -max_total_time=5 -timeout=30 -rss_limit_mb=4096 "-dict=${DICT}"
    "-artifact_prefix=${WORK}/artifacts/" "${WORK}/corpus" ${SEEDS}
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The fuzzer found a fault; the input that shows it is in ${WORK}/artifacts")
endif()
