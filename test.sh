#!/bin/sh
# Installs what is missing, builds Bandrix and runs every test through CTest,
# headless. BANDRIX_SANITIZE=1 builds and tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of its own.
set -eu
cd "$(dirname "$0")"
. scripts/setup.sh

TEST_PACKAGES="locales python3 xvfb xauth xdotool imagemagick desktop-file-utils appstream"
ensure_packages $BUILD_PACKAGES $TEST_PACKAGES

# The number tests also run under a German locale, whose decimal separator is ",".
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

export QT_QPA_PLATFORM=offscreen
if [ "${BANDRIX_SANITIZE:-0}" = 1 ]; then
    configure_and_build build-sanitize -DBANDRIX_SANITIZE=ON -DBANDRIX_BENCHMARKS=OFF
    ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
else
    configure_and_build build
    ctest --test-dir build --output-on-failure --parallel "$(nproc)"
fi
