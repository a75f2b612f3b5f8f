#!/usr/bin/env bash
# A player who starts the game from a menu has no terminal: a settings file
# the game refuses must still reach them. With no display for the box and no
# desktop bus for a notification, the log keeps the message; the game exits 2
# at once, holding nothing up.
# Usage: startup_failure_test.sh PATH/TO/durnhollow
set -euo pipefail

game=${1:?usage: $0 PATH/TO/durnhollow}
[[ -x $game ]] || { echo "FAIL: $game is not an executable (was durnhollow built?)"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/durnhollow-startup-failure.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/durnhollow" "$work/state" "$work/data"
printf 'log_level = loud\n' >"$work/config/durnhollow/settings.ini"

status=0
env -i PATH="$PATH" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
    XDG_DATA_HOME="$work/data" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
    timeout 30 "$game" >"$work/out" 2>"$work/err" || status=$?

[[ $status -eq 2 ]] || { echo "FAIL: exit $status, not 2"; cat "$work/err"; exit 1; }
grep -q 'unknown log level' "$work/err" || { echo "FAIL: the terminal was not told"; cat "$work/err"; exit 1; }
log=$work/state/durnhollow/durnhollow.log
[[ -f $log ]] || { echo "FAIL: no log at $log"; exit 1; }
grep -q 'The game cannot start: .*unknown log level' "$log" || { echo "FAIL: the log lacks the message"; cat "$log"; exit 1; }
echo "ok: a refused settings file is in the log, on the terminal, and the game exits 2"
