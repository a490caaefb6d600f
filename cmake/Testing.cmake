# SPDX-FileCopyrightText: 2026 The Trivelle developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# trivelle_add_test(name SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest executable; its cases are discovered when ctest runs, on Qt's offscreen platform.
# A parameterised case is listed by the name its suite gives it, not by its printed value, which
# for a table row is its bytes and changes from run to run.
function(trivelle_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE TRIVELLE_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen\\;TRIVELLE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
