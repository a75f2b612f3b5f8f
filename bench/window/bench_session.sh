# The window benchmarks' scratch session: a private home and runtime folder,
# the processes they start stopped at exit, and a failure that shows the
# logs. Source it, then call open_bench_session NAME.

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/headless_session.sh"

xvfb_pid=
server_pid=
window_pid=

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
