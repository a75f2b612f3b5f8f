#!/usr/bin/env bash
# Measures the game window against a bare window on the same stack, under
# Xvfb: start-up to the first frame, idle CPU, wake-ups a second while idle,
# and peak memory. Not a test: it reports, it asserts nothing.
# Usage: compare_windows.sh BARE GAME TIMESERVER
#   BARE        durnhollow-bare-window
#   GAME        durnhollow
#   TIMESERVER  durnhollow-timeserver (the game needs a time endpoint)
# Environment: STARTUP_RUNS (default 5), IDLE_SECONDS (default 10),
#              SETTLE_SECONDS before the idle window (default 3).
set -euo pipefail

usage() { echo "usage: $0 BARE GAME TIMESERVER" >&2; exit 2; }
[[ $# -eq 3 ]] || usage
bare=$1 game=$2 timeserver=$3
for program in "$bare" "$game" "$timeserver"; do
    [[ -x $program ]] || { echo "$0: '$program' is not an executable" >&2; exit 2; }
done
for tool in Xvfb dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$0: '$tool' is needed and is not installed" >&2; exit 1; }
done

startup_runs=${STARTUP_RUNS:-5}
idle_seconds=${IDLE_SECONDS:-10}
settle_seconds=${SETTLE_SECONDS:-3}

# One session bus for the whole measurement, so that starting a bus per run
# is not counted against either program.
if [[ -z ${DURNHOLLOW_COMPARE_IN_SESSION:-} ]]; then
    export DURNHOLLOW_COMPARE_IN_SESSION=1
    exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/durnhollow-compare.XXXXXX")
mkdir -p "$work/home" "$work/config" "$work/share" "$work/cache" "$work/runtime" "$work/data"
chmod 700 "$work/runtime"
xvfb_pid=
server_pid=
window_pid=

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/headless_session.sh"

cleanup() {
    local status=$?
    [[ -n $window_pid ]] && stop_process "$window_pid"
    [[ -n $server_pid ]] && stop_process "$server_pid"
    [[ -n $xvfb_pid ]] && stop_process "$xvfb_pid"
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

fail() {
    echo "$0: $*" >&2
    for log in "$work"/*.log; do
        [[ -s $log ]] && { echo "--- ${log##*/}" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

start_xvfb

start_timeserver 29000000

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime DISPLAY=$display
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# The command line of one window program, extra options appended.
command_of() {
    local which=$1
    shift
    if [[ $which == bare ]]; then
        printf '%s\0' "$bare" "$@"
    else
        printf '%s\0' "$game" --data-dir "$work/data" \
            --time-endpoint "$endpoint" \
            --log-level none "$@"
    fi
}

now_ns() { date +%s%N; }

# Wall time of a --first-frame-exit run, in milliseconds, into elapsed_ms.
first_frame_ms() {
    local which=$1 started ended
    local -a cmd
    mapfile -d '' cmd < <(command_of "$which" --first-frame-exit)
    started=$(now_ns)
    "${cmd[@]}" >>"$work/$which.log" 2>&1 </dev/null || fail "$which --first-frame-exit failed"
    ended=$(now_ns)
    elapsed_ms=$(((ended - started) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# CPU time of every thread, in nanoseconds (the first field of schedstat):
# an idle window uses less than the 10 ms a clock tick of /proc/PID/stat
# could show.
cpu_ns() {
    kill -0 "$1" 2>/dev/null || fail "process $1 is gone"
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f", sum }'
}

# Context switches of every thread, voluntary or not: each is one wake-up
# (a sleep that ended, or a preemption).
switches() {
    kill -0 "$1" 2>/dev/null || fail "process $1 is gone"
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { sum += $2 } END { printf "%.0f", sum }'
}

# Idle CPU (percent of one core) over the idle window into idle_cpu, wake-ups
# a second into wakeups, and peak resident memory (VmHWM, KiB) at its end
# into peak_kib.
idle_run() {
    local which=$1 before after woke_before woke_after peak
    local -a cmd
    mapfile -d '' cmd < <(command_of "$which" --quit-after $((settle_seconds + idle_seconds + 2)))
    "${cmd[@]}" >>"$work/$which.log" 2>&1 </dev/null &
    window_pid=$!
    sleep "$settle_seconds"
    kill -0 "$window_pid" 2>/dev/null || fail "$which exited during the settle time"
    before=$(cpu_ns "$window_pid")
    woke_before=$(switches "$window_pid")
    sleep "$idle_seconds"
    woke_after=$(switches "$window_pid")
    after=$(cpu_ns "$window_pid")
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$window_pid/status")
    wait "$window_pid" || fail "$which exited with an error after its idle run"
    window_pid=
    [[ $peak =~ ^[0-9]+$ ]] || fail "no VmHWM for $which"
    idle_cpu=$(awk -v t=$((after - before)) -v s="$idle_seconds" 'BEGIN { printf "%.3f", 100 * t / 1e9 / s }')
    wakeups=$(awk -v n=$((woke_after - woke_before)) -v s="$idle_seconds" 'BEGIN { printf "%.1f", n / s }')
    peak_kib=$peak
}

# A warm-up run of each: the game makes its store, both fill the shader cache.
for which in bare game; do
    first_frame_ms "$which"
done

declare -A startup cpu woken memory
for which in bare game; do
    echo "measuring $which: $startup_runs start-ups, then ${idle_seconds} s idle..." >&2
    times=()
    for _ in $(seq "$startup_runs"); do
        first_frame_ms "$which"
        times+=("$elapsed_ms")
    done
    startup[$which]=$(printf '%s\n' "${times[@]}" | median)
    idle_run "$which"
    cpu[$which]=$idle_cpu
    woken[$which]=$wakeups
    memory[$which]=$peak_kib
done

# name, bare, game, unit, target ratio
row() {
    awk -v name="$1" -v b="$2" -v g="$3" -v unit="$4" -v target="$5" 'BEGIN {
        if (b > 0) { ratio = g / b; shown = sprintf("%.2fx", ratio); verdict = ratio <= target ? "met" : "MISSED" }
        else { shown = "n/a"; verdict = g > 0 ? "n/a (bare is 0)" : "met" }
        printf "%-28s %12s %12s %10s %9s  %s\n", name, b unit, g unit, shown, "<= " target "x", verdict
    }'
}

table=$(
    printf '%-28s %12s %12s %10s %9s  %s\n' "" "bare" "game" "game/bare" "target" ""
    row "start-up to first frame" "${startup[bare]}" "${startup[game]}" " ms" 1.5
    row "idle CPU over ${idle_seconds} s" "${cpu[bare]}" "${cpu[game]}" " %" 1.5
    row "wake-ups a second, idle" "${woken[bare]}" "${woken[game]}" "" 1.5
    row "peak memory (VmHWM)" "$(awk -v k="${memory[bare]}" 'BEGIN { printf "%.1f", k / 1024 }')" \
        "$(awk -v k="${memory[game]}" 'BEGIN { printf "%.1f", k / 1024 }')" " MiB" 1.3
)
echo "$table"
echo "(start-up: median of $startup_runs runs; CPU: percent of one core)"
missed=$(grep -c MISSED <<<"$table" || true)
if [[ $missed -eq 0 ]]; then
    echo "all targets met"
else
    echo "$missed target(s) missed"
fi
