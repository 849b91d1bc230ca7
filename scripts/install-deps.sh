#!/bin/sh
# Installs the Debian 12 packages the build, the program and the tests need, when any
# is missing. Uses sudo when not run as root.
set -e
PACKAGES="build-essential cmake ninja-build pkg-config git
qt6-base-dev qt6-qpa-plugins libgl-dev
libarchive-dev libfluidsynth-dev timgm6mb-soundfont fonts-dejavu-core
libgtest-dev libgmock-dev googletest libbenchmark-dev
xvfb x11-apps imagemagick xauth clang-format clang libclang-rt-14-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
