#!/usr/bin/env bash
# The real game window under Xvfb against the real time server on loopback:
# a first run makes a new city and a screenshot, a second run after the
# server has moved on two hours must have produced the missed minutes.
# Usage: window_e2e_test.sh GAME DRIVER TIMESERVER
# Exit status 77 (skipped) when the game window was not built.
set -euo pipefail

game=${1:-}
driver=${2:-}
timeserver=${3:-}

if [[ -z $game || ! -x $game ]]; then
    echo "SKIP: the game window (durnhollow) was not built${game:+ at $game}"
    exit 77
fi
for program in "$driver" "$timeserver"; do
    [[ -n $program && -x $program ]] || { echo "FAIL: '$program' is not an executable: build durnhollow-driver and durnhollow-timeserver"; exit 1; }
done
for tool in Xvfb dbus-run-session identify convert setsid; do
    command -v "$tool" >/dev/null || { echo "FAIL: '$tool' is needed for the window test and is not installed"; exit 1; }
done

readonly first_minute=29000000
readonly missed_minutes=120
readonly start_resources=5000

work=$(mktemp -d "${TMPDIR:-/tmp}/durnhollow-e2e.XXXXXX")
data_dir=$work/data
store=$data_dir/durnhollow.db
mkdir -p "$data_dir" "$work/home" "$work/config" "$work/share" "$work/cache" "$work/state" "$work/runtime"
chmod 700 "$work/runtime"

xvfb_pid=
server_pid=
game_pid=

source "$(dirname "${BASH_SOURCE[0]}")/headless_session.sh"

cleanup() {
    local status=$?
    [[ -n $game_pid ]] && stop_process "$game_pid" group
    [[ -n $server_pid ]] && stop_process "$server_pid"
    [[ -n $xvfb_pid ]] && stop_process "$xvfb_pid"
    if [[ $status -ne 0 && -n ${DURNHOLLOW_E2E_KEEP:-} ]]; then
        echo "kept the test folder for inspection: $work"
    else
        rm -rf "$work"
    fi
    exit "$status"
}
trap cleanup EXIT

show_logs() {
    for log in "$work"/*.log; do
        [[ -s $log ]] || continue
        echo "--- ${log##*/} (last 40 lines)"
        tail -n 40 "$log"
    done
}

fail() {
    echo "FAIL: $*"
    show_logs
    exit 1
}

start_xvfb
echo "Xvfb on display $display"

stop_timeserver() {
    kill -TERM "$server_pid"
    local status=0
    wait "$server_pid" || status=$?
    server_pid=
    [[ $status -eq 0 ]] || fail "durnhollow-timeserver exited with status $status on SIGTERM"
}

# Runs the game to its own --quit-after and checks it ended cleanly.
run_game() {
    local log=$1 quit_after=$2
    shift 2
    local limit=$((quit_after + 60)) status=0
    env HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" \
        XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
        DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        setsid --wait dbus-run-session -- "$game" --data-dir "$data_dir" --time-endpoint "$endpoint" \
        --log-level info --quit-after "$quit_after" "$@" >"$work/$log" 2>&1 </dev/null &
    game_pid=$!
    for _ in $(seq $((limit * 10))); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        stop_process "$game_pid" group
        game_pid=
        fail "the game did not quit within $limit s of starting (--quit-after $quit_after)"
    fi
    wait "$game_pid" || status=$?
    game_pid=
    [[ $status -eq 0 ]] || fail "the game exited with status $status"
}

# Reads keys from the store with the headless driver into the array `stored`.
declare -A stored
read_store() {
    local output line
    output=$(printf 'get %s\n' "$*" | "$driver" --store "$store" 2>"$work/driver.log") ||
        fail "durnhollow-driver could not read the store $store"
    stored=()
    while IFS= read -r line; do
        [[ $line =~ ^([a-z0-9]+)\ =\ (.*)$ ]] && stored[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
    done <<<"$output"
    echo "store: $(tr '\n' ' ' <<<"$output")"
}

expect_key() {
    local key=$1 expected=$2 why=$3
    [[ ${stored[$key]:-(missing)} == "$expected" ]] ||
        fail "$key should be $expected ($why), the store has ${stored[$key]:-(missing)}"
}

# --- First run: a new city, a screenshot of it.
start_timeserver "$first_minute"
echo "time server at $endpoint, starting at minute $first_minute"
shot=$work/first.png
run_game first-run.log 8 --screenshot "$shot" --screenshot-after 4

[[ -s $shot ]] || fail "no screenshot at $shot"
read -r format width height < <(identify -format '%m %w %h\n' "$shot" 2>>"$work/identify.log" | head -n 1) ||
    fail "identify cannot read the screenshot"
[[ $format == PNG ]] || fail "the screenshot is $format, not a PNG"
((width >= 200 && height >= 200)) || fail "the screenshot is only ${width}x$height"
spread=$(convert "$shot" -format '%[fx:standard_deviation]' info: 2>>"$work/identify.log") ||
    fail "convert cannot measure the screenshot"
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "the screenshot is a blank frame (standard deviation $spread)"
echo "screenshot: $format ${width}x$height, standard deviation $spread"

[[ -s $store ]] || fail "the game left no store at $store"
read_store food wood steel epochminutes lastepochminutes stabilityextended
for key in food wood steel; do
    expect_key "$key" "$start_resources" "a new city starts with $start_resources"
done
expect_key epochminutes "$first_minute" "the minute the time server served"
stop_timeserver

# --- Second run, two hours later: the missed minutes are produced.
start_timeserver $((first_minute + missed_minutes))
echo "time server at $endpoint, moved on by $missed_minutes minutes"
run_game second-run.log 6
read_store food wood steel foodfarms timbercamps steelfoundries epochminutes lastepochminutes stabilityextended
expect_key epochminutes $((first_minute + missed_minutes)) "the minute the restarted time server served"
# Production per minute at full stability on the outer ring is level + 9.
expect_key stabilityextended 100 "stability 100 with 1000 police"
for pair in food:foodfarms wood:timbercamps steel:steelfoundries; do
    resource=${pair%%:*} building=${pair##*:}
    level=${stored[$building]:-}
    [[ $level =~ ^[0-9]+$ ]] || fail "$building should be a building level, the store has '${level:-(missing)}'"
    expect_key "$resource" $((start_resources + missed_minutes * (level + 9))) \
        "$start_resources plus $missed_minutes minutes of $((level + 9)) from $building level $level"
done
stop_timeserver

echo "PASS: the window showed the city, stored the served minute, and produced the $missed_minutes missed minutes"
