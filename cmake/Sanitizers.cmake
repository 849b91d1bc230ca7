# QUENWICK_SANITIZE: every target is built and linked with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the first error of either ends the program.
# QUENWICK_FUZZ adds libFuzzer's coverage instrumentation (clang only); the fuzz
# targets themselves link libFuzzer's main.
set(QUENWICK_SANITIZER_FLAGS
  -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(QUENWICK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUENWICK_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(QUENWICK_SANITIZE ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(QUENWICK_SANITIZE)
  add_compile_options(${QUENWICK_SANITIZER_FLAGS})
  add_link_options(${QUENWICK_SANITIZER_FLAGS})
endif()
