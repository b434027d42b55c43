# Build helpers shared by every layer.

set(KELDO_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)
# GCC 12 reports false positives from inlined standard-library string and
# variant code at -O2 and above; they would make optimised builds fail.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND KELDO_WARNINGS -Wno-restrict -Wno-stringop-overflow -Wno-array-bounds
    -Wno-maybe-uninitialized -Wno-dangling-pointer)
endif()

if(KELDO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Branch coverage of the tests by gcov (scripts/coverage reads it). Every
# program and plug-in that links a unit adds its runs to the unit's one
# .gcda file; the host tests' many processes and the tests' threads count
# atomically.
option(KELDO_COVERAGE "Build with gcov's coverage counters" OFF)
if(KELDO_COVERAGE)
  add_compile_options(--coverage -fprofile-update=atomic)
  add_link_options(--coverage)
endif()

# keldo_layer(NAME SOURCES... [LIBS ...] [PUBLIC_LIBS ...])
# A static library of the project's own code, includable from the repository root.
function(keldo_layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KELDO_WARNINGS})
  # Typed and stored numbers are converted to integers all over: the check
  # that catches an unguarded conversion of one too large (GCC's
  # undefined-behaviour set leaves it out).
  if(KELDO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -fsanitize=float-cast-overflow -fno-sanitize-recover=float-cast-overflow)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_LIBS})
endfunction()

# keldo_test(NAME LABEL label [EACH_TEST] [PROCESSORS n] [COST c]
#            [RESOURCE_LOCK lock] SOURCES... LIBS ...)
# One GoogleTest program, a layer's. ctest runs each of its source files'
# tests as a test of its own, NAME's prefix (before "_tests") and the file's
# name (framework_GuardedWriteTest), in a process of its own, so that ctest
# -j runs them side by side and each file's tests share a process with no
# other file's (a global set, a plug-in loaded, a Qt application); ctest
# lists the files' tests from the program as it starts
# (cmake/KeldoTestsByFile.cmake). EACH_TEST makes each test a ctest test of
# its own instead, for a program of long tests (the host's, which run the
# real program). PROCESSORS: what ctest counts for each, 2 for tests that run
# programs of their own; COST: a higher one starts earlier; RESOURCE_LOCK:
# never beside another test of that lock.
function(keldo_test name)
  if(NOT KELDO_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "EACH_TEST" "LABEL;PROCESSORS;COST;RESOURCE_LOCK" "SOURCES;LIBS" ${ARGN})
  set(properties LABELS "${ARG_LABEL}" TIMEOUT 600 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  foreach(property PROCESSORS COST RESOURCE_LOCK)
    if(ARG_${property})
      list(APPEND properties ${property} ${ARG_${property}})
    endif()
  endforeach()
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KELDO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  if(ARG_EACH_TEST)
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} PROPERTIES ${properties})
    return()
  endif()
  string(REGEX REPLACE "_tests$" "" prefix ${name})
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_by_file_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(KELDO_PROGRAM [==[$<TARGET_FILE:${name}>]==])
set(KELDO_PREFIX [==[${prefix}_]==])
set(KELDO_LIST_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_by_file_tests.cmake]==])
set(KELDO_WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(KELDO_PROPERTIES [==[${properties}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/KeldoTestsByFile.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# keldo_test_files(VAR DIR GLOB [EXCLUDE patterns...])
# The files of DIR matching GLOB, less those whose names match a pattern (a
# regular expression of the whole name), into VAR; checked again at each
# build, so that a new file is found.
function(keldo_test_files var dir glob)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${dir}/${glob})
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "/${excluded}$")
  endforeach()
  set(${var} ${files} PARENT_SCOPE)
endfunction()

# keldo_layer_tests(NAME LABEL label [DIR dir] [EXCLUDE patterns...] [SOURCES ...] LIBS ...)
# The layer's one test program: every DIR/*Test.cpp (DIR defaults to tests),
# so that a new test file joins it without an edit here, less the EXCLUDE
# names (files of a program of their own, or needing a layer this build
# lacks), plus SOURCES (the tests' helpers).
function(keldo_layer_tests name)
  if(NOT KELDO_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "LABEL;DIR" "EXCLUDE;SOURCES;LIBS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR tests)
  endif()
  if(NOT IS_ABSOLUTE ${ARG_DIR})
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR})
  endif()
  keldo_test_files(tests ${ARG_DIR} "*Test.cpp" EXCLUDE ${ARG_EXCLUDE})
  if(NOT tests)
    return()
  endif()
  keldo_test(${name} LABEL ${ARG_LABEL} SOURCES ${tests} ${ARG_SOURCES} LIBS ${ARG_LIBS})
endfunction()

# keldo_bench(NAME SOURCES... LIBS ...)
function(keldo_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KELDO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# keldo_unit_layer(NAME LABEL label [PUBLIC_LIBS ...] [LIBS ...] [TEST_LIBS ...]
#                  [TEST_EXCLUDE files...])
# A layer whose every .cpp in its folder is one unit. Its tests/*Test.cpp are
# one test program, NAME_tests, less TEST_EXCLUDE (files the layer's
# CMakeLists gives a program of their own); tests/support/*.cpp is compiled
# once into NAME_test_support and linked into each. A folder without sources
# yet declares nothing.
function(keldo_unit_layer name)
  cmake_parse_arguments(ARG "" "LABEL" "PUBLIC_LIBS;LIBS;TEST_LIBS;TEST_EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  keldo_layer(${name} SOURCES ${sources} PUBLIC_LIBS ${ARG_PUBLIC_LIBS} LIBS ${ARG_LIBS})
  if(NOT KELDO_TESTS)
    return()
  endif()
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp)
  set(test_libs ${name} ${ARG_TEST_LIBS})
  if(support)
    find_package(GTest REQUIRED)
    add_library(${name}_test_support STATIC ${support})
    target_compile_options(${name}_test_support PRIVATE ${KELDO_WARNINGS})
    target_link_libraries(${name}_test_support PUBLIC ${test_libs} GTest::gmock GTest::gtest)
    target_compile_definitions(${name}_test_support PRIVATE KELDO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    list(APPEND test_libs ${name}_test_support)
  endif()
  keldo_layer_tests(${name}_tests LABEL ${ARG_LABEL} EXCLUDE ${ARG_TEST_EXCLUDE} LIBS ${test_libs})
  if(TARGET ${name}_tests)
    target_compile_definitions(${name}_tests PRIVATE KELDO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# keldo_unit_layer_test(LAYER NAME SOURCES... [LIBS ...])
# A test program of LAYER's own beside LAYER_tests, for tests that cannot
# share its process, with the layer's test support.
function(keldo_unit_layer_test layer name)
  if(NOT TARGET ${layer})
    return()
  endif()
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  set(test_libs ${layer})
  if(TARGET ${layer}_test_support)
    list(APPEND test_libs ${layer}_test_support)
  endif()
  keldo_test(${name} LABEL ${ARG_LABEL} SOURCES ${ARG_SOURCES} LIBS ${test_libs} ${ARG_LIBS})
  if(TARGET ${name})
    target_compile_definitions(${name} PRIVATE KELDO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endif()
endfunction()

# keldo_loads_plugin(TEST SOURCE PLUGIN MACRO)
# SOURCE, of the test program TEST, loads the built plug-in PLUGIN with
# dlopen and reads its path from the macro MACRO, which is empty where
# plugins/ is not built.
function(keldo_loads_plugin test source plugin macro)
  if(NOT TARGET ${test})
    return()
  endif()
  if(NOT KELDO_ONLY OR "plugins" IN_LIST KELDO_ONLY)
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS ${macro}="$<TARGET_FILE:${plugin}>")
    target_link_libraries(${test} PRIVATE ${CMAKE_DL_LIBS})
    add_dependencies(${test} ${plugin})
  else()
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS ${macro}="")
  endif()
endfunction()

# A layer's rule on what it may include, as cmake/CheckIncludes.cmake reads
# it: RULE holds its -D arguments (-DFORBIDDEN=..., -DALLOWED=..., -DWHAT=...).
#
# keldo_stop_on_includes(TARGET CHECK RULE ...): building TARGET first runs
# the check CHECK on every .cpp and .h of this folder and below it, and stops
# when one breaks the rule.
function(keldo_stop_on_includes target check)
  cmake_parse_arguments(arg "" "" "RULE" ${ARGN})
  if(NOT TARGET ${target})
    return()
  endif()
  file(GLOB_RECURSE includers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  string(REPLACE ";" "|" includers_arg "${includers}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${check}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSTAMP=${stamp} -DFILES=${includers_arg} ${arg_RULE}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    VERBATIM
    DEPENDS ${includers} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "${target}: the rule on its includes")
  add_custom_target(${check} DEPENDS ${stamp})
  add_dependencies(${target} ${check})
endfunction()

# keldo_include_cases(PREFIX LABEL RULE ... CASES ...): the rule tried on
# each spelling of an include, tests/include-check/<case>.txt of this folder,
# as the test PREFIX_<case>; every case but "allowed" must be refused.
function(keldo_include_cases prefix label)
  cmake_parse_arguments(arg "" "" "RULE;CASES" ${ARGN})
  if(NOT KELDO_TESTS)
    return()
  endif()
  foreach(case IN LISTS arg_CASES)
    add_test(NAME ${prefix}_${case}
      COMMAND ${CMAKE_COMMAND} -DFILES=${CMAKE_CURRENT_SOURCE_DIR}/tests/include-check/${case}.txt ${arg_RULE}
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    set_tests_properties(${prefix}_${case} PROPERTIES LABELS ${label})
    if(NOT case STREQUAL "allowed")
      set_tests_properties(${prefix}_${case} PROPERTIES WILL_FAIL TRUE)
    endif()
  endforeach()
endfunction()
