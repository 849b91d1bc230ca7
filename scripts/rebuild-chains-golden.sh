#!/bin/sh
# Rebuilds the golden files of quenwick-chains (tools/chains/golden/) from the default
# dataset, with the build's own quenwick-mkdata and quenwick-chains:
#   sh scripts/rebuild-chains-golden.sh [BUILD_DIR]
# Run it after a change of the finder or the dataset that is meant to change the chains,
# and read the diff before committing it: the golden files are the finder's own output,
# so the test chains_test_chains also checks every chain in them against the tables.
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
golden=$here/tools/chains/golden
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$build/quenwick-mkdata" "$scratch" >/dev/null
for breed in c gs; do
  "$build/quenwick-chains" "$scratch/Data.rar" --sweep --breed "$breed" \
    >"$golden/sweep_breed_$breed.jsonl"
  "$build/quenwick-chains" "$scratch/Data.rar" --sweep --breed "$breed" --rbytm \
    >"$golden/sweep_breed_${breed}_rbytm.jsonl"
done
echo "rebuilt $(ls "$golden" | wc -l) golden files in $golden"
