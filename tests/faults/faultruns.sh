#!/usr/bin/env bash
# Fault runs of the real program on an X display (run under xvfb-run):
#
#   faultruns.sh PROGRAM hostile [NAME...]
#                                  each hostile store named (all of them
#                                  without names; tst_hostilestores runs every
#                                  case in process) starts to a working
#                                  window: the start sequence ends with the
#                                  converter up, nothing is written at
#                                  start-up, a decimal-places choice (F11)
#                                  is stored, the status line tells the
#                                  store's trouble (and only then shows a
#                                  store sentence), the program is alive a
#                                  second later, and SIGTERM ends it with
#                                  status 0.
#   faultruns.sh PROGRAM kill      SIGKILL right after a decimal-places
#                                  choice loses nothing: the choice and
#                                  everything stored before are in the file,
#                                  and the next run starts and stores again.
#   faultruns.sh PROGRAM ends      SIGTERM, SIGINT and SIGHUP during the
#                                  splash and during the roll-down, and the
#                                  Exit command during the roll-down, end
#                                  the program with status 0 and no crash
#                                  output.
#
# Each run has its own HOME, so the user's real store is never touched.
set -uo pipefail

program=$(realpath "$1")
mode=$2
shift 2
here=$(dirname "$(realpath "$0")")
# shellcheck source=programwindows.sh
. "$here/programwindows.sh"
# shellcheck source=hostilestores.sh
. "$here/hostilestores.sh"

for tool in xdotool xprop xwininfo xev stdbuf perl; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh test)"; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display (run under xvfb-run)"; exit 1; }
export QT_QPA_PLATFORM=xcb

hold_display
work=$(mktemp -d)
cleanup() {
    local name
    kill "$HOLD_DISPLAY_PID" 2>/dev/null
    while read -r name; do
        release_hostile_store "$name" "$(movrant_store "$work/$name")"
    done < <(hostile_store_names)
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

# status_shown HOME LINE: the status line has shown that line.
status_shown() { movrant_status_lines "$1/log" | grep -qxF "$2"; }
# The store's sentences in the status line start so.
store_sentences='^(Settings can.t be|Damaged settings file)'

# status_check NAME HOME: the store's trouble of the case in the status line,
# and no other store sentence.
status_check() {
    local name=$1 home=$2 expected others
    expected=$(hostile_store_problem "$name" "$(movrant_store "$home")")
    if [ -n "$expected" ] && ! wait_until 10 status_shown "$home" "$expected"; then
        echo "the status line did not show \"$expected\" but: $(movrant_status_lines "$home/log")"
        return 1
    fi
    others=$(movrant_status_lines "$home/log" | grep -E "$store_sentences" | grep -vxF "${expected:-/}")
    [ -z "$others" ] || { echo "the status line showed \"$others\""; return 1; }
}

# The converter's DP line as QSettings writes it.
dp_stored() { grep -qxF "DP=\"$2\"" "$1" 2>/dev/null; }

# choose_decimals PID KEY: the key to the converter window, through the
# keyboard (XTEST) with the input focus on that window.
choose_decimals() {
    local w
    w=$(movrant_window "$1" converter) || return 1
    xdotool windowfocus --sync "$w" && xdotool key --clearmodifiers "$2"
}

# finish NAME PID LOG: SIGTERM, then status 0 and no crash output.
finish() {
    local name=$1 pid=$2 log=$3 crash
    kill -TERM "$pid" 2>/dev/null
    movrant_wait_exit "$pid" 20
    [ "$MOVRANT_STATUS" = 0 ] || { fail "$name: SIGTERM: exit status $MOVRANT_STATUS"; return 1; }
    crash=$(movrant_crash_output "$log")
    [ -z "$crash" ] || { fail "$name: crash output: $crash"; return 1; }
    return 0
}

hostile() {
    local names name pid home store batch=6 start wrong
    local -A pids=()
    if [ $# -gt 0 ]; then
        names=("$@")
    else
        mapfile -t names < <(hostile_store_names)
    fi
    for ((start = 0; start < ${#names[@]}; start += batch)); do
        local group=("${names[@]:start:batch}")
        pids=()
        for name in "${group[@]}"; do
            home=$work/$name
            store=$(movrant_store "$home")
            make_hostile_store "$name" "$store" || { fail "$name: could not make the store"; continue; }
            [ -f "$store" ] && cp -p "$store" "$home/original.conf"
            movrant_start "$program" "$home" "$home/log"
            pids[$name]=$MOVRANT_PID
        done
        # All of the group up first: a program that finishes its start
        # takes the input focus, which would steal the keys meant for another.
        for name in "${group[@]}"; do
            [ -n "${pids[$name]:-}" ] || continue
            pid=${pids[$name]}
            home=$work/$name
            if ! wait_until 30 movrant_started "$pid"; then
                fail "$name: the converter did not come up (alive: $(movrant_alive "$pid" && echo yes || echo no))"
            elif [ -f "$home/original.conf" ] && ! cmp -s "$(movrant_store "$home")" "$home/original.conf"; then
                fail "$name: the store changed at start-up"
            else
                continue
            fi
            kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; unset "pids[$name]"
        done
        # Then a decimal-places choice in each, one window at a time.
        for name in "${group[@]}"; do
            [ -n "${pids[$name]:-}" ] || continue
            pid=${pids[$name]}
            store=$(movrant_store "$work/$name")
            if ! choose_decimals "$pid" F11; then
                fail "$name: could not send F11 to the converter"
            elif hostile_store_writable "$name" && ! wait_until 30 dp_stored "$store" "###,##0.0"; then
                fail "$name: F11 was not stored"
            elif ! wrong=$(hostile_store_check "$name" "$store" "$work/$name/original.conf"); then
                fail "$name: $wrong"
            elif ! wrong=$(status_check "$name" "$work/$name"); then
                fail "$name: $wrong"
            else
                continue
            fi
            kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; unset "pids[$name]"
        done
        sleep 1   # each program still alive a second after its checks
        for name in "${group[@]}"; do
            [ -n "${pids[$name]:-}" ] || continue
            pid=${pids[$name]}
            if ! movrant_alive "$pid"; then
                wait "$pid"; fail "$name: ended by itself (status $?)"; continue
            fi
            movrant_window "$pid" converter >/dev/null || fail "$name: the converter went away"
            finish "$name" "$pid" "$work/$name/log" && pass "$name"
        done
    done
}

kill_after_choice() {
    local home=$work/kill store before key fmt pid round
    store=$(movrant_store "$home")
    # A store with the user's earlier choices and rates, as QSettings writes
    # it (the key "Text3(0)" as Text3%280%29), so that a rewrite keeps every
    # other line as it is.
    mkdir -p "$(dirname "$store")"
    printf '[DP]\nDP="###,##0.00"\n\n[Startup]\nUSDollarBase=True\n\n[Values]\nText3%%280%%29=13.7603\nText3%%289%%29=1.95583\nText6%%285%%29=abc\n' >"$store"
    for round in "F11:###,##0.0" "ctrl+i:###,##0" "F12:###,##0.00"; do
        key=${round%%:*}; fmt=${round#*:}
        movrant_start "$program" "$home" "$home/log.$key"
        pid=$MOVRANT_PID
        wait_until 30 movrant_started "$pid" || { fail "kill $key: the converter did not come up"; kill -KILL "$pid"; wait "$pid"; continue; }
        before=$(grep -v '^DP=' "$store")
        choose_decimals "$pid" "$key" || fail "kill $key: could not send the key"
        # The moment the choice is on disk, the program dies without warning.
        if wait_until 10 dp_stored "$store" "$fmt"; then
            kill -KILL "$pid"
        else
            fail "kill $key: the choice was not stored"; kill -KILL "$pid"
        fi
        wait "$pid" 2>/dev/null
        dp_stored "$store" "$fmt" || fail "kill $key: the choice is lost after SIGKILL"
        [ "$(grep -v '^DP=' "$store")" = "$before" ] || fail "kill $key: other stored texts changed"
        [ "$(grep -c '^DP=' "$store")" = 1 ] || fail "kill $key: the DP key is not there once"
        pass "kill -9 after $key: $(grep '^DP=' "$store")"
    done
    # Killed the moment the key is sent, before it is known to be stored: the
    # file holds the old choice or the new one, whole, with everything else.
    movrant_start "$program" "$home" "$home/log.race"
    pid=$MOVRANT_PID
    if wait_until 30 movrant_started "$pid"; then
        before=$(grep -v '^DP=' "$store")
        choose_decimals "$pid" F11 || fail "kill at once: could not send the key"
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
        if ! dp_stored "$store" "###,##0.00" && ! dp_stored "$store" "###,##0.0"; then
            fail "kill at once: DP is neither the old nor the new choice: $(grep '^DP=' "$store")"
        fi
        [ "$(grep -v '^DP=' "$store")" = "$before" ] || fail "kill at once: other stored texts changed"
        pass "kill -9 at once after F11: $(grep '^DP=' "$store")"
    else
        fail "kill at once: the converter did not come up"; kill -KILL "$pid"; wait "$pid"
    fi

    # Nothing of the killed runs is in the way of the next one.
    if ! grep -qxF 'USDollarBase=True' "$store" || ! grep -qxF 'Text6%285%29=abc' "$store"; then
        fail "kill: earlier texts lost"
    fi
    movrant_start "$program" "$home" "$home/log.after"
    pid=$MOVRANT_PID
    if wait_until 30 movrant_started "$pid" && choose_decimals "$pid" F11 &&
       wait_until 10 dp_stored "$store" "###,##0.0"; then
        finish "kill: run after the kills" "$pid" "$home/log.after" && pass "kill: the next run starts and stores"
    else
        fail "kill: the run after the kills did not start and store"; kill -KILL "$pid"; wait "$pid"
    fi
}

# end_request REQUEST WHEN: the request, a signal (TERM, INT, HUP) or the
# Exit command (Alt+F, X on the keyboard), during the splash (one second
# after start, the converter not yet there) or during the roll-down (the
# moment the converter maps, the splash still up). The program is stopped
# (SIGSTOP) while it is looked at and the request is made, so that the
# request arrives exactly in that state. The roll-down lasts a tenth of a
# second; on a busy machine a stop can come too late, and the run is made
# again, up to three times.
end_request() {
    local signal=$1 when=$2 attempt
    for attempt in 1 2 3; do
        end_request_once "$signal" "$when" "$attempt" && return
        [ "$END_MISSED" = 1 ] || return
    done
    fail "$signal/$when: three runs, none stopped in the roll-down"
}

end_request_once() {
    local signal=$1 when=$2 home=$work/end-$1-$2-$3 pid height state crash w
    END_MISSED=0
    [ "$when" = rolldown ] && watch_maps
    movrant_start "$program" "$home" "$home/log"
    pid=$MOVRANT_PID
    case $when in
    splash)
        wait_until 10 movrant_window "$pid" splash >/dev/null || fail "$signal/$when: no splash"
        sleep 1
        kill -STOP "$pid"
        if movrant_window "$pid" converter >/dev/null || ! movrant_window "$pid" splash >/dev/null; then
            fail "$signal/$when: not in the splash a second after start"
        fi
        state="splash up, no converter" ;;
    rolldown)
        if ! movrant_stop_at_map "$pid" converter 15; then
            stop_watching_maps
            fail "$signal/$when: no converter"
            kill -KILL "$pid"; wait "$pid"
            return 1
        fi
        stop_watching_maps
        w=$MOVRANT_MAPPED
        height=$(movrant_height "$w")
        if ! movrant_window "$pid" splash >/dev/null; then
            echo "note: $signal/$when: stopped after the roll-down, once more"
            END_MISSED=1
            kill -KILL "$pid"; kill -CONT "$pid"; wait "$pid"
            return 1
        fi
        state="converter ${height}px high, splash up" ;;
    esac
    if [ "$signal" = Exit ]; then
        if ! { xdotool windowfocus --sync "$w" && xdotool key --clearmodifiers alt+f && xdotool key x; }; then
            fail "$signal/$when: could not send the keys"
        fi
    else
        kill "-$signal" "$pid"
    fi
    kill -CONT "$pid"
    movrant_wait_exit "$pid" 20
    crash=$(movrant_crash_output "$home/log")
    if [ "$MOVRANT_STATUS" != 0 ]; then
        fail "$signal/$when ($state): exit status $MOVRANT_STATUS"
    elif [ -n "$crash" ]; then
        fail "$signal/$when ($state): crash output: $crash"
    elif [ -e "$(movrant_store "$home")" ]; then
        fail "$signal/$when ($state): the store was written"
    else
        pass "$signal during the $when ($state): status 0"
    fi
    return 0
}

ends() {
    local signal
    for signal in TERM INT HUP; do
        end_request "$signal" splash
        end_request "$signal" rolldown
    done
    end_request Exit rolldown
}

case $mode in
    hostile) hostile "$@" ;;
    kill) kill_after_choice ;;
    ends) ends ;;
    *) echo "usage: faultruns.sh PROGRAM hostile|kill|ends"; exit 2 ;;
esac
[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
