#!/usr/bin/env bash
# Measures the game window at an interface scale against 100 %, under Xvfb:
# the CPU a drawn frame costs while the pointer moves over the settings
# screen (every motion draws a frame), and peak memory. Not a test: it
# reports, it asserts nothing.
# Usage: compare_scales.sh GAME DRIVER TIMESERVER [PERCENT]
#   PERCENT  the scale measured against 100 % (default 200)
# Environment: RUNS (default 3, the median is shown), MOVE_SECONDS (default 8).
set -euo pipefail

usage() { echo "usage: $0 GAME DRIVER TIMESERVER [PERCENT]" >&2; exit 2; }
[[ $# -eq 3 || $# -eq 4 ]] || usage
game=$1 driver=$2 timeserver=$3 percent=${4:-200}
source "$(dirname "${BASH_SOURCE[0]}")/bench_session.sh"
require_programs "$game" "$driver" "$timeserver"
require_tools Xvfb dbus-run-session xdotool
runs=${RUNS:-3}
move_seconds=${MOVE_SECONDS:-8}

within_one_session_bus "$@"
open_bench_session scales
mkdir -p "$work/config/durnhollow"

start_xvfb
readonly start_minute=29000000
start_timeserver "$start_minute"
# A city past the tutorial; the measured runs start on its settings screen's
# neighbour, the map, and open the settings by a click.
printf '%s\n' "set firstboot 1" "set firstbootwithinternet 1" "set tutorialstep 999" "set shownotif 1" \
    "set day 3" "sets lang eng" "set lastepochminutes $start_minute" "set epochminutes $start_minute" |
    "$driver" --store "$work/data/durnhollow.db" >"$work/prepare.log" 2>&1 || fail "the driver could not prepare the store"

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime DISPLAY=$display
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

cpu_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f", sum }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run at SCALE: CPU milliseconds a drawn frame (frame_ms) and VmHWM in
# KiB (peak_kib), VmRSS after the motion (resident_kib).
run_at() {
    local scale=$1 window="" before after drawn log=$work/game-$1.log
    printf 'interface_scale = %s\n' "$scale" >"$work/config/durnhollow/settings.ini"
    "$game" --data-dir "$work/data" --time-endpoint "$endpoint" --log-level info \
        --quit-after $((move_seconds + 12)) >"$log" 2>&1 </dev/null &
    window_pid=$!
    for _ in $(seq 100); do
        window=$(xdotool search --name '^Durnhollow$' 2>/dev/null | head -n 1) || true
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || fail "no game window at $scale %"
    sleep 2
    # The settings button, bottom right of the map (canvas 657, 1224 of 720 x 1280).
    xdotool mousemove --window "$window" 411 765 click 1
    sleep 2
    before=$(cpu_ns "$window_pid")
    # Back and forth over the volume rows, 50 motions a second.
    for ((i = 0; i < move_seconds * 50; i++)); do
        xdotool mousemove --window "$window" $((60 + (i % 40) * 8)) $((220 + (i % 7) * 20))
        sleep 0.02
    done
    after=$(cpu_ns "$window_pid")
    peak_kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$window_pid/status")
    resident_kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$window_pid/status")
    wait "$window_pid" || fail "the game exited with an error at $scale %"
    window_pid=
    drawn=$(awk '/ INFO Frames: / { print $(NF - 4) }' "$log" | tail -n 1)
    [[ $drawn =~ ^[0-9]+$ ]] || fail "no frame count in the log at $scale %"
    # Every frame drawn in the run counted against the CPU of the motion
    # alone: the few drawn before it make the figure a little low, alike at
    # both scales.
    frame_ms=$(awk -v t=$((after - before)) -v n="$drawn" 'BEGIN { printf "%.3f", t / 1e6 / n }')
    echo "  $scale %: $drawn frames drawn, $(awk -v t=$((after - before)) 'BEGIN { printf "%.0f", t / 1e6 }') ms CPU over the motion, peak $peak_kib KiB, resident $resident_kib KiB" >&2
}

declare -A frame peak resident
for scale in 100 "$percent"; do
    echo "measuring $scale %: $runs runs of ${move_seconds} s of pointer motion..." >&2
    times=() peaks=() residents=()
    for _ in $(seq "$runs"); do
        run_at "$scale"
        times+=("$frame_ms")
        peaks+=("$peak_kib")
        residents+=("$resident_kib")
    done
    frame[$scale]=$(printf '%s\n' "${times[@]}" | median)
    peak[$scale]=$(printf '%s\n' "${peaks[@]}" | median)
    resident[$scale]=$(printf '%s\n' "${residents[@]}" | median)
done

printf '%-34s %12s %12s %10s\n' "" "100 %" "$percent %" "ratio"
awk -v a="${frame[100]}" -v b="${frame[$percent]}" \
    'BEGIN { printf "%-34s %9.2f ms %9.2f ms %9.2fx\n", "CPU a frame, pointer moving", a, b, b / a }'
awk -v a="${peak[100]}" -v b="${peak[$percent]}" \
    'BEGIN { printf "%-34s %8.1f MiB %8.1f MiB %9.2fx\n", "peak memory (VmHWM)", a / 1024, b / 1024, b / a }'
awk -v a="${resident[100]}" -v b="${resident[$percent]}" \
    'BEGIN { printf "%-34s %8.1f MiB %8.1f MiB %9.2fx\n", "resident at the end (VmRSS)", a / 1024, b / 1024, b / a }'
echo "(medians of $runs runs; the CPU is the whole process' over the motion, by the frames drawn)"
