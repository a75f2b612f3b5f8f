#!/usr/bin/env bash
# The economy and army screens reached by clicks from the map; on the army
# screen the scouts' fields are typed into and the expedition sent, then the
# reports and the police screens opened and left.
# Usage: window_screens_army_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_screens.sh" "$@"

readonly sent_scouts=120 sent_km=12
click_widget economyforboot "the economy tab"
snap_screen economy "the economy tab"
click_widget back "Back"
click_widget armyforboot "the army tab"
snap_screen army "the army tab"
# The expedition: north (the list's first), amount and distance typed in.
click_widget scoutinglegionamount "the scouts' amount field"
type_text "$sent_scouts"
click_widget scoutinglegiondistance "the scouts' distance field"
type_text "$sent_km"
snap army_expedition_typed
click_widget sendexpedition "Send on expedition"
snap_screen army_expedition_sent "Send on expedition"
click_widget expeditionsbutton "Expedition reports"
snap_screen expeditions "Expedition reports"
click_widget backtoarmy "Back to the army"
click_widget policebutton "Police duty"
snap_screen police "Police duty"
click_widget back "Back to the army"
click_widget back "Back"
snap_screen city_after_army "Back"
close_game "$tour_limit"

read_store scoutinglegion expedition expedition1 expedition1return epochminutes
expect_key scoutinglegion $((tour_scouts - sent_scouts)) "$sent_scouts of $tour_scouts scouts left on the expedition"
expect_key expedition 1 "one expedition sent"
expect_key expedition1 1 "the first slot is out"
left_at=$((${stored[expedition1return]:-0} - sent_km * 10))
((left_at >= tour_minute && left_at <= ${stored[epochminutes]:-0})) ||
    fail "expedition1return should be $((sent_km * 10)) minutes after the departure's minute" \
        "(from $tour_minute to ${stored[epochminutes]:-?}), the store has ${stored[expedition1return]:-(missing)}"
stop_timeserver

pass "the economy, army, reports and police screens opened by clicks; the expedition typed in and sent" \
    "left the store as it should"
