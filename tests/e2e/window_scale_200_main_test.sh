#!/usr/bin/env bash
# Larger text at 200 %, chosen on the settings screen of a game drawn at
# 150 %: drawn at once, kept in the settings file; then the map, the keys'
# help, the tab bar's screens and the settings at 200 % (see window_scale.sh
# for the rule).
# Usage: window_scale_200_main_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_scale.sh" "$@"

printf 'interface_scale = 150\n' >"$settings_file"
open_city 150
click_widget settingsbutton
read_boxes
size_at_150=$(text_size discordbutton)
click_widget scalebutton "Text size 150%"
read_boxes
size_at_200=$(text_size discordbutton)
awk -v a="$size_at_150" -v b="$size_at_200" 'BEGIN { exit !(b > a) }' ||
    fail "the community chat button's type did not grow from $size_at_150 at 150 % (now $size_at_200)"
grep -q 'Fonts rasterised for the interface scale of 200%' "$game_log" ||
    fail "the fonts were not rasterised again for 200 %"
click_widget backbutton
walk_map_and_tabs 200
walk_settings 200
click_widget backbutton
close_game "$walk_limit"
stop_timeserver
grep -qx 'interface_scale = 200' "$settings_file" ||
    fail "the settings file does not keep the scale of 200: $(cat "$settings_file")"

pass "200 % chosen on the settings screen applied at once and was kept; the map, its tabs and the" \
    "settings read at 200 % with no text out of its box and nothing overlapping"
