# Run by ctest (through the include file that game_add_suite_tests writes): lists the suites
# of the test executable, again whenever the executable is newer than the list, and adds one
# test per suite. Expects suite_executable, suite_list, suite_workdir and suite_timeout.

if(NOT EXISTS "${suite_executable}")
  add_test(tests_not_built "${suite_executable}")
  return()
endif()

if(NOT EXISTS "${suite_list}" OR "${suite_executable}" IS_NEWER_THAN "${suite_list}")
  execute_process(COMMAND "${suite_executable}" --gtest_list_tests
                  WORKING_DIRECTORY "${suite_workdir}"
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${suite_executable} --gtest_list_tests failed (${result}):\n${listing}${errors}")
  endif()
  # Brackets in parameter texts would hold list items together.
  string(REPLACE "[" "(" listing "${listing}")
  string(REPLACE "]" ")" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(tests "")
  foreach(line IN LISTS lines)
    # A suite stands at the start of its line: "Suite." or "Prefix/Suite.  # TypeParam = ...";
    # its tests follow, indented.
    if(line MATCHES "^([^ ][^ ]*)\\.( |$)")
      set(suite "${CMAKE_MATCH_1}")
      string(APPEND tests
        "add_test([==[${suite}]==] [==[${suite_executable}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${suite_workdir}]==] TIMEOUT ${suite_timeout})\n")
    endif()
  endforeach()
  file(WRITE "${suite_list}" "${tests}")
endif()
include("${suite_list}")
