#!/usr/bin/env bash
# Runs a test program on a private X display (Xvfb), for the window's parts
# that need a real display connection.
# Usage: on_display.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
work=$(mktemp -d)
xvfb_pid=
fail() {
    echo "FAIL: $*"
    [[ -s $work/xvfb.log ]] && tail -n 20 "$work/xvfb.log"
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/../../../tests/e2e/headless_session.sh"
cleanup() {
    local status=$?
    [[ -n $xvfb_pid ]] && stop_process "$xvfb_pid"
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
start_xvfb
DISPLAY=$display "$@"
