#!/usr/bin/env bash
# What comes next, in the window: a city with an upgrade, police on duty and
# guards on their way shows the next three under the resource bar; a click on
# the first opens "What's next", whose Back returns to the map.
# Usage: window_forecast_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly forecast_minute=$((first_minute + 600))
readonly forecast_limit=40
prepare_city "$forecast_minute" "set startepoch $((forecast_minute - 2 * 1440 - 100))" "set ideologychosen 1" \
    "set farmsinupgrade 1" "set farmsinupgradetime $((forecast_minute + 185))" \
    "set policeeast 1000" "set policeeastreturn $((forecast_minute + 40))" \
    "sets northmove 500" "sets northmovetime $((forecast_minute + 30))"
start_timeserver "$forecast_minute"
start_game forecast-run.log "$forecast_limit"
click_canvas 600 640 "the map, once it shows" # waits for the window
snap_screen city_next_due "opening the game"
# The three lines' dark plates stand on the map's top left, clear of the
# north titan's place.
is_colour "the first line's plate" 300 204 "r < 60 && g < 60 && b < 60"
click_canvas 160 204 "the first due line"
snap_screen forecast "the first due line"
is_colour "the Back button's plate" 220 1220 "r > g && g > b && r > 50"
click_canvas 360 1220 "Back"
snap_screen city_after_forecast "Back"
close_game "$forecast_limit"
stop_timeserver

pass "the map showed what is due next and its line opened the forecast, whose Back returned"
