#!/usr/bin/env bash
# Runs a program on Wayland, in a headless Weston compositor of its own with
# a runtime folder of its own, and ends the compositor after it.
# Usage: rununderweston.sh WESTON PROGRAM [ARGUMENTS...]
set -euo pipefail
weston_program=$1
shift

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
socket=movrant-test
"$weston_program" --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
# The compositor is ready once its socket is there.
for _ in $(seq 200); do
    [ -S "$runtime/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
    echo "Weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

unset DISPLAY
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
"$@"
