#!/usr/bin/env bash
# Measures the start-up of the installed game against the game of the build
# it was installed from (./play runs build/release's), under Xvfb: wall time
# to the first frame (--first-frame-exit), run by turns so that both see the
# same machine. The installed copy is made here with cmake --install into a
# scratch prefix, as the package has it. Not a test: it reports.
# Usage: compare_installed.sh BUILD_DIR
#   BUILD_DIR  a configured and built tree (build/release for ./play's)
# Environment: STARTUP_RUNS (default 15).
set -euo pipefail

[[ $# -eq 1 && -d $1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build_dir=$(readlink -f "$1")
built=$build_dir/app/window/durnhollow
timeserver=$build_dir/app/timeserver/durnhollow-timeserver
for program in "$built" "$timeserver"; do
    [[ -x $program ]] || { echo "$0: '$program' is not built" >&2; exit 2; }
done
source "$(dirname "${BASH_SOURCE[0]}")/bench_session.sh"
require_tools Xvfb dbus-run-session cmake
startup_runs=${STARTUP_RUNS:-15}

within_one_session_bus "$@"
open_bench_session installed

# The install writes its manifest into the build tree; the prefix is ours.
cmake --install "$build_dir" --prefix "$work/prefix" >"$work/install.log" 2>&1 || fail "cmake --install failed"
installed=$work/prefix/bin/durnhollow
[[ -x $installed ]] || fail "the install has no bin/durnhollow"

start_xvfb
start_timeserver 29000000

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/share XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime DISPLAY=$display
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

now_ns() { date +%s%N; }

# Wall time of one --first-frame-exit run of PROGRAM, in milliseconds.
first_frame_ms() {
    local program=$1 name=$2 started ended
    started=$(now_ns)
    "$program" --data-dir "$work/data" --time-endpoint "$endpoint" --log-level none --first-frame-exit \
        >>"$work/$name.log" 2>&1 </dev/null || fail "$name --first-frame-exit failed"
    ended=$(now_ns)
    echo $(((ended - started) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A warm-up of each: the store is made, the page cache and shader cache filled.
first_frame_ms "$built" built >/dev/null
first_frame_ms "$installed" installed >/dev/null

echo "measuring $startup_runs start-ups of each, by turns..." >&2
built_times=()
installed_times=()
for _ in $(seq "$startup_runs"); do
    built_times+=("$(first_frame_ms "$built" built)")
    installed_times+=("$(first_frame_ms "$installed" installed)")
done
built_ms=$(printf '%s\n' "${built_times[@]}" | median)
installed_ms=$(printf '%s\n' "${installed_times[@]}" | median)

awk -v b="$built_ms" -v i="$installed_ms" -v n="$startup_runs" 'BEGIN {
    ratio = i / b
    printf "%-34s %10s %12s %10s %9s\n", "", "build", "installed", "ratio", "target"
    printf "%-34s %7.0f ms %9.0f ms %9.2fx %9s  %s\n", "start-up to first frame (median)", b, i, ratio, "<= 1.05x",
        ratio <= 1.05 ? "met" : "MISSED"
    printf "(%d runs of each, by turns)\n", n
}'
