#!/bin/sh
# Builds the project, with warnings as errors, and runs every test.
set -e
cd "$(dirname "$0")/.."
sh scripts/build.sh -DQUENWICK_WERROR=ON
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 600
