#!/usr/bin/env bash
# The honours, settings and notifications screens reached by clicks from the map, and left
# back to the map.
# Usage: window_screens_settings_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_screens.sh" "$@"

click_widget achievementsbutton "the honours button"
snap_screen achievements "the honours button"
click_widget back "Back"
click_widget settingsbutton "the settings button"
snap_screen settings "the settings button"
click_widget notificationsbutton "the notifications button"
snap_screen notifications "the notifications button"
click_widget backbutton "Back to the settings"
click_widget backbutton "Back to the map"
snap_screen city_after_tour "Back to the map"
close_game "$tour_limit"
stop_timeserver

pass "the honours and settings screens opened by clicks and went back to the map"
