#!/bin/sh
# Every command of the build answers --help and --version on standard output with
# status 0, refuses an unknown option (and a wrong number of arguments) with its usage
# on standard error and status 2, and does nothing else: no folder named after an option.
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$scratch"

for c in quenwick quenwick-mkdata quenwick-import quenwick-fixture rarpack quenwick-chains; do
  exe=$build/$c
  [ -x "$exe" ] || fail "$c was not built"
  "$exe" --help >out 2>err || fail "$c --help ended with $?"
  grep -q "usage: $c" out || fail "$c --help printed no usage"
  "$exe" --version >out 2>err || fail "$c --version ended with $?"
  grep -q "^$c [0-9]" out || fail "$c --version printed $(cat out)"
  for bad in --bogus -x; do
    status=0; "$exe" "$bad" >out 2>err || status=$?
    [ "$status" = 2 ] || fail "$c $bad ended with $status, not 2"
    grep -q "usage: $c" err || fail "$c $bad printed no usage on standard error"
    [ ! -s out ] || fail "$c $bad printed on standard output"
  done
done
# Wrong numbers of arguments.
for cmd in "quenwick extra" "quenwick-mkdata" "quenwick-mkdata a b c" "quenwick-import one" \
           "quenwick-fixture" "rarpack only.rar"; do
  status=0; $build/$cmd >/dev/null 2>err || status=$?
  [ "$status" = 2 ] || fail "$cmd ended with $status, not 2"
done
[ -z "$(ls)" ] || [ "$(ls)" = "err
out" ] || fail "the commands left $(ls)"

# quenwick-mkdata names every file it wrote with its size.
"$build/quenwick-mkdata" made >out
for f in Data.rar RomImages.rar CrystalAnim.rar quenwick.png; do
  size=$(stat -c %s "made/$f")
  grep -qx "quenwick-mkdata: wrote made/$f ($size bytes)" out || fail "no line for $f: $(cat out)"
done
echo "every command answers like a command"
