#!/usr/bin/env bash
# Checks that the translations in i18n/ are complete and up to date: lupdate
# is run over the program's source folders into copies of the .ts files (the
# options are those of i18n/CMakeLists.txt), and the check fails when a copy
# differs from the committed file (a text added, changed or gone since), or
# when any entry is unfinished, vanished or obsolete.
# Usage: scripts/check-translations.sh [--update]
#   --update  writes lupdate's result into i18n/ instead of checking it.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)"; do
        if [ -n "$candidate" ] && [ -x "$candidate" ]; then lupdate=$candidate; break; fi
    done
fi
[ -n "$lupdate" ] || { echo "check-translations.sh needs lupdate: scripts/install-deps.sh run" >&2; exit 1; }

# The folders of every library with user-visible texts (core/ speaks English;
# its texts are translated where the windows and the command line show them).
folders=(app cli i18n rates settings ui)
options=(-no-obsolete -locations none -no-ui-lines -extensions cpp,h -I . -silent)
ts_files=(i18n/movrant_*.ts)

if [ "${1:-}" = --update ]; then
    "$lupdate" "${options[@]}" "${folders[@]}" -ts "${ts_files[@]}"
    exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
copies=()
for ts in "${ts_files[@]}"; do
    cp "$ts" "$tmp/"
    copies+=("$tmp/$(basename "$ts")")
done
"$lupdate" "${options[@]}" "${folders[@]}" -ts "${copies[@]}"

status=0
for ts in "${ts_files[@]}"; do
    copy=$tmp/$(basename "$ts")
    if ! diff -u "$ts" "$copy" >"$tmp/diff"; then
        echo "FAIL $ts is not up to date with the sources (run scripts/check-translations.sh --update, then translate):"
        cat "$tmp/diff"
        status=1
    fi
    for kind in unfinished vanished obsolete; do
        count=$(grep -c "type=\"$kind\"" "$copy" || true)
        if [ "$count" -gt 0 ]; then
            echo "FAIL $ts has $count $kind entries:"
            grep -B3 "type=\"$kind\"" "$copy" | grep '<source>' || true
            status=1
        fi
    done
    [ $status -ne 0 ] || echo "ok   $ts"
done
exit $status
