#!/bin/sh
# Runs one fuzz target for a number of inputs:
#   sh scripts/fuzz.sh TARGET RUNS [libFuzzer options...]
# TARGET is one of extract, load, evol, effects, objinfo, countedtext, animscript.
# Builds the fuzzers with clang into build-fuzz/, makes the seed corpora once (from the
# synthetic fixture and the default archives), keeps what each target found new in
# build-fuzz/corpus/TARGET and writes a crashing input to build-fuzz/findings/.
set -e
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: sh scripts/fuzz.sh TARGET RUNS [libFuzzer options...]" >&2
  exit 2
fi
target=$1
runs=$2
shift 2
sh scripts/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQUENWICK_FUZZ=ON -DQUENWICK_WERROR=OFF -DQUENWICK_BUILD_TESTS=OFF \
  -DQUENWICK_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j6 --target "fuzz_$target" quenwick-fuzz-seeds quenwick-mkdata
if [ ! -d build-fuzz/seeds ]; then
  rm -rf build-fuzz/archives
  build-fuzz/quenwick-mkdata build-fuzz/archives >/dev/null
  build-fuzz/fuzz/quenwick-fuzz-seeds build-fuzz/seeds.new build-fuzz/archives
  mv build-fuzz/seeds.new build-fuzz/seeds
fi
mkdir -p "build-fuzz/corpus/$target" build-fuzz/findings
exec "build-fuzz/fuzz/fuzz_$target" -runs="$runs" -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="build-fuzz/findings/$target-" "$@" \
  "build-fuzz/corpus/$target" "build-fuzz/seeds/$target"
