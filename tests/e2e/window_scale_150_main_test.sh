#!/usr/bin/env bash
# Larger text at 150 %, read from the settings file: the map, the keys' help,
# the tab bar's screens and the settings (see window_scale.sh for the rule).
# Usage: window_scale_150_main_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_scale.sh" "$@"

printf 'interface_scale = 150\n' >"$settings_file"
open_city 150
walk_map_and_tabs 150
walk_settings 150
click_widget backbutton
close_game "$walk_limit"
stop_timeserver

pass "the map, its tabs and the settings read at 150 % with no text out of its box and nothing overlapping"
