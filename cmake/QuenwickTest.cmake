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
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${QUENWICK_TEST_ENV}" TIMEOUT 300)
endfunction()
