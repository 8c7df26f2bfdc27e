#!/usr/bin/env bash
# Pictures of the splash, the converter after a conversion of 123456789012
# German Mark, and About at the screen scales 1, 1.25, 1.5 and 2, and of all
# three at scale 1 with a font 1.5 times the default, on a virtual X display.
# Usage: scripts/scale-screenshots.sh [BUILD_DIR] [OUTPUT_DIR]
#   writes OUTPUT_DIR/scale<factor>/{splash,main,about}.png and
#   OUTPUT_DIR/font1.5/{splash,main,about}.png
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-/tmp/movrant-scales}

command -v xvfb-run >/dev/null || { echo "scale-screenshots.sh needs xvfb-run" >&2; exit 1; }
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target movrant_scale_screenshots -j 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
shoot() {   # folder, scale factor, font scale
    mkdir -p "$1"
    HOME=$tmp XDG_CONFIG_HOME=$tmp/.config XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=xcb \
        QT_SCALE_FACTOR=$2 LANGUAGE=en LC_ALL= LC_MESSAGES= \
        xvfb-run -a -s "-screen 0 2560x2048x24" \
        "$build/tests/converter/movrant_scale_screenshots" "$1" $3
    echo "Wrote $1"
}
for factor in 1 1.25 1.5 2; do shoot "$out/scale$factor" "$factor" ""; done
shoot "$out/font1.5" 1 1.5
