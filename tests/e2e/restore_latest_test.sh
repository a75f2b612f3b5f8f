#!/usr/bin/env bash
# A saved game damaged on disk: the window refuses it and keeps it as it is
# when it cannot ask (run unattended), and --restore-latest puts the backup
# the window made at its start in its place, the damaged file moved aside.
# Usage: restore_latest_test.sh PATH/TO/durnhollow
set -euo pipefail

game=${1:?usage: $0 PATH/TO/durnhollow}
[[ -x $game ]] || { echo "FAIL: $game is not an executable (was durnhollow built?)"; exit 1; }
command -v xvfb-run >/dev/null || { echo "skipped: no xvfb-run"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/durnhollow-restore.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/state" "$work/data"
play() {
    env -i PATH="$PATH" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
        XDG_DATA_HOME="$work/data" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
        timeout 60 xvfb-run -a -s "-screen 0 450x800x24" "$game" --time-endpoint http://127.0.0.1:9/ "$@"
}
store=$work/data/durnhollow/durnhollow.db

play --quit-after 1 >/dev/null 2>&1 || { echo "FAIL: the window did not run"; cat "$work/state/durnhollow/durnhollow.log"; exit 1; }
backups=("$work"/data/durnhollow/backups/durnhollow-*.db)
[[ -f ${backups[0]} ]] || { echo "FAIL: no backup was made at the start"; ls -R "$work/data"; exit 1; }

# The second page of the store, overwritten.
head -c 4096 /dev/zero | tr '\0' '\356' | dd of="$store" bs=4096 seek=1 conv=notrunc status=none
damaged=$(sha256sum <"$store")

status=0
play --first-frame-exit >"$work/out" 2>"$work/err" || status=$?
[[ $status -eq 1 ]] || { echo "FAIL: a damaged store started the game (exit $status)"; cat "$work/err"; exit 1; }
grep -q 'damaged.*The game was not restored' "$work/err" || { echo "FAIL: no word of the damage"; cat "$work/err"; exit 1; }
[[ $(sha256sum <"$store") == "$damaged" ]] || { echo "FAIL: the damaged store was changed"; exit 1; }

env -i PATH="$PATH" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
    XDG_DATA_HOME="$work/data" "$game" --restore-latest 2>"$work/err" || { echo "FAIL: --restore-latest failed"; cat "$work/err"; exit 1; }
aside=("$store".damaged-*)
[[ -f ${aside[0]} && $(sha256sum <"${aside[0]}") == "$damaged" ]] ||
    { echo "FAIL: the damaged store was not kept aside"; ls "$work/data/durnhollow"; exit 1; }
env -i PATH="$PATH" HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
    XDG_DATA_HOME="$work/data" "$game" --export - | grep -q '^durnhollow-save-1:' ||
    { echo "FAIL: the restored store cannot be read"; exit 1; }
echo "ok: a damaged store is refused untouched, then restored from the start's backup and kept aside"
