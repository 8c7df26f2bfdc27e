#!/usr/bin/env bash
# Starts the converter built in the given build folder.
set -eu
build=${1:-build}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display: Movrant is a desktop program and needs a graphical session (DISPLAY or WAYLAND_DISPLAY is not set)."
    exit 1
fi
exec "$build/app/movrant"
