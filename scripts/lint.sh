#!/usr/bin/env bash
# The style checks of "make lint" (and of "make test", after its build):
#  - every C++ source laid out as .clang-format says (scripts/format.sh --check);
#  - clang-tidy with the checks of .clang-tidy over every source of the tree in
#    the build folder's compile_commands.json, LINT_JOBS (default: all cores)
#    at a time; findings in the tree's headers count, generated files
#    (moc, resources, the build folder) are left out;
#  - the translations complete and up to date (scripts/check-translations.sh),
#    where the tree has them.
# Usage: scripts/lint.sh [--no-format] [BUILD_DIR]   (default: build)
# The build folder must be configured and built: clang-tidy reads the
# generated headers.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
format=yes
if [ "${1:-}" = --no-format ]; then
    format=no
    shift
fi
build=${1:-build}
jobs=${LINT_JOBS:-$(nproc)}

if [ ! -f "$build/compile_commands.json" ]; then
    echo "lint.sh: $build/compile_commands.json is missing; configure and build first (make lint)" >&2
    exit 1
fi

status=0
if [ "$format" = yes ]; then
    echo "clang-format: layout of $(scripts/sources.sh | wc -l) sources"
    scripts/format.sh --check || status=1
fi

# The top folders that hold the tree's sources; the build folders lie beside
# them and never match.
folders="^$root/($(scripts/sources.sh | sed -n 's|/.*||p' | sort -u | paste -sd '|'))/"
echo "clang-tidy: $jobs at a time over $build/compile_commands.json"
# run-clang-tidy prints each command line and a count of the warnings it
# left out (system headers) before the findings, and colours them; only the
# findings are of interest, and colours only on a terminal.
colours='s/\x1b\[[0-9;]*m//g'
[ -t 1 ] && colours=''
run-clang-tidy -quiet -p "$build" -j "$jobs" -header-filter "$folders" "$folders" 2>&1 \
    | sed -e '/^[^ ]*clang-tidy[-0-9]* /d' -e '/^[0-9]* warnings\? generated\.$/d' -e "$colours" \
    || status=1

if [ -x scripts/check-translations.sh ]; then
    echo "translations: up to date with the sources"
    scripts/check-translations.sh || status=1
fi
exit $status
