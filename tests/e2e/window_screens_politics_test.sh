#!/usr/bin/env bash
# The politics screen reached by a click from the map: the Democracy card
# chosen, then the decisions screen opened and left.
# Usage: window_screens_politics_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_screens.sh" "$@"

click_widget politicsforboot "the politics tab"
snap_screen politics "the politics tab"
click_widget Democracy "the Democracy card"
snap_screen politics_democracy "the Democracy card"
click_widget decisions "Decisions"
snap_screen decisions "Decisions"
click_widget back "Back"
snap_screen city_after_decisions "Back"
close_game "$tour_limit"

read_store ideology ideologychosen
expect_key ideology '"Democracy"' "the Democracy card was clicked"
expect_key ideologychosen 1 "the Democracy card was clicked"
stop_timeserver

pass "the politics and decisions screens opened by clicks; the Democracy card chose the ideology"
