#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there; the first report of either fails its test.
# Warnings are left to the ordinary build (scripts/test.sh): the instrumentation makes
# the compiler see paths that raise warnings of its own.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENWICK_SANITIZE=ON \
  -DQUENWICK_WERROR=OFF -DQUENWICK_BUILD_BENCH=OFF
cmake --build build-asan -j"$(nproc)"
cd build-asan
ctest --output-on-failure -j"$(nproc)" --timeout 900
