#!/usr/bin/env bash
# With the time server gone, the map shows the loading image ("Waiting for
# the time keeper...") and a click where the Economy tab sits does not get
# through it: the map stays.
# Usage: window_loading_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly city_minute=$((first_minute + 530))
prepare_city "$city_minute"
# A server started and stopped: its endpoint answers nothing.
start_timeserver "$city_minute"
stop_timeserver
readonly game_limit=30
start_game loading-run.log "$game_limit"
find_window
snap loading_image
read_boxes
main_screen=$shown_screen
widget_box loading
[[ $box_visible == 1 ]] || fail "the loading image should show while no time can be had"
widget_box economyforboot
[[ $box_reached == 0 ]] || fail "a click on the Economy tab should not reach it under the loading image"
read -r x y < <(box_centre)
click_canvas "$x" "$y" "where the Economy tab sits, under the loading image"
snap loading_image_clicked
read_boxes
[[ $shown_screen == "$main_screen" ]] || fail "a click on the loading image opened the screen $shown_screen"
widget_box loading
[[ $box_visible == 1 ]] || fail "the loading image went away after the click, with no time server"
close_game "$game_limit"

pass "the loading image refused a click where the Economy tab sits"
