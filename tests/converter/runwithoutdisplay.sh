#!/usr/bin/env bash
# Starts the program through the run script with no display at all and
# checks that it says so in one plain line and fails, instead of Qt's abort.
# Usage: runwithoutdisplay.sh <run.sh> <build folder>
set -u
script=$1
build=$2
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash "$script" "$build" 2>&1)
status=$?
lines=$(printf '%s\n' "$output" | wc -l)
fail() { echo "FAIL: $1"; echo "--- output ---"; printf '%s\n' "$output"; exit 1; }
[ "$status" -ne 0 ] || fail "exit status was 0"
[ "$lines" -eq 1 ] || fail "expected one line, got $lines"
case $output in
    "No display:"*) ;;
    *) fail "the line does not say that there is no display" ;;
esac
case $output in
    *qt.qpa*|*Aborted*|*"could not connect"*) fail "Qt's own abort message shows" ;;
esac
echo "ok: $output (exit $status)"
