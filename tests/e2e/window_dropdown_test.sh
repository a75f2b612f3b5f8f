#!/usr/bin/env bash
# An open dropdown list is opaque: on the army screen the scouts' direction
# list, opened over the "Expedition reports" button, hides that button's
# caption and plate where it lies over them.
# Usage: window_dropdown_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly city_minute=$((first_minute + 530))
prepare_city "$city_minute" "set scoutinglegion 500"
start_timeserver "$city_minute"
readonly game_limit=40
start_game dropdown-run.log "$game_limit"
click_widget armyforboot "the army tab"
read_boxes
# Under the list, right of its option texts: the lower half of the caption
# row of the button the list drops over.
widget_box m_Dropdown
list_x0=$(awk -v x="$box_x" -v w="$box_w" 'BEGIN { printf "%d", x + w / 2 }')
list_x1=$(awk -v x="$box_x" -v w="$box_w" 'BEGIN { printf "%d", x + w - 10 }')
list_top=$(awk -v y="$box_y" -v h="$box_h" 'BEGIN { printf "%d", y + h }')
widget_box expeditionsbutton
under_y0=$(awk -v y="$box_y" -v h="$box_h" 'BEGIN { printf "%d", y + h / 2 }')
under_y1=$(awk -v y="$box_y" -v h="$box_h" 'BEGIN { printf "%d", y + h - 6 }')
((under_y0 > list_top)) || fail "the Expedition reports button no longer lies under the direction list"
region_spread() {
    convert "$shot" -crop "$(canvas_box "$list_x0" "$under_y0" $((list_x1 - list_x0)) $((under_y1 - under_y0)) "$shot")" \
        +repage -format '%[fx:standard_deviation]' info:
}
snap army_list_closed
closed=$(region_spread)
# The check has teeth: with the list closed the caption shows there.
awk -v s="$closed" 'BEGIN { exit !(s > 0.02) }' ||
    fail "with the list closed, the Expedition reports caption should show at the test's place (spread $closed)"
click_widget m_Dropdown "the scouts' direction list"
snap army_list_open
open=$(region_spread)
awk -v s="$open" 'BEGIN { exit !(s < 0.004) }' ||
    fail "the open direction list lets the caption under it show through (spread $open, $closed closed)"
close_game "$game_limit"
stop_timeserver

pass "the open direction list hides the caption under it (spread $open open, $closed closed)"
