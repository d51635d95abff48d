#!/bin/sh
# Installs what is missing, builds Bandrix and starts it.
set -eu
cd "$(dirname "$0")"
. scripts/setup.sh

ensure_packages $BUILD_PACKAGES
configure_and_build build

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Bandrix is built (build/app/Bandrix), but it is a desktop program and there is no display here."
    echo "To try it without a display:  apt-get install -y xvfb xauth && xvfb-run ./run.sh"
    exit 1
fi
exec build/app/Bandrix
