#!/usr/bin/env bash
# A panel before the press: on the economy screen the costs the stores cannot
# pay are drawn in the warning colour, and an upgrade ordered by a click shows
# its bar and why its button now does nothing; the army screen's training
# rows show their costs, warned, and their time.
# Usage: window_panels_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly panel_minute=$((first_minute + 600))
readonly panel_limit=60
# Farms (paid in wood and steel) can be upgraded; camps and foundries, paid
# in food among others, cannot.
prepare_city $((panel_minute - 1)) "set food 100" "set wood 3000" "set steel 3000" "set foodfarms 1" \
    "set timbercamps 1" "set steelfoundries 1" "set startepoch $((panel_minute - 1))"
start_timeserver "$panel_minute"
start_game panels-run.log "$panel_limit"
click_canvas 360 640 "the map, once it shows" # waits for the window
snap_screen city "opening the game"

# How many pixels of a canvas box of the last screenshot are in the warning
# colour (a strong orange red).
warm_pixels() {
    convert "$shot" -crop "$(canvas_box "$1" "$2" "$3" "$4" "$shot")" +repage \
        -fx 'r > 0.75 && g > 0.25 && g < 0.55 && b < 0.4 ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:
}
expect_warm() {
    local what=$1 want=$2 count
    count=$(warm_pixels "$3" "$4" "$5" "$6")
    if [[ $want == warned ]]; then
        ((count > 20)) || fail "$what should be drawn in the warning colour ($count pixels of it)"
    else
        ((count < 5)) || fail "$what should not be drawn in the warning colour ($count pixels of it)"
    fi
}

click_canvas 91 1125 "the economy tab"
snap_screen economy_unaffordable "the economy tab"
expect_warm "the farms' wood cost (3000 held, 2000 asked)" plain 182 406 120 44
expect_warm "the timber camps' food cost (100 held)" warned 182 682 120 44
expect_warm "the foundries' food cost (100 held)" warned 182 958 120 44

click_canvas 593 455 "Upgrade on the farms' card"
snap_screen economy_upgrade_under_way "Upgrade on the farms' card"
expect_warm "why the farms' button does nothing now" warned 164 358 532 40
expect_warm "the timber camps' steel cost (1000 left)" warned 354 682 120 44

click_canvas 85 218 "Back"
click_canvas 270 1125 "the army tab"
snap_screen army_unaffordable "the army tab"
expect_warm "the military police's food cost (100 held)" warned 20 302 108 28
close_game "$panel_limit"

read_store farmsinupgrade
expect_key farmsinupgrade 1 "the farms' upgrade ordered by the click"
stop_timeserver

pass "the economy and army panels drew the costs the stores cannot pay in the warning colour," \
    "and the upgrade ordered showed why its button does nothing now"
