#!/bin/sh
# Builds the Debian package build-deb/quenwick_VERSION_ARCH.deb: the README's install
# configuration (Release, no tests or benchmarks) with Debian's hardening flags,
# installed under /usr, then checks it with lintian and the desktop entry and the
# AppStream metadata with their validators. Extra arguments go to the configure step
# (CI passes -DQUENWICK_WERROR=ON). The archives carry the time of the last commit
# (SOURCE_DATE_EPOCH) unless SOURCE_DATE_EPOCH is set already.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh --package
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi
DEB_BUILD_MAINT_OPTIONS=hardening=+all
export DEB_BUILD_MAINT_OPTIONS
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUENWICK_BUILD_TESTS=OFF -DQUENWICK_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@"
cmake --build build-deb -j"$(nproc)"
rm -f build-deb/quenwick_*.deb
(cd build-deb && cpack -G DEB >/dev/null)
deb=$(ls build-deb/quenwick_*.deb)
desktop-file-validate dist/quenwick.desktop
appstreamcli validate --no-net --explain dist/org.example.quenwick.metainfo.xml
# lintian ends with status 1 on errors only; warnings are printed.
lintian --fail-on error --info "$deb"
echo "package: $deb"
