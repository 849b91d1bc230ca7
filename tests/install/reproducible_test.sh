#!/bin/sh
# quenwick-mkdata makes the same bytes on every run: without SOURCE_DATE_EPOCH at a
# fixed entry time, with it at that time, whatever the time zone and the clock; a
# value that is not a number of seconds stops it.
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
files="Data.rar RomImages.rar CrystalAnim.rar quenwick.png"

same() {
  for f in $files; do
    cmp -s "$scratch/$1/$f" "$scratch/$2/$f" || fail "$f of $1 and $2 differ"
  done
}

# Two runs nine hours apart in local time and at least two seconds (one DOS time step)
# apart on the clock.
env -u SOURCE_DATE_EPOCH TZ=UTC0 "$build/quenwick-mkdata" "$scratch/a" >/dev/null
sleep 2
env -u SOURCE_DATE_EPOCH TZ=XYZ-9 "$build/quenwick-mkdata" "$scratch/b" >/dev/null
same a b

SOURCE_DATE_EPOCH=1700000000 TZ=UTC0 "$build/quenwick-mkdata" "$scratch/c" >/dev/null
SOURCE_DATE_EPOCH=1700000000 TZ=XYZ-9 "$build/quenwick-mkdata" "$scratch/d" >/dev/null
same c d
# The variable is honoured: another time, other entry headers.
! cmp -s "$scratch/a/Data.rar" "$scratch/c/Data.rar" || fail "SOURCE_DATE_EPOCH was ignored"

status=0
SOURCE_DATE_EPOCH=yesterday "$build/quenwick-mkdata" "$scratch/e" >/dev/null 2>"$scratch/err" ||
  status=$?
[ "$status" = 1 ] || fail "a malformed SOURCE_DATE_EPOCH ended with $status, not 1"
grep -q "SOURCE_DATE_EPOCH" "$scratch/err" || fail "no word of SOURCE_DATE_EPOCH: $(cat "$scratch/err")"
echo "the archives come out the same on every run"
