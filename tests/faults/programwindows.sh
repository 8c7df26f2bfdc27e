# shellcheck shell=bash
# Runs the real program on an X display and watches its windows; sourced by
# the fault runs and the package test.
#
# The splash and the converter are both titled "Movrant" (the splash in
# _NET_WM_NAME only); the splash is told apart by its window type
# (_NET_WM_WINDOW_TYPE_SPLASH). Windows are found by the program's process id
# (_NET_WM_PID). Needs xdotool, xprop, xwininfo and xev.

# hold_display: keeps a client connected to the X server until the shell
# ends. An X server resets when its last client goes, and refuses new
# clients while it does; between two runs of the program there may be no
# other client.
hold_display() {
    xprop -root -spy >/dev/null 2>&1 &
    HOLD_DISPLAY_PID=$!
    trap 'kill "$HOLD_DISPLAY_PID" 2>/dev/null' EXIT
}

# movrant_start PROGRAM HOME LOG: starts the program with its per-user store
# under HOME (HOME/.config/Movrant/Movrant.conf), its output in LOG, every
# line its status line shows among it (movrant_status_lines). Sets MOVRANT_PID.
movrant_start() {
    local program=$1 home=$2 log=$3
    mkdir -p "$home/.config" "$home/runtime"
    chmod 700 "$home/runtime"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/runtime \
        QT_LOGGING_RULES=movrant.statusline.info=true "$program" >"$log" 2>&1 &
    MOVRANT_PID=$!
}

# movrant_status_lines LOG: the lines the status line showed, one a line.
movrant_status_lines() { sed -n 's/^movrant\.statusline: //p' "$1" 2>/dev/null; }

# movrant_store HOME: the store file of a program started with that HOME.
movrant_store() { printf '%s\n' "$1/.config/Movrant/Movrant.conf"; }

# movrant_alive PID: the process exists and has not ended (not a zombie).
movrant_alive() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# movrant_window PID KIND: the id of the program's mapped window of that kind
# (splash or converter), titled "Movrant"; fails when there is none.
movrant_window() {
    local pid=$1 kind=$2 w props
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        props=$(xprop -id "$w" _NET_WM_NAME _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
        case $props in *'_NET_WM_NAME(UTF8_STRING) = "Movrant"'*) ;; *) continue ;; esac
        case $kind:$props in
            splash:*_NET_WM_WINDOW_TYPE_SPLASH*) echo "$w"; return 0 ;;
            converter:*_NET_WM_WINDOW_TYPE_SPLASH*) ;;
            converter:*_NET_WM_WINDOW_TYPE_NORMAL*) echo "$w"; return 0 ;;
        esac
    done
    return 1
}

# watch_maps: starts following the windows that map on the display (xev on
# the root window), for movrant_stop_at_map; call it before the window is
# due. stop_watching_maps ends it.
watch_maps() {
    coproc MAP_WATCH { exec stdbuf -oL xev -root -event substructure 2>/dev/null; }
}
stop_watching_maps() {
    [ -n "${MAP_WATCH_PID:-}" ] && kill "$MAP_WATCH_PID" 2>/dev/null
    wait "${MAP_WATCH_PID:-}" 2>/dev/null
    MAP_WATCH_PID=
}

# movrant_stop_at_map PID KIND SECONDS: stops the program (SIGSTOP) the moment
# its window of that kind maps, reacting to the X event rather than polling;
# sets MOVRANT_MAPPED to the window's id. Fails when it does not map in time.
movrant_stop_at_map() {
    local pid=$1 kind=$2 deadline=$(( $(date +%s) + $3 )) line w props
    while [ "$(date +%s)" -lt "$deadline" ]; do
        read -r -t 1 line <&"${MAP_WATCH[0]}" || continue
        case $line in MapNotify*) ;; *) continue ;; esac
        read -r -t 1 line <&"${MAP_WATCH[0]}" || continue
        w=${line##*window }
        w=${w%%,*}
        props=$(xprop -id "$w" _NET_WM_PID _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
        case $props in *"_NET_WM_PID(CARDINAL) = $pid"*) ;; *) continue ;; esac
        case $kind:$props in
            splash:*_NET_WM_WINDOW_TYPE_SPLASH*) ;;
            converter:*_NET_WM_WINDOW_TYPE_SPLASH*) continue ;;
            converter:*_NET_WM_WINDOW_TYPE_NORMAL*) ;;
            *) continue ;;
        esac
        kill -STOP "$pid"
        MOVRANT_MAPPED=$w
        return 0
    done
    return 1
}

# movrant_height WINDOW: the window's height in pixels.
movrant_height() { xwininfo -id "$1" 2>/dev/null | awk '/^ *Height:/ { print $2 }'; }

# wait_until SECONDS COMMAND...: polls the command every 20 ms until it
# succeeds; fails when the time is up.
wait_until() {
    local deadline=$(( $(date +%s%N) + $1 * 1000000000 ))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# movrant_started PID: the start sequence has finished: the converter is
# mapped and the splash, which goes when the roll-down has finished, is gone.
movrant_started() {
    movrant_window "$1" converter >/dev/null && ! movrant_window "$1" splash >/dev/null
}

# movrant_ended PID: the process has ended.
movrant_ended() { ! movrant_alive "$1"; }

# movrant_wait_exit PID SECONDS: waits for the program (a child of this
# shell) to end and sets MOVRANT_STATUS to its exit status (128 + n for a
# signal), or to "hung" after killing it when it has not ended in time.
movrant_wait_exit() {
    local pid=$1
    MOVRANT_STATUS=0
    if ! wait_until "$2" movrant_ended "$pid"; then
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        MOVRANT_STATUS=hung
        return
    fi
    wait "$pid" || MOVRANT_STATUS=$?
}

# movrant_crash_output LOG: prints the lines of the program's output that tell
# of a crash, a failed assertion or a misuse Qt reports; empty when clean.
movrant_crash_output() {
    grep -E 'Segmentation|Aborted|core dumped|ASSERT|terminate called|Sanitizer|runtime error|QObject::|QWidget::|QSocketNotifier|QThread: Destroyed|Timers cannot|double free|corrupted' "$1" || true
}
