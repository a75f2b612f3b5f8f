#!/usr/bin/env bash
# The city played from the keyboard alone: 1 opens the economy, Tab rings
# the farms' upgrade and Enter starts it, Escape goes back; 4 opens the
# technology, whose page Right turns; F1 shows the keys' help over the map
# and Escape closes it. The ring is seen drawn around the widget it is on.
# Usage: window_keyboard_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_screens.sh" "$@"

readonly ring_colour='rgb(255,204,76)'

# Presses KEY (an xdotool key name) in the running game.
press_key() {
    find_window
    DISPLAY=$display xdotool key "$1" || fail "xdotool could not press $1"
    echo "pressed $1"
    sleep 0.7
}

expect_screen() {
    read_boxes
    [[ $shown_screen == "$1" ]] || fail "$2 should show the screen $1, not $shown_screen"
}

# The share of the focus ring's colour in a band of canvas units around
# widget NAME's left edge in the last screenshot.
ring_share() {
    widget_box "$1"
    local geometry
    geometry=$(canvas_box $((box_x - 12)) "$box_y" 12 "$box_h" "$shot")
    convert "$shot" -crop "$geometry" +repage -fuzz 18% -fill black +opaque "$ring_colour" \
        -fill white -opaque "$ring_colour" -format '%[fx:mean]' info:
}

press_key 1
expect_screen Economy "1 on the map"
press_key Tab
press_key Tab
snap_screen keyboard_economy_ring "Tab twice"
read_boxes
share=$(ring_share farmsupgrade)
awk -v s="$share" 'BEGIN { exit !(s > 0.05) }' || fail "no focus ring drawn around the farms' upgrade (share $share)"
share=$(ring_share campsupgrade)
awk -v s="$share" 'BEGIN { exit !(s < 0.01) }' || fail "a ring is drawn around the camps' upgrade too (share $share)"
press_key Return
press_key Escape
expect_screen "SampleScene 1" "Escape on the economy"

press_key 4
expect_screen technology "4 on the map"
snap_screen keyboard_technology "4 on the map"
press_key Right
snap_screen keyboard_technology_right "Right on the technology"
press_key Escape
expect_screen "SampleScene 1" "Escape on the technology"

press_key F1
snap_screen keyboard_help "F1 on the map"
read_boxes
widget_box keyshelptext
[[ $box_visible == 1 ]] || fail "F1 showed no keys' help"
press_key Escape
snap_screen keyboard_help_closed "Escape over the keys' help"
expect_screen "SampleScene 1" "Escape over the keys' help"
close_game "$tour_limit"
stop_timeserver

read_store farmsinupgrade
expect_key farmsinupgrade 1 "Enter on the farms' upgrade started it"
pass "the city played by keys: tabs by number, the ring, Enter, Escape, a page turned and the keys' help"
