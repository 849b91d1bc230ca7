# One helper declares every test program and the environment it runs in, so tests
# behave the same under ctest in CI and by hand.
include(GoogleTest)
find_package(GTest REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/TestFonts.cmake)

set(QUENWICK_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "LC_ALL=C"
  "LANG=C"
  "FONTCONFIG_FILE=${QUENWICK_TEST_FONTCONFIG}"
  "QUENWICK_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "QUENWICK_GAMEDATA=${QUENWICK_GAMEDATA}")
if(QUENWICK_SANITIZE)
  # fontconfig keeps its caches for the life of the process; the sanitizers stop at
  # their first report, and say where.
  list(APPEND QUENWICK_TEST_ENV
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

function(quenwick_add_test name)
  cmake_parse_arguments(QT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${QT_SOURCES})
  target_link_libraries(${name} PRIVATE ${QT_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests are found in the sources at configure time, so the environment (a list) can
  # be set on each of them directly.
  gtest_add_tests(TARGET ${name} SOURCES ${QT_SOURCES} TEST_LIST _tests)
  # A test that calls GTEST_SKIP counts as skipped in ctest's summary, not as passed.
  set_tests_properties(${_tests} PROPERTIES ENVIRONMENT "${QUENWICK_TEST_ENV}" TIMEOUT 300
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()
