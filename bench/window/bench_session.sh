# The window benchmarks' scratch session: a private home and runtime folder,
# the processes they start stopped at exit, and a failure that shows the
# logs. Source it, check what the benchmark needs (require_programs,
# require_tools), call within_one_session_bus "$@", then open_bench_session NAME.

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/headless_session.sh"

xvfb_pid=
server_pid=
window_pid=

require_programs() {
    local program
    for program; do
        [[ -x $program ]] || { echo "$0: '$program' is not an executable" >&2; exit 2; }
    done
}

require_tools() {
    local tool
    for tool; do
        command -v "$tool" >/dev/null || { echo "$0: '$tool' is needed and is not installed" >&2; exit 1; }
    done
}

# Runs the benchmark again inside one session bus for the whole measurement,
# so that starting a bus per run is counted against neither program. Given
# the script's arguments; returns only inside that bus.
within_one_session_bus() {
    [[ -n ${DURNHOLLOW_COMPARE_IN_SESSION:-} ]] && return 0
    export DURNHOLLOW_COMPARE_IN_SESSION=1
    exec dbus-run-session -- bash "$0" "$@"
}

open_bench_session() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/durnhollow-$1.XXXXXX")
    mkdir -p "$work/home" "$work/config" "$work/share" "$work/cache" "$work/runtime" "$work/data"
    chmod 700 "$work/runtime"
    trap close_bench_session EXIT
}

close_bench_session() {
    local status=$?
    [[ -n $window_pid ]] && stop_process "$window_pid"
    [[ -n $server_pid ]] && stop_process "$server_pid"
    [[ -n $xvfb_pid ]] && stop_process "$xvfb_pid"
    rm -rf "$work"
    exit "$status"
}

fail() {
    echo "$0: $*" >&2
    for log in "$work"/*.log; do
        [[ -s $log ]] && { echo "--- ${log##*/}" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}
