#!/usr/bin/env bash
# The technology screen reached by a click from the map; its page turns by a
# drag to the left, then once more by the wheel, each page whole.
# Usage: window_screens_technology_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_screens.sh" "$@"

click_widget technologyforboot "the technology tab"
snap_screen technology "the technology tab"
# A page shows its two cards whole and nothing of its neighbours; the cover
# of a locked card (the right one on pages 2 and 3 of a new game) hides the
# state and the button under it.
check_technology_page() {
    local spread
    is_colour "the background at the left edge, clear of the page before" 3 600 "r < 28 && g < 28 && b < 30"
    is_colour "the background at the right edge, clear of the page after" 717 600 "r < 28 && g < 28 && b < 30"
    spread=$(convert "$shot" -crop "$(canvas_box 388 790 110 50 "$shot")" +repage -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s < 0.002) }' ||
        fail "on $1, the locked card's cover lets the text under it show through (spread $spread)"
}
drag_canvas 520 420 360 420 "the technology cards to the left"
snap_screen technology_dragged "a drag to the left"
check_technology_page technology_dragged
wheel_canvas 360 420 5 "the technology cards"
snap_screen technology_wheeled "a notch of the wheel"
check_technology_page technology_wheeled
click_widget back "Back"
snap_screen city_after_technology "Back"
close_game "$tour_limit"
stop_timeserver

pass "the technology screen opened by a click and turned its pages by a drag and the wheel"
