#!/usr/bin/env bash
# Larger text from the settings file at the start: a new game's language
# chooser at 150 % and at 200 % (no warning for a known scale), and a scale
# the game has not, drawn at 100 % with one warning (see window_scale.sh for
# the layout's rule).
# Usage: window_scale_starts_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_scale.sh" "$@"

printf 'interface_scale = 150\n' >"$settings_file"
check_language_chooser 150
printf 'interface_scale = 200\n' >"$settings_file"
check_language_chooser 200
grep -q 'interface scale' "$work/lang-200.log" && fail "a known scale was warned of"

# A scale the game has not: drawn at 100 %, with one warning.
printf 'interface_scale = 175\n' >"$settings_file"
start_timeserver "$walk_minute"
start_game unknown.log 30
find_window
[[ $(grep -c 'The interface scale "175" in the settings file is not one of' "$game_log") == 1 ]] ||
    fail "the unknown scale 175 was not warned of exactly once"
close_game 30
stop_timeserver

pass "the language chooser read at 150 % and 200 % with no text out of its box and nothing overlapping;" \
    "an unknown scale fell back with a warning"
