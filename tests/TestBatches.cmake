# Read by ctest for each test program (qvs_test_batches in tests/CMakeLists.txt).
# Normally every test of the program is an entry of its own (gtest_discover_tests).
# With $QVS_TEST_BATCHES naming a folder (scripts/test.sh's whole run), the
# program's tests are instead entries of QVS_BATCH_SIZE tests at most, run in
# one process by scripts/test-batch.py, which keeps its records in that folder.
if(NOT DEFINED ENV{QVS_TEST_BATCHES})
  include("${QVS_PER_TEST}")
  return()
endif()
execute_process(COMMAND "${QVS_PROGRAM}" --gtest_list_tests OUTPUT_VARIABLE listing
                RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${QVS_PROGRAM} --gtest_list_tests ended with ${status}")
endif()
string(REGEX MATCHALL "\n  [^\n]+" tests "\n${listing}")
list(LENGTH tests count)
math(EXPR batches "(${count} + ${QVS_BATCH_SIZE} - 1) / ${QVS_BATCH_SIZE}")
get_filename_component(program_name "${QVS_PROGRAM}" NAME)
if(batches GREATER 0)
  math(EXPR last "${batches} - 1")
  math(EXPR limit "${QVS_TIMEOUT} * (${count} + ${batches} - 1) / ${batches} + 60")
  foreach(index RANGE ${last})
    add_test("${program_name}.${index}" python3 "${QVS_RUNNER}" "$ENV{QVS_TEST_BATCHES}"
             "${QVS_PROGRAM}" ${index} ${batches} ${QVS_TIMEOUT} "${QVS_PRELOAD}")
    # The batches of long tests start first: a run without the timings of an
    # earlier one (ctest's cost data) takes the entries in the order of their cost.
    set_tests_properties("${program_name}.${index}" PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                         TIMEOUT ${limit} COST ${QVS_BATCH_COST})
  endforeach()
endif()
