# Registers a GoogleTest executable with CTest as one test per test suite: each runs as one
# process with that suite's --gtest_filter, rather than one process per test, so that the
# suites share their start-up and their fixtures' shared loads. A failing run still names the
# failing test in its output. The suites are read from the executable when ctest runs (see
# SuiteTestsList.cmake).
#
#   game_add_suite_tests(TARGET [TIMEOUT seconds])

set(GAME_SUITE_TESTS_LIST_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/SuiteTestsList.cmake")

function(game_add_suite_tests target)
  cmake_parse_arguments(ARG "" "TIMEOUT" "" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(suite_executable [==[$<TARGET_FILE:${target}>]==])
set(suite_list [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])
set(suite_workdir [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(suite_timeout ${ARG_TIMEOUT})
include([==[${GAME_SUITE_TESTS_LIST_SCRIPT}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
