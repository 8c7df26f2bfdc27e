#!/usr/bin/env bash
# The command line's whole runs, `movrant --convert 100 DEM` (24 results)
# and `movrant -c 100 BGN --to EUR` (the bare result), from exec to exit,
# against GNU units converting the same amounts, in one hyperfine run:
# median wall time over 20 runs each (after 3 warm-up runs), no shell in
# between. The program runs without a display, on an empty store of its own.
#
#   cli_vs_units.sh PROGRAM [RUNS]
set -euo pipefail

program=$(realpath "$1")
runs=${2:-20}
for tool in hyperfine units jq; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$work/config HOME=$work

# Every command must work before it is timed.
"$program" --convert 100 DEM >/dev/null
"$program" -c 100 BGN --to EUR >/dev/null
units -t '100 DEM' EUR >/dev/null
units -t '100 BGN' EUR >/dev/null

hyperfine --shell=none --warmup 3 --runs "$runs" --export-json "$work/times.json" \
    --command-name "movrant --convert 100 DEM" "$program --convert 100 DEM" \
    --command-name "units -t '100 DEM' EUR" "units -t '100 DEM' EUR" \
    --command-name "movrant -c 100 BGN --to EUR" "$program -c 100 BGN --to EUR" \
    --command-name "units -t '100 BGN' EUR" "units -t '100 BGN' EUR" >&2

echo "median wall time over $runs runs:"
jq -r '.results[] | "  \(.command): \(.median * 1000 * 100 | round / 100) ms"' "$work/times.json"
