#!/bin/sh
# Fails when a tracked C++ file differs from what .clang-format makes of it.
set -e
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null 2>&1 || sh scripts/install-deps.sh
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
echo "Formatting: every C++ file matches .clang-format"
