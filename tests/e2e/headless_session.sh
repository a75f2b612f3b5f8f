# Shared by the window test and the window benchmark: a private X display and
# a time server on loopback, and stopping what was started. Source it after
# setting $work (a scratch folder) and defining fail MESSAGE.

# Stops one process we started: TERM, a short grace, then KILL. With "group",
# the process's whole group goes (dbus-run-session, its bus and the game).
stop_process() {
    local pid=$1 target=$1
    [[ ${2:-} == group ]] && target=-$1
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; return 0; }
    kill -TERM -- "$target" 2>/dev/null || kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL -- "$target" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Waits for a file with content, while the process that writes it lives.
wait_for_file() {
    local file=$1 pid=$2 what=$3
    for _ in $(seq 100); do
        [[ -s $file ]] && return 0
        kill -0 "$pid" 2>/dev/null || fail "$what exited before it was ready"
        sleep 0.1
    done
    fail "$what was not ready after 10 s"
}

# A private X display. Xvfb is given a number drawn from a wide range and
# says on fd 3 when it is ready; a number already taken makes it exit, and
# another is tried. (Letting many Xvfbs scan for a free number from 0 at once,
# as parallel tests do, can leave one reporting a display no client can
# open.) It never resets: by default an X server starts afresh whenever its
# last client leaves, and a client that comes meanwhile (the game, just after
# an xdotool call or an earlier game) is refused, "x11 not available". Sets
# xvfb_pid and display.
start_xvfb() {
    local attempt number
    for attempt in $(seq 20); do
        number=$((1000 + RANDOM % 30000))
        rm -f "$work/display"
        Xvfb ":$number" -displayfd 3 -screen 0 720x1280x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 100); do
            [[ -s $work/display ]] && { display=:$(tr -dc '0-9' <"$work/display"); return 0; }
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$xvfb_pid" 2>/dev/null; then fail "Xvfb was not ready after 10 s"; fi
        wait "$xvfb_pid" 2>/dev/null || true
    done
    fail "Xvfb found no free display in 20 tries"
}

# durnhollow-timeserver ($timeserver) on a free loopback port, starting at
# MINUTE. Sets server_pid and endpoint.
start_timeserver() {
    local minute=$1
    rm -f "$work/port"
    "$timeserver" --port 0 --port-file "$work/port" --start "$minute" >"$work/timeserver.log" 2>&1 &
    server_pid=$!
    wait_for_file "$work/port" "$server_pid" "durnhollow-timeserver"
    endpoint="http://127.0.0.1:$(<"$work/port")/time/minutes-since-unix-epoch.php"
}
