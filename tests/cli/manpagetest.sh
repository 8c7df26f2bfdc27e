#!/usr/bin/env bash
# The manual page renders without a warning from man or groff, and it names
# every option that "movrant --help" lists, so the two cannot drift apart.
# Usage: manpagetest.sh MANPAGE PROGRAM
set -uo pipefail
page=$1
program=$2
status=0

warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "FAIL: man --warnings reports:"
    echo "$warnings"
    status=1
fi
warnings=$(groff -man -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
    echo "FAIL: groff -ww reports:"
    echo "$warnings"
    status=1
fi

# The rendered page, with its hyphens as typed, against the long options of
# the program's help (in English).
rendered=$(MANWIDTH=200 LC_ALL=C.UTF-8 man -E ascii -l "$page" 2>/dev/null)
options=$(env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE= LC_ALL=C "$program" --help \
    | grep -oE '^ +(-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
[ -n "$options" ] || { echo "FAIL: movrant --help lists no options"; exit 1; }
for option in $options; do
    if ! grep -qF -- "$option" <<<"$rendered"; then
        echo "FAIL: the manual page does not name $option"
        status=1
    fi
done
[ $status -eq 0 ] && echo "PASS: $(wc -w <<<"$options") options, no warnings"
exit $status
