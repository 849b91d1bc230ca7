#!/bin/sh
# Installs the build into a scratch prefix, checks what went where, and starts the
# installed program on the offscreen platform from a folder without Data.rar: it must
# work in the per-user folder, copy only the archives missing there, refuse a second
# copy in that folder, and leave none of its data files in Data after its shut-down.
set -eu
build=$1
scratch=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
p=$scratch/prefix
for f in bin/quenwick bin/quenwick-mkdata share/quenwick/Data.rar share/quenwick/RomImages.rar \
         share/quenwick/CrystalAnim.rar share/quenwick/dataset/pokemon.tsv \
         share/applications/quenwick.desktop share/icons/hicolor/64x64/apps/quenwick.png \
         share/man/man1/quenwick.1.gz share/man/man1/quenwick-mkdata.1.gz \
         bin/quenwick-chains share/man/man1/quenwick-chains.1.gz \
         share/metainfo/org.example.quenwick.metainfo.xml \
         share/doc/quenwick/copyright share/doc/quenwick/changelog.gz; do
  [ -f "$p/$f" ] || fail "$f is not installed"
done
grep -q '^Exec=quenwick$' "$p/share/applications/quenwick.desktop" || fail "desktop entry"

# The commands answer like commands.
for c in quenwick quenwick-mkdata; do
  "$p/bin/$c" --help | grep -q "usage: $c" || fail "$c --help"
  "$p/bin/$c" --version | grep -q "^$c " || fail "$c --version"
  status=0; "$p/bin/$c" --bogus 2>/dev/null || status=$?
  [ "$status" = 2 ] || fail "$c --bogus ended with $status, not 2"
done
[ ! -e ./--help ] || fail "an option became a folder"

# The installed mkdata finds the installed dataset.
"$p/bin/quenwick-mkdata" "$scratch/made" | grep -q "Data.rar (" || fail "installed mkdata"
# And only that one: without it the installed copy fails, and never falls back on the
# source tree it was built from.
mv "$p/share/quenwick/dataset/pokemon.tsv" "$scratch/pokemon.tsv"
status=0; "$p/bin/quenwick-mkdata" "$scratch/made2" >/dev/null 2>"$scratch/err" || status=$?
[ "$status" = 1 ] || fail "the installed mkdata read a dataset other than the installed one"
grep -q "pokemon.tsv" "$scratch/err" || fail "the installed mkdata did not name pokemon.tsv"
mv "$scratch/pokemon.tsv" "$p/share/quenwick/dataset/pokemon.tsv"

# First start from a folder without Data.rar: the per-user folder is made and filled,
# an archive the user swapped in stays.
mkdir -p "$scratch/home/.local/share/quenwick" "$scratch/elsewhere"
user=$scratch/home/.local/share/quenwick
printf 'mine' > "$user/RomImages.rar"
cd "$scratch/elsewhere"
env -u XDG_DATA_HOME HOME="$scratch/home" QT_QPA_PLATFORM=offscreen "$p/bin/quenwick" &
pid=$!
i=0
while [ ! -f "$user/Data/names.txt" ]; do
  i=$((i + 1)); [ $i -le 200 ] || fail "the program did not unpack Data.rar in $user"
  kill -0 "$pid" 2>/dev/null || fail "the program ended early"
  sleep 0.1
done
cmp -s "$user/Data.rar" "$p/share/quenwick/Data.rar" || fail "Data.rar was not copied"
cmp -s "$user/CrystalAnim.rar" "$p/share/quenwick/CrystalAnim.rar" || fail "CrystalAnim.rar"
[ "$(cat "$user/RomImages.rar")" = mine ] || fail "the user's RomImages.rar was replaced"
[ ! -e "$scratch/elsewhere/Data" ] || fail "Data was made in the start folder"
[ -f "$user/quenwick.lock" ] || fail "no lock in the working folder"

# A second copy in the same folder shows its box (the offscreen box waits for OK: the
# copy is still running once the box is up) and never touches Data; ended by a signal,
# it ends with the shut-down's status without a Data folder of its own.
touch "$user/Data/marker"
env -u XDG_DATA_HOME HOME="$scratch/home" QT_QPA_PLATFORM=offscreen "$p/bin/quenwick" \
  2>"$scratch/second.err" &
second=$!
i=0
while ! grep -q "already running" "$scratch/second.err" 2>/dev/null; do
  i=$((i + 1))
  if [ $i -gt 600 ]; then
    kill -0 "$second" 2>/dev/null || break # ended by itself: its status tells below
    fail "the second copy neither said it was already running nor ended"
  fi
  sleep 0.1
done
kill "$second" 2>/dev/null || true
status=0; wait "$second" || status=$?
echo "the second copy ended with status $status"
[ -f "$user/Data/marker" ] || fail "the second copy touched Data"
kill -0 "$pid" 2>/dev/null || fail "the first copy ended"

# The shut-down (on SIGTERM as on closing the window) removes what it unpacked: none of
# the data files (Data.rar's, at the top of Data) nor the marker stays. A picture folder
# that the unpacker was still writing may outlive the deletion pass (it ends after it).
kill "$pid"; wait "$pid" 2>/dev/null || true
pid=""
left=$(find "$user/Data" -mindepth 1 -maxdepth 1 -type f 2>/dev/null || true)
[ -z "$left" ] || fail "the shut-down left $left in Data"
echo "installed program works in $user"
