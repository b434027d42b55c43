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

# keldo_test(NAME LABEL layer [EACH_TEST] SOURCES... LIBS ...)
# One GoogleTest program, run by ctest with the layer's label. EACH_TEST
# makes each of its tests a ctest test of its own, run side by side with the
# others: for a program of many long tests (the host's, which run the real
# program), which would otherwise run one after another in one process. Each
# such test counts as two processors, since it runs programs of its own.
function(keldo_test name)
  if(NOT KELDO_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "EACH_TEST" "LABEL" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KELDO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  if(ARG_EACH_TEST)
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT 600 PROCESSORS 2)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT 600
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# keldo_bench(NAME SOURCES... LIBS ...)
function(keldo_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KELDO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# keldo_unit_layer(NAME LABEL label [PUBLIC_LIBS ...] [LIBS ...] [TEST_LIBS ...])
# A layer whose every .cpp in its folder is one unit. Each tests/*Test.cpp is
# one test program; tests/support/*.cpp is compiled once into
# NAME_test_support and linked into every one of them. A folder without
# sources yet declares nothing.
function(keldo_unit_layer name)
  cmake_parse_arguments(ARG "" "LABEL" "PUBLIC_LIBS;LIBS;TEST_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  keldo_layer(${name} SOURCES ${sources} PUBLIC_LIBS ${ARG_PUBLIC_LIBS} LIBS ${ARG_LIBS})
  if(NOT KELDO_TESTS)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*Test.cpp)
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
  foreach(test_source IN LISTS tests)
    get_filename_component(test_name ${test_source} NAME_WE)
    keldo_test(${name}_${test_name} LABEL ${ARG_LABEL} SOURCES ${test_source} LIBS ${test_libs})
    target_compile_definitions(${name}_${test_name} PRIVATE KELDO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endforeach()
endfunction()

# keldo_loads_plugin(TEST PLUGIN MACRO)
# The test program TEST loads the built plug-in PLUGIN with dlopen and reads
# its path from the macro MACRO, which is empty where plugins/ is not built.
function(keldo_loads_plugin test plugin macro)
  if(NOT TARGET ${test})
    return()
  endif()
  if(NOT KELDO_ONLY OR "plugins" IN_LIST KELDO_ONLY)
    target_compile_definitions(${test} PRIVATE ${macro}="$<TARGET_FILE:${plugin}>")
    target_link_libraries(${test} PRIVATE ${CMAKE_DL_LIBS})
    add_dependencies(${test} ${plugin})
  else()
    target_compile_definitions(${test} PRIVATE ${macro}="")
  endif()
endfunction()
