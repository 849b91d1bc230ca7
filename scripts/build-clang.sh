#!/bin/sh
# Builds everything (the program, the tools, the tests and the benchmarks) with clang
# into build-clang/, warnings as errors, without running anything. The configuration
# is the test build's (NDEBUG and Qt's release macros as there), but unoptimised and
# without debug information: clang's warnings come from its front end, so such a build
# finds them all and is the quickest to make.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build-clang -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -DNDEBUG" -DQUENWICK_WERROR=ON
cmake --build build-clang -j"$(nproc)"
