#!/bin/sh
# Configures and builds the project into build/ (Release with debug information).
# Extra arguments go to the configure step (scripts/test.sh passes -DQUENWICK_WERROR=ON).
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"$(nproc)"
