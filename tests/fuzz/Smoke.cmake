# Runs one fuzzing harness for a few seconds as a smoke test: from the seeds of tests/fuzz/seeds
# and the fixtures of tests/data (or the dictionary and seed folders given), in a corpus folder
# emptied first (so that runs do not pile inputs up), keeping what it finds in the artifacts
# folder.
#   cmake -DFUZZER=<harness> -DTESTS=<tests folder> -DWORK=<folder of the run>
#     [-DDICT=<dictionary>] [-DSEEDS=<seed folders, ;-separated>] -P Smoke.cmake
if(NOT DICT)
  set(DICT "${TESTS}/fuzz/drawing.dict")
endif()
if(NOT SEEDS)
  set(SEEDS "${TESTS}/fuzz/seeds" "${TESTS}/data/drawings" "${TESTS}/data/records")
endif()
file(REMOVE_RECURSE "${WORK}/corpus")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/artifacts")
execute_process(
  COMMAND "${FUZZER}" -max_total_time=5 -timeout=30 -rss_limit_mb=4096 "-dict=${DICT}"
    "-artifact_prefix=${WORK}/artifacts/" "${WORK}/corpus" ${SEEDS}
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The fuzzer found a fault; the input that shows it is in ${WORK}/artifacts")
endif()
