#!/bin/sh
# Builds the program and its data tool into build-run/ (warnings not as errors, no
# tests or benchmarks: scripts/test.sh keeps build/ to itself), makes the default
# archives in run/ and starts the program there.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --run
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUENWICK_BUILD_TESTS=OFF -DQUENWICK_BUILD_BENCH=OFF
cmake --build build-run -j"$(nproc)" --target quenwick quenwick-mkdata
mkdir -p run
build-run/quenwick-mkdata run
cd run
exec ../build-run/quenwick
