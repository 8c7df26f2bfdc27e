#!/usr/bin/env bash
# Makes the README's picture of the converter: 100 German Mark converted
# into all 24 currencies, drawn on a virtual X display (Xvfb) with a
# temporary settings store.
# Usage: scripts/screenshot.sh [BUILD_DIR] [OUTPUT.png] [LANGUAGE [ABOUT.png]]
#   defaults: build, docs/screenshot.png, English (en); with ABOUT.png a
#   picture of the About window as well, e.g.
#   scripts/screenshot.sh build /tmp/de.png de /tmp/about-de.png
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/screenshot.png}
language=${3:-en}
about=${4:-}

command -v xvfb-run >/dev/null || { echo "screenshot.sh needs xvfb-run: scripts/install-deps.sh test" >&2; exit 1; }
cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target movrant_converter_screenshot -j "$(nproc)"
mkdir -p "$(dirname "$out")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The tool keeps its settings in a temporary folder of its own; HOME points
# away from the user's files all the same.
HOME=$tmp XDG_CONFIG_HOME=$tmp/.config XDG_RUNTIME_DIR=$tmp QT_QPA_PLATFORM=xcb \
    LANGUAGE=$language LC_ALL= LC_MESSAGES= \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tests/converter/movrant_converter_screenshot" "$tmp/screenshot.png" \
    ${about:+"$tmp/about.png"}
cp "$tmp/screenshot.png" "$out"
echo "Wrote $out"
if [ -n "$about" ]; then
    mkdir -p "$(dirname "$about")"
    cp "$tmp/about.png" "$about"
    echo "Wrote $about"
fi
