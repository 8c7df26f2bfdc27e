#!/usr/bin/env bash
# The real program on Wayland (run by rununderweston.sh): it starts on the
# Wayland platform, shows the splash and then the converter window (two
# top-level surfaces, seen in the client's protocol log), and ends cleanly
# with status 0 on SIGTERM.
# Usage: programonwayland.sh PROGRAM
set -uo pipefail
program=$1
home=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
    rm -rf "$home"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    grep -v '^\[' "$home/run.log" | head -20 >&2
    exit 1
}

XDG_CONFIG_HOME=$home HOME=$home WAYLAND_DEBUG=client "$program" >"$home/run.log" 2>&1 &
pid=$!
toplevels=0
for _ in $(seq 300); do
    toplevels=$(grep -c 'get_toplevel' "$home/run.log" || true)
    [ "$toplevels" -ge 2 ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its converter window showed"
    sleep 0.1
done
[ "$toplevels" -ge 2 ] || fail "no converter window within 30 s ($toplevels top-level surfaces)"
grep -q 'set_title("Movrant")' "$home/run.log" || fail "no window titled Movrant"

kill -TERM "$pid"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "ended with status $status on SIGTERM"
echo "PASS: the splash and the converter window on Wayland, status 0 on SIGTERM"
