#!/bin/sh
# Installs the Debian 12 packages the project needs, when any is missing: quiet unless
# something fails. Run as root it needs no sudo; otherwise it uses sudo.
#   sh scripts/install-deps.sh            what building, the tests, the benchmarks, the
#                                         sanitizer and fuzz builds and the format check need
#   sh scripts/install-deps.sh --run      only what building and running the program need
#                                         (scripts/start.sh and the README's install block)
#   sh scripts/install-deps.sh --package  what building and checking the Debian package
#                                         need (scripts/package.sh)
# (Xvfb, ImageMagick and xdotool, for looking at the real window by hand, are not
# needed by any test: install them yourself when you want them.)
set -e
# Building and running: the compiler and build tools, Qt, libarchive, FluidSynth with
# its sound font, and the fonts of the program's font roles (src/ui/Style.h).
PACKAGES="build-essential cmake ninja-build pkg-config
qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
libarchive-dev libfluidsynth-dev timgm6mb-soundfont
fonts-dejavu-core fonts-noto-mono"
case "$1" in
  --run) ;;
  --package)
    PACKAGES="$PACKAGES dpkg-dev file lintian appstream desktop-file-utils" ;;
  "")
    # The tests, the benchmarks, the format check, and clang for the fuzzers and the
    # clang build.
    PACKAGES="$PACKAGES git
libgtest-dev libgmock-dev googletest libbenchmark-dev clang-format
clang libclang-rt-14-dev" ;;
  *)
    echo "usage: sh scripts/install-deps.sh [--run | --package]" >&2
    exit 2 ;;
esac
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "install-deps: run as root or install sudo to install:$missing" >&2; exit 1; }
  SUDO=sudo
fi
log=$(mktemp)
if ! { $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing; } >"$log" 2>&1; then
  cat "$log" >&2
  rm -f "$log"
  echo "install-deps: installing$missing failed" >&2
  exit 1
fi
rm -f "$log"
