#!/bin/sh
# Installs the Debian 12 packages the build, the tests and the program need, when any
# is missing: quiet unless something fails. Run as root it needs no sudo; otherwise it
# uses sudo. (Xvfb, ImageMagick and xdotool, for looking at the real window by hand,
# are not needed by any test: install them yourself when you want them.)
set -e
PACKAGES="build-essential cmake ninja-build pkg-config git
qt6-base-dev qt6-qpa-plugins libgl-dev
libarchive-dev libfluidsynth-dev timgm6mb-soundfont fonts-dejavu-core fonts-noto-mono
libgtest-dev libgmock-dev googletest libbenchmark-dev clang-format
clang libclang-rt-14-dev"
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
