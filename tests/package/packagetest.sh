#!/usr/bin/env bash
# The Debian package from the build tree: made with cpack, unpacked with
# dpkg -x into a temporary root, its files, metadata and dependencies
# checked, and the unpacked program started on an X display (run under
# xvfb-run) until its converter window is up.
#
# packagetest.sh BUILD_DIR SOURCE_DIR VERSION APPSTREAM_ID HELP_FROM_PROGRAM
#   HELP_FROM_PROGRAM: the help book's data folder relative to the
#   installed program's folder, as built into the program.
set -uo pipefail

build=$(realpath "$1")
source=$(realpath "$2")
version=$3
appstream_id=$4
help_from_program=$5
here=$(dirname "$(realpath "$0")")
# shellcheck source=../faults/programwindows.sh
. "$here/../faults/programwindows.sh"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }
# section: a group of checks starts; section_pass TEXT: says PASS when none
# of them failed.
section() { section_failures=$failures; }
section_pass() { [ "$failures" = "$section_failures" ] && pass "$*"; }
finish() {
    [ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
    echo "all passed"
    exit 0
}

for tool in cpack dpkg-deb desktop-file-validate appstreamcli xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh test)"; exit 1; }
done

work=$(mktemp -d)
trap 'kill "${HOLD_DISPLAY_PID:-}" 2>/dev/null; rm -rf "$work"' EXIT

# ---- The package ------------------------------------------------------------
if ! (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1); then
    cat "$work/cpack.log"
    fail "cpack could not make the package"
    finish
fi
arch=$(dpkg --print-architecture)
deb=$work/out/movrant_${version}_${arch}.deb
[ -f "$deb" ] || { ls "$work/out"; fail "no package movrant_${version}_${arch}.deb"; finish; }
pass "package $(basename "$deb")"

section
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = movrant ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no Maintainer or Description"
depends=$(field Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6multimedia6 libqt6svg6 qt6-qpa-plugins; do
    # A whole package name in the comma-separated list, with or without a version.
    grep -Eq "(^|, )$needed( \([^)]*\))?(,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# Every package named is one this machine knows (it runs the program).
for name in $(sed -e 's/([^)]*)//g' -e 's/[,|]/ /g' <<<"$depends"); do
    dpkg-query -W "$name" >/dev/null 2>&1 || fail "Depends names $name, which is not installed here"
done
recommends=$(field Recommends)
for wanted in qt6-translations-l10n qt6-wayland; do
    grep -Eq "(^|, )$wanted( \([^)]*\))?(,|$)" <<<"$recommends" || fail "Recommends lacks $wanted: $recommends"
done
section_pass "control fields; Depends: $depends; Recommends: $recommends"

# ---- The files --------------------------------------------------------------
section
root=$work/root
dpkg -x "$deb" "$root" || { fail "dpkg -x failed"; finish; }
expected=$(
    cd "$source/resources/help" && for page in *; do echo "./usr/share/movrant/help/$page"; done
    printf '%s\n' ./usr/bin/movrant ./usr/lib/movrant/movrant ./usr/lib/movrant/sound.wav \
        ./usr/share/applications/movrant.desktop \
        "./usr/share/metainfo/$appstream_id.metainfo.xml" \
        ./usr/share/icons/hicolor/scalable/apps/movrant.svg \
        ./usr/lib/movrant/movrant-window.so ./usr/lib/movrant/movrant-network.so \
        ./usr/share/man/man1/movrant.1 \
        ./usr/share/doc/movrant/copyright
)
actual=$(cd "$root" && find . ! -type d | sort)
if [ "$actual" != "$(sort <<<"$expected")" ]; then
    fail "the package's files differ from the layout:"
    diff <(sort <<<"$expected") <(echo "$actual")
fi

link=$root/usr/bin/movrant
[ -L "$link" ] && [ "$(readlink "$link")" = ../lib/movrant/movrant ] \
    || fail "usr/bin/movrant is not the relative link ../lib/movrant/movrant"
program=$(realpath "$link")
[ "$program" = "$root/usr/lib/movrant/movrant" ] && [ -x "$program" ] \
    || fail "the link does not reach an executable usr/lib/movrant/movrant"
[ "$(head -c 4 "$program")" = $'\x7fELF' ] || fail "usr/lib/movrant/movrant is no ELF executable"
programdir=$(dirname "$program")

wav=$programdir/sound.wav
[ "$(head -c 4 "$wav")" = RIFF ] && [ "$(dd if="$wav" bs=1 skip=8 count=4 2>/dev/null)" = WAVE ] \
    || fail "sound.wav beside the program is no WAV file"
cmp -s "$wav" "$build/resources/sound.wav" || fail "sound.wav differs from the one the build made"

# The help book where the program looks for it: its data folder relative to
# its own folder, a path the program carries in its text.
grep -aqF "$help_from_program" "$programdir/movrant-window.so" || fail "the window module does not carry the help path $help_from_program"
helpdir=$(realpath -m "$programdir/$help_from_program/help")
[ "$helpdir" = "$root/usr/share/movrant/help" ] || fail "the help path leads to $helpdir"
for page in "$source"/resources/help/*; do
    cmp -s "$page" "$helpdir/$(basename "$page")" || fail "help page $(basename "$page") missing or different"
done

icon=$root/usr/share/icons/hicolor/scalable/apps/movrant.svg
cmp -s "$icon" "$source/resources/pictures/movrant.svg" || fail "the icon is not the program's picture"
grep -q '<svg' "$icon" || fail "the icon is no SVG"
cmp -s "$root/usr/share/man/man1/movrant.1" "$source/docs/movrant.1" || fail "the manual page differs"
cmp -s "$root/usr/share/doc/movrant/copyright" "$source/packaging/copyright" \
    || fail "the copyright file differs"
section_pass "files: program, link, sound, help book, icon, manual page, copyright, nothing else"

# ---- Desktop entry and metainfo ---------------------------------------------
desktop=$root/usr/share/applications/movrant.desktop
metainfo=$root/usr/share/metainfo/$appstream_id.metainfo.xml
if out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ]; then
    pass "desktop-file-validate"
else
    fail "desktop-file-validate: $out"
fi
section
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Name)" = Movrant ] || fail "desktop Name: $(entry Name)"
[ -e "$root/usr/bin/$(entry Exec)" ] || fail "desktop Exec $(entry Exec) is not in usr/bin"
[ -e "$root/usr/share/icons/hicolor/scalable/apps/$(entry Icon).svg" ] || fail "desktop Icon $(entry Icon) is not installed"
grep -q '^Categories=.*Office;.*Finance;' "$desktop" || fail "desktop Categories: $(entry Categories)"

if out=$(appstreamcli validate --no-net "$metainfo" 2>&1); then pass "appstreamcli validate"; else fail "appstreamcli validate: $out"; fi
# The tree as a whole: metainfo, desktop entry and icon agree.
if out=$(appstreamcli validate-tree --no-net "$root" 2>&1); then pass "appstreamcli validate-tree"; else fail "appstreamcli validate-tree: $out"; fi
grep -qF "<id>$appstream_id</id>" "$metainfo" || fail "metainfo id is not $appstream_id"
grep -qF '<launchable type="desktop-id">movrant.desktop</launchable>' "$metainfo" || fail "metainfo does not launch movrant.desktop"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
grep -q '<screenshot type="default">' "$metainfo" && grep -q '<content_rating' "$metainfo" && grep -q '<description>' "$metainfo" \
    || fail "metainfo lacks a screenshot, the content rating or the description"
section_pass "desktop entry and metainfo agree with the files"

# ---- The unpacked program runs -----------------------------------------------
if [ -z "${DISPLAY:-}" ]; then
    fail "no X display (run under xvfb-run)"
    finish
fi
export QT_QPA_PLATFORM=xcb
hold_display
section
home=$work/home
movrant_start "$link" "$home" "$work/program.log"
pid=$MOVRANT_PID
if wait_until 30 movrant_started "$pid"; then
    w=$(movrant_window "$pid" converter)
    # Working: a decimal-places choice goes to the store in the temporary HOME.
    xdotool windowfocus --sync "$w" && xdotool key --clearmodifiers F11
    store=$(movrant_store "$home")
    wait_until 10 grep -qxF 'DP="###,##0.0"' "$store" || fail "the unpacked program did not store F11"
    sleep 1
    movrant_alive "$pid" || fail "the unpacked program ended by itself"
    kill -TERM "$pid"
    movrant_wait_exit "$pid" 20
    [ "$MOVRANT_STATUS" = 0 ] || fail "the unpacked program ended with $MOVRANT_STATUS on SIGTERM"
    crash=$(movrant_crash_output "$work/program.log")
    [ -z "$crash" ] || fail "crash output: $crash"
    section_pass "the unpacked program (started as usr/bin/movrant) shows its converter and stores a choice"
else
    fail "the unpacked program's converter did not come up"
    cat "$work/program.log"
    kill -KILL "$pid" 2>/dev/null
fi
finish
