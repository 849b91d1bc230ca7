#!/bin/sh
# Builds the program, makes the default archives in run/ and starts it there.
set -e
cd "$(dirname "$0")/.."
sh scripts/build.sh -DQUENWICK_WERROR=OFF
mkdir -p run
if [ -x build/quenwick-mkdata ]; then
  build/quenwick-mkdata run
else
  build/quenwick-fixture run
fi
cd run
exec ../build/quenwick
