#!/bin/sh
# Builds the project and runs every test.
set -e
cd "$(dirname "$0")/.."
sh scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 600
