# One helper declares every test program and the environment it runs in, so tests
# behave the same under ctest in CI and by hand.
include(GoogleTest)
find_package(GTest REQUIRED)

set(QUENWICK_TEST_ENV
  "QT_QPA_PLATFORM=offscreen"
  "LC_ALL=C"
  "LANG=C"
  "QUENWICK_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "QUENWICK_GAMEDATA=${QUENWICK_GAMEDATA}")

function(quenwick_add_test name)
  cmake_parse_arguments(QT "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${QT_SOURCES})
  target_link_libraries(${name} PRIVATE ${QT_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests are found in the sources at configure time, so the environment (a list) can
  # be set on each of them directly.
  gtest_add_tests(TARGET ${name} SOURCES ${QT_SOURCES} TEST_LIST _tests)
  set_tests_properties(${_tests} PROPERTIES ENVIRONMENT "${QUENWICK_TEST_ENV}" TIMEOUT 300)
endfunction()
