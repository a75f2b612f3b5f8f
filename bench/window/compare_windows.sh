#!/usr/bin/env bash
# Measures the game window against a bare window on the same stack, under
# Xvfb: start-up to the first frame and peak memory for a new player (no
# saved game) and a returning one (past the tutorial, a stored city), idle
# CPU and wake-ups a second while idle. The start-ups of the bare window and
# of both players take turns, round after round, so that a machine whose load
# changes meanwhile weighs on all of them alike. Not a test: it reports, it
# asserts nothing.
# The libraries each program maps at exec, and those mapped once it has
# stood idle (the game loads its HTTP library only when it first asks).
# Then two stored games: the returning player's, whose main screen stands
# idle (wake-ups a second, CPU, frames, and which threads woke), and the
# same with a battle on, whose
# marker pulses (frames drawn a second, and CPU against the bare window
# drawing as many).
# Usage: compare_windows.sh BARE GAME TIMESERVER [DRIVER]
#   BARE        durnhollow-bare-window
#   GAME        durnhollow
#   TIMESERVER  durnhollow-timeserver (the game needs a time endpoint)
#   DRIVER      durnhollow-driver, which makes the stored games
#               (default: the one built beside GAME)
# Environment: STARTUP_RUNS (default 5), IDLE_SECONDS (default 10),
#              SETTLE_SECONDS before the idle window (default 3),
#              BATTLE_RUNS (default 3) and BATTLE_SECONDS (default 5): turns
#              of the battle and the bare window at its rate, and each one's
#              measured window.
set -euo pipefail

usage() { echo "usage: $0 BARE GAME TIMESERVER [DRIVER]" >&2; exit 2; }
[[ $# -eq 3 || $# -eq 4 ]] || usage
bare=$1 game=$2 timeserver=$3
driver=${4:-$(dirname "$game")/../driver/durnhollow-driver}
source "$(dirname "${BASH_SOURCE[0]}")/bench_session.sh"
require_programs "$bare" "$game" "$timeserver" "$driver"
require_tools Xvfb dbus-run-session

startup_runs=${STARTUP_RUNS:-5}
idle_seconds=${IDLE_SECONDS:-10}
settle_seconds=${SETTLE_SECONDS:-3}
battle_runs=${BATTLE_RUNS:-3}
battle_seconds=${BATTLE_SECONDS:-5}

within_one_session_bus "$@"
open_bench_session compare
mkdir -p "$work/state"

start_xvfb

start_timeserver 29000000

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share XDG_CACHE_HOME=$work/cache
export XDG_STATE_HOME=$work/state
export XDG_RUNTIME_DIR=$work/runtime DISPLAY=$display
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# The returning player's store, made once: past the tutorial, a city on its
# third day at the time server's minute. Each returning start gets a fresh
# copy of it, so that every run finds the same game.
returning_store=$work/returning.db
printf '%s\n' "set firstboot 1" "set firstbootwithinternet 1" "set tutorialstep 999" "set shownotif 1" \
    "set day 3" "sets lang eng" "set lastepochminutes 29000000" "set epochminutes 29000000" |
    "$driver" --store "$returning_store" >"$work/driver.log" 2>&1 || fail "durnhollow-driver could not make the store"

# The data folder of the next run of a player: empty for a new one, the
# returning store for a returning one. Into data_dir.
fresh_data() {
    local which=$1
    data_dir=$work/data/$which
    rm -rf "$data_dir"
    mkdir -p "$data_dir"
    [[ $which == returning ]] && cp "$returning_store" "$data_dir/durnhollow.db"
    return 0
}

# The command line of one window program, extra options appended: bare, or
# the game as a new or a returning player ("game" is the data folder the
# idle run keeps).
command_of() {
    local which=$1
    shift
    case $which in
        bare) printf '%s\0' "$bare" "$@" ;;
        game) printf '%s\0' "$game" --data-dir "$work/data/game" --time-endpoint "$endpoint" --log-level none "$@" ;;
        *)
            fresh_data "$which"
            printf '%s\0' "$game" --data-dir "$data_dir" --time-endpoint "$endpoint" --log-level none "$@"
            ;;
    esac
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

# What process PID holds resident now, by mapping (a library's file name,
# [heap], [anonymous] ...), a line "NAME KIB" each, into FILE.
resident_by_mapping() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF > 5 ? $6 : "[anonymous]"; sub(/.*\//, "", name) }
         /^Rss:/ { kib[name] += $2 }
         END { for (n in kib) print n, kib[n] }' "/proc/$1/smaps" 2>/dev/null | sort >"$2"
}

# The mappings that hold the most more than they do in the bare window, KiB,
# at the end of each one's memory run: "NAME +KIB, ..." (at most eight).
resident_above_bare() {
    join -a 2 -e 0 -o 0,1.2,2.2 "$work/resident-bare" "$work/resident-$1" |
        awk '{ d = $3 - $2; if (d >= 256) print d, $1 }' | sort -rn | head -n 8 |
        awk '{ printf "%s%s +%d", sep, $2, $1; sep = ", " }'
}

# Peak resident memory (VmHWM, KiB) of a run shown for SETTLE_SECONDS, into
# peak_kib: the start, the first frames and whatever the first screen reads
# once it stands. What it holds then, by mapping, goes to $work/resident-WHICH.
peak_run() {
    local which=$1 peak
    local -a cmd
    mapfile -d '' cmd < <(command_of "$which" --quit-after $((settle_seconds + 2)))
    "${cmd[@]}" >>"$work/$which.log" 2>&1 </dev/null &
    window_pid=$!
    sleep "$settle_seconds"
    kill -0 "$window_pid" 2>/dev/null || fail "$which exited during the settle time"
    peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$window_pid/status")
    resident_by_mapping "$window_pid" "$work/resident-$which"
    wait "$window_pid" || fail "$which exited with an error after its memory run"
    window_pid=
    [[ $peak =~ ^[0-9]+$ ]] || fail "no VmHWM for $which"
    peak_kib=$peak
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

# The preemptions among them (the involuntary switches): a loaded machine's
# share, not a sleep the program chose.
preemptions() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^nonvoluntary_ctxt_switches:/ { sum += $2 } END { printf "%.0f", sum }'
}

# Context switches of each thread, a line "NAME COUNT" each (a thread's
# name is its own, spaces made underscores; threads of one name add up).
thread_switches() {
    local task
    for task in /proc/"$1"/task/*; do
        printf '%s ' "$(tr ' ' _ <"$task/comm" 2>/dev/null)"
        awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { sum += $2 } END { print sum + 0 }' "$task/status" 2>/dev/null
    done | awk '{ n[$1] += $2 } END { for (k in n) print k, n[k] }' | sort
}

# The libraries a program maps at exec (what the dynamic loader would load
# for it), into exec_libs.
libraries_at_exec() {
    exec_libs=$(LD_TRACE_LOADED_OBJECTS=1 "$1" 2>/dev/null | grep -vc 'linux-vdso' || true)
}

# The shared libraries process PID has mapped now, into mapped_libs.
libraries_mapped() {
    mapped_libs=$(awk '$6 ~ /\.so/ { print $6 }' /proc/"$1"/maps 2>/dev/null | sort -u | wc -l)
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
    libraries_mapped "$window_pid"
    wait "$window_pid" || fail "$which exited with an error after its idle run"
    window_pid=
    [[ $peak =~ ^[0-9]+$ ]] || fail "no VmHWM for $which"
    idle_cpu=$(awk -v t=$((after - before)) -v s="$idle_seconds" 'BEGIN { printf "%.3f", 100 * t / 1e9 / s }')
    wakeups=$(awk -v n=$((woke_after - woke_before)) -v s="$idle_seconds" 'BEGIN { printf "%.1f", n / s }')
    peak_kib=$peak
}

# --- The stored games: the idle main screen and a battle ---------------------

# Stored game NAME: a copy of the returning player's, the driver lines given
# (set KEY N, sets KEY TEXT) applied to it.
city_store() {
    local name=$1
    shift
    mkdir -p "$work/data/$name"
    cp "$returning_store" "$work/data/$name/durnhollow.db"
    (($# == 0)) && return 0
    printf '%s\n' "$@" | "$driver" --store "$work/data/$name/durnhollow.db" >>"$work/driver.log" 2>&1 ||
        fail "durnhollow-driver could not make the $name store"
}

# CPU (percent of one core) and wake-ups a second of process PID over SECONDS
# s from now, into span_cpu and span_wakeups.
# Each thread's wake-ups a second go into span_threads ("name rate, ...",
# the threads that woke at all).
measure_span() {
    local pid=$1 seconds=$2 before after woke_before woke_after threads_before threads_after
    local preempted_before preempted_after
    before=$(cpu_ns "$pid")
    woke_before=$(switches "$pid")
    preempted_before=$(preemptions "$pid")
    threads_before=$(thread_switches "$pid")
    sleep "$seconds"
    threads_after=$(thread_switches "$pid")
    preempted_after=$(preemptions "$pid")
    woke_after=$(switches "$pid")
    after=$(cpu_ns "$pid")
    span_threads=$(join <(echo "$threads_before") <(echo "$threads_after") |
        awk -v s="$seconds" '$3 > $2 { printf "%s%s %.1f", sep, $1, ($3 - $2) / s; sep = ", " }')
    span_cpu=$(awk -v t=$((after - before)) -v s="$seconds" 'BEGIN { printf "%.3f", 100 * t / 1e9 / s }')
    span_wakeups=$(awk -v n=$((woke_after - woke_before)) -v s="$seconds" 'BEGIN { printf "%.1f", n / s }')
    span_preempted=$(awk -v n=$((preempted_after - preempted_before)) -v s="$seconds" 'BEGIN { printf "%.1f", n / s }')
}

# Runs the game on stored game NAME for the settle time and SECONDS more,
# measuring the last SECONDS into span_cpu and span_wakeups, and the frames
# it drew over the whole run (its own count at exit) into span_drawn. More
# options for the game may follow.
stored_game_run() {
    local name=$1 seconds=$2 line
    shift 2
    "$game" --data-dir "$work/data/$name" --time-endpoint "$endpoint" --log-level none \
        --quit-after $((settle_seconds + seconds + 2)) "$@" >>"$work/game.log" 2>&1 </dev/null &
    window_pid=$!
    sleep "$settle_seconds"
    kill -0 "$window_pid" 2>/dev/null || fail "the $name game exited during the settle time"
    measure_span "$window_pid" "$seconds"
    wait "$window_pid" || fail "the $name game exited with an error"
    window_pid=
    # Its log file ends each run with "Frames: R run, D drawn in S s".
    line=$(grep -o 'Frames: [0-9]* run, [0-9]* drawn' "$work/state/durnhollow/durnhollow.log" | tail -n 1)
    [[ -n $line ]] || fail "the $name game told no frame count"
    span_drawn=$(awk '{ print $4 }' <<<"$line")
}

# As stored_game_run, and the frames drawn a second over the measured SECONDS
# into span_fps: a run of the settle time alone counts those before them
# (into settled_drawn, unless set already: the same for every turn).
stored_game_rate() {
    local name=$1 seconds=$2
    shift 2
    if [[ -z ${settled_drawn:-} ]]; then
        stored_game_run "$name" 0 "$@"
        settled_drawn=$span_drawn
    fi
    stored_game_run "$name" "$seconds" "$@"
    span_fps=$(awk -v d=$((span_drawn - settled_drawn)) -v s="$seconds" 'BEGIN { printf "%.1f", d / s }')
}

# The bare window drawing FRAMES a second for the settle time and SECONDS
# more, measured as stored_game_run measures the game.
bare_at_rate_run() {
    local rate=$1 seconds=$2 log=$work/bare-rate.log line
    "$bare" --frame-rate "$rate" --quit-after $((settle_seconds + seconds + 1)) >"$log" 2>&1 </dev/null &
    window_pid=$!
    sleep "$settle_seconds"
    kill -0 "$window_pid" 2>/dev/null || fail "the bare window exited during the settle time"
    measure_span "$window_pid" "$seconds"
    wait "$window_pid" || fail "the bare window at $rate frames a second exited with an error"
    window_pid=
    cat "$log" >>"$work/bare.log"
    line=$(grep -o 'Frames: [0-9]* drawn in [0-9.]* s' "$log" | tail -n 1)
    [[ -n $line ]] || fail "the bare window told no frame count"
    span_fps=$(awk '{ printf "%.1f", $2 / $5 }' <<<"$line")
}

# The battle and the bare window at the battle's frame rate, in turns; the
# medians into battle_cpu, battle_fps, floor_cpu and floor_fps.
battle_measure() {
    local cpus=() fpss=() floor_cpus=() floor_fpss=() _
    settled_drawn=
    for _ in $(seq "$battle_runs"); do
        stored_game_rate battle "$battle_seconds"
        cpus+=("$span_cpu")
        fpss+=("$span_fps")
        bare_at_rate_run "$(awk -v f="$span_fps" 'BEGIN { printf "%d", f + 0.5 }')" "$battle_seconds"
        floor_cpus+=("$span_cpu")
        floor_fpss+=("$span_fps")
    done
    battle_cpu=$(printf '%s\n' "${cpus[@]}" | median)
    battle_fps=$(printf '%s\n' "${fpss[@]}" | median)
    floor_cpu=$(printf '%s\n' "${floor_cpus[@]}" | median)
    floor_fps=$(printf '%s\n' "${floor_fpss[@]}" | median)
}

# name, measured, unit, a limit it must not pass ("<=") or reach ("<"), or
# a floor it must reach (">=").
limit_row() {
    awk -v name="$1" -v g="$2" -v unit="$3" -v op="$4" -v limit="$5" 'BEGIN {
        met = (op == "<=") ? g <= limit : (op == ">=") ? g >= limit : g < limit
        printf "%-28s %12s %12s %10s %9s  %s\n", name, "", g unit, "", op " " limit, met ? "met" : "MISSED"
    }'
}

# A warm-up run of each: the game makes its store, all fill the shader cache.
mkdir -p "$work/data/game"
for which in bare game new returning; do
    first_frame_ms "$which"
done

# Start-ups and peak memory, the three in turn, the order turned each round.
players=(bare new returning)
declare -A startup cpu woken memory times peaks
echo "measuring start-ups and peak memory: $startup_runs rounds of ${players[*]}..." >&2
for round in $(seq "$startup_runs"); do
    for i in 0 1 2; do
        which=${players[$(((i + round) % 3))]}
        first_frame_ms "$which"
        times[$which]+="$elapsed_ms "
    done
done
for i in 0 1 2; do
    which=${players[$i]}
    peak_run "$which"
    peaks[$which]=$peak_kib
    startup[$which]=$(printf '%s\n' ${times[$which]} | median)
done

declare -A exec_libraries idle_libraries
for which in bare game; do
    echo "measuring $which: ${idle_seconds} s idle..." >&2
    idle_run "$which"
    cpu[$which]=$idle_cpu
    woken[$which]=$wakeups
    memory[$which]=$peak_kib
    idle_libraries[$which]=$mapped_libs
done
libraries_at_exec "$bare"
exec_libraries[bare]=$exec_libs
libraries_at_exec "$game"
exec_libraries[game]=$exec_libs

# The idle main screen of a stored game, then a battle on its east side: 420
# titans at the middle wall since five minutes before the first minute.
city_store main
city_store battle "set food 4200" "set wood 3100" "set steel 2800" "set prism 120" "set stabilityextended 80" \
    "sets wall middle" "set wallnorth 100" "set walleast 64" "set wallsouth 100" "set wallwest 92" \
    "set atwar 1" "set titancount 420" "set titanwhenattack $((29000000 - 5))" "sets titanlocation East"
echo "measuring the idle main screen: ${idle_seconds} s, its song playing..." >&2
settled_drawn=
stored_game_rate main "$idle_seconds"
main_cpu=$span_cpu main_wakeups=$span_wakeups
echo "measuring a battle: $battle_runs turns of ${battle_seconds} s, with the bare window at its rate..." >&2
battle_measure
# Last: the game keeps the mute in its settings, which every later run would read.
echo "measuring the idle main screen: ${idle_seconds} s, muted..." >&2
settled_drawn=
stored_game_rate main "$idle_seconds" --music-muted on --sound-muted on
muted_cpu=$span_cpu muted_wakeups=$span_wakeups muted_fps=$span_fps muted_threads=$span_threads
muted_preempted=$span_preempted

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
    row "start-up, new player" "${startup[bare]}" "${startup[new]}" " ms" 1.3
    row "start-up, returning player" "${startup[bare]}" "${startup[returning]}" " ms" 1.3
    row "idle CPU over ${idle_seconds} s" "${cpu[bare]}" "${cpu[game]}" " %" 1.5
    row "wake-ups a second, idle" "${woken[bare]}" "${woken[game]}" "" 1.5
    for which in new returning; do
        row "peak memory, $which" "$(awk -v k="${peaks[bare]}" 'BEGIN { printf "%.1f", k / 1024 }')" \
            "$(awk -v k="${peaks[$which]}" 'BEGIN { printf "%.1f", k / 1024 }')" " MiB" 1.3
    done
    row "peak memory after idle" "$(awk -v k="${memory[bare]}" 'BEGIN { printf "%.1f", k / 1024 }')" \
        "$(awk -v k="${memory[game]}" 'BEGIN { printf "%.1f", k / 1024 }')" " MiB" 1.3
)
echo "$table"
echo "(start-up: median of $startup_runs interleaved runs; memory: VmHWM ${settle_seconds} s after the start; CPU: percent of one core)"
for which in new returning; do
    echo "(memory, $which player, resident above the bare window in KiB: $(resident_above_bare "$which"))"
done
printf '%-28s %12s %12s\n' "libraries at exec" "${exec_libraries[bare]}" "${exec_libraries[game]}"
printf '%-28s %12s %12s\n' "libraries mapped, idle" "${idle_libraries[bare]}" "${idle_libraries[game]}"

stored_table=$(
    printf '%-28s %12s %12s %10s %9s  %s\n' "" "bare" "game" "game/bare" "target" ""
    limit_row "main screen: wake-ups a s" "$muted_wakeups" "" "<=" 2
    row "main screen: idle CPU" "${cpu[bare]}" "$muted_cpu" " %" 1.5
    limit_row "main screen: frames a s" "$muted_fps" "" "<=" 2
    row "  its song on: wake-ups a s" "${woken[bare]}" "$main_wakeups" "" 1.5
    row "  its song on: idle CPU" "${cpu[bare]}" "$main_cpu" " %" 1.5
    limit_row "battle: frames drawn a s" "$battle_fps" "" ">=" 20
    row "battle: CPU at that rate" "$floor_cpu" "$battle_cpu" " %" 1.5
)
echo
echo "$stored_table"
echo "(main screen, muted: wake-ups a second by thread: ${muted_threads:-none}; preemptions among them: ${muted_preempted} a second)"
echo "(stored games past the tutorial, the main screen muted unless its song is on; frames counted by the game over the measured time; the bare" \
    "window at the battle's rate drew $floor_fps a second; medians of $battle_runs turns of ${battle_seconds} s each)"
table+=$'\n'$stored_table
missed=$(grep -c MISSED <<<"$table" || true)
if [[ $missed -eq 0 ]]; then
    echo "all targets met"
else
    echo "$missed target(s) missed"
fi
