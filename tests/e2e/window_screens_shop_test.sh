#!/usr/bin/env bash
# The shop reached by a click from the map plays a house advert to its end,
# which pays five prisms.
# Usage: window_screens_shop_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_screens.sh" "$@"

click_widget shopbutton "the shop button"
sleep 1 # the house adverts are ready a moment after the shop first opens
snap_screen shop "the shop button"
click_widget advertbutton "Watch"
snap_screen house_advert "Watch"
is_colour "the advert's backdrop over the whole canvas" 20 1260 "r < 20 && g < 20 && b < 25"
sleep 4.5
snap house_advert_skippable
sleep 10.5 # to its end, which pays
snap_screen shop_after_advert "the advert's end"
click_widget back "Back"
snap_screen city_after_shop "Back"
close_game "$tour_limit"

read_store prism
expect_key prism $((tour_prisms + 5)) "$tour_prisms and 5 for the advert watched to its end"
stop_timeserver

pass "the shop opened by a click played a house advert to its end, which paid"
