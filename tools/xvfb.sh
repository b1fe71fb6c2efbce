# A private X server for the scripts that run the real program: start_xvfb starts one on a free
# display, exports DISPLAY, and on exit stops it with every process registered in XVFB_CHILDREN
# and removes the folders in XVFB_TEMP. The server's and the programs' output go to logs in
# XVFB_LOGS, which a failed test prints (EVIDENCE).
# shellcheck shell=bash

XVFB_CHILDREN=()
XVFB_LOGS=$(mktemp -d)
XVFB_TEMP=("$XVFB_LOGS")
EVIDENCE+=("the X server's output|$XVFB_LOGS/xvfb.log" "the program's output|$XVFB_LOGS/program.log")

# Stops the server and every process registered in XVFB_CHILDREN; start_xvfb may then start
# another server, of another size.
stop_xvfb_processes() {
    local pid
    for pid in "${XVFB_CHILDREN[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${XVFB_CHILDREN[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    XVFB_CHILDREN=()
}

stop_xvfb() {
    stop_xvfb_processes
    rm -rf "${XVFB_TEMP[@]}"
}

start_xvfb() { # the screen's size, 1024x768 when not given
    local fd_file
    fd_file=$(mktemp)
    # -noreset: by default the server resets when its last client leaves, and a program started
    # in that moment (the next one a script launches after killing the last) cannot connect.
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 3>"$fd_file" \
        2>>"$XVFB_LOGS/xvfb.log" &
    XVFB_CHILDREN+=($!)
    trap stop_xvfb EXIT
    for _ in $(seq 300); do
        [ -s "$fd_file" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$fd_file")"
    rm -f "$fd_file"
    [ "$DISPLAY" != ":" ] || { echo "Xvfb did not start: $(tail -n 5 "$XVFB_LOGS/xvfb.log")" >&2; return 1; }
    export QT_QPA_PLATFORM=xcb
}

# Starts a program on the private X server and waits for its window titled $1 (an extended
# regular expression) to be mapped; sets WINDOW to the window's id and APP_PID to the program's.
launch_and_wait() {
    local title=$1
    shift
    echo "== $*" >>"$XVFB_LOGS/program.log"
    "$@" >>"$XVFB_LOGS/program.log" 2>&1 &
    APP_PID=$!
    XVFB_CHILDREN=("$APP_PID" "${XVFB_CHILDREN[@]}")
    WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -n 1)
    [ -n "$WINDOW" ]
}
