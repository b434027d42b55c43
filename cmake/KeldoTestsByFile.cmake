# Run by ctest as it starts (a TEST_INCLUDE_FILES script, see keldo_test in
# Keldo.cmake): one ctest test for each source file of a GoogleTest program,
# the program run with a filter of that file's tests. The files' tests are
# listed from the program (--gtest_list_tests with its JSON output, which
# names each test's file) and kept in KELDO_LIST_FILE until the program is
# rebuilt. Set by the caller: KELDO_PROGRAM, KELDO_PREFIX, KELDO_LIST_FILE,
# KELDO_WORKING_DIRECTORY, KELDO_PROPERTIES (for set_tests_properties).

if(NOT EXISTS "${KELDO_PROGRAM}")
  # Not built: one test that fails and says so.
  add_test("${KELDO_PREFIX}NOT_BUILT" "${KELDO_PROGRAM}")
  set_tests_properties("${KELDO_PREFIX}NOT_BUILT" PROPERTIES ${KELDO_PROPERTIES})
  return()
endif()

if(NOT EXISTS "${KELDO_LIST_FILE}" OR "${KELDO_PROGRAM}" IS_NEWER_THAN "${KELDO_LIST_FILE}")
  set(json_file "${KELDO_LIST_FILE}.json")
  file(REMOVE "${json_file}")
  execute_process(COMMAND "${KELDO_PROGRAM}" --gtest_list_tests "--gtest_output=json:${json_file}"
    WORKING_DIRECTORY "${KELDO_WORKING_DIRECTORY}" TIMEOUT 120
    RESULT_VARIABLE listed OUTPUT_QUIET ERROR_VARIABLE list_error)
  if(NOT listed EQUAL 0 OR NOT EXISTS "${json_file}")
    # The program cannot list its tests: run it whole, where it fails as it
    # did here.
    file(REMOVE "${KELDO_LIST_FILE}")
    add_test("${KELDO_PREFIX}LIST_FAILED" "${KELDO_PROGRAM}" --gtest_list_tests)
    set_tests_properties("${KELDO_PREFIX}LIST_FAILED" PROPERTIES ${KELDO_PROPERTIES}
      FAIL_REGULAR_EXPRESSION ".")
    return()
  endif()
  file(READ "${json_file}" json)
  set(stems)
  string(JSON suite_count LENGTH "${json}" testsuites)
  math(EXPR last_suite "${suite_count} - 1")
  foreach(s RANGE ${last_suite})
    string(JSON suite GET "${json}" testsuites ${s} name)
    string(JSON test_count LENGTH "${json}" testsuites ${s} testsuite)
    math(EXPR last_test "${test_count} - 1")
    set(suite_stems)
    set(suite_tests)
    foreach(t RANGE ${last_test})
      string(JSON test GET "${json}" testsuites ${s} testsuite ${t} name)
      string(JSON file GET "${json}" testsuites ${s} testsuite ${t} file)
      get_filename_component(stem "${file}" NAME_WE)
      string(MAKE_C_IDENTIFIER "${stem}" key)
      list(APPEND stems ${stem})
      list(APPEND suite_stems ${stem})
      list(APPEND "tests_${key}" "${suite}.${test}")
    endforeach()
    # A suite wholly in one file is named by a pattern.
    list(REMOVE_DUPLICATES suite_stems)
    list(LENGTH suite_stems suite_files)
    if(suite_files EQUAL 1)
      string(MAKE_C_IDENTIFIER "${suite_stems}" key)
      string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" suite_pattern "${suite}")
      list(FILTER "tests_${key}" EXCLUDE REGEX "^${suite_pattern}\\.")
      list(APPEND "tests_${key}" "${suite}.*")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES stems)
  set(script "")
  foreach(stem IN LISTS stems)
    string(MAKE_C_IDENTIFIER "${stem}" key)
    string(REPLACE ";" ":" filter "${tests_${key}}")
    string(APPEND script "add_test([==[${KELDO_PREFIX}${stem}]==] [==[${KELDO_PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n")
    string(APPEND script "set_tests_properties([==[${KELDO_PREFIX}${stem}]==] PROPERTIES \${KELDO_PROPERTIES})\n")
  endforeach()
  file(WRITE "${KELDO_LIST_FILE}" "${script}")
endif()
include("${KELDO_LIST_FILE}")
