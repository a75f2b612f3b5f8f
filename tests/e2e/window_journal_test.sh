#!/usr/bin/env bash
# A night away, from a prepared store: the farms' upgrade finished and a wave
# from the north was fought while the game was closed. On opening, the away
# report stands over the map; closed, it leaves the map as it was. The
# Journal button opens the journal by day, the last away report is there
# again, and Back returns to the map.
# Usage: window_journal_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly away_minutes=$((7 * 60 + 12))
readonly closed_minute=$((first_minute + 100))
readonly open_minute=$((closed_minute + away_minutes))
readonly journal_limit=90
prepare_city "$closed_minute" "set startepoch $closed_minute" "set prism 120" "set stabilityextended 80" \
    "set farmsinupgrade 1" "set farmsinupgradetime $((closed_minute + 60))" \
    "set atwar 1" "set titancount 2000" "set titanwhenattack $((closed_minute + 200))" "sets titanlocation North" \
    "set stationaryguardnorth 5000"
start_timeserver "$open_minute"
start_game journal-run.log "$journal_limit"
find_window
snap_screen away_report "opening the game after a night away"
# The report's plate stands where the map would show.
is_colour "the away report's plate over the map" 360 600 "r < 40 && g < 40 && b < 40"
click_widget awayclose "Close"
snap_screen city_after_away_report "Close"
click_widget journalbutton "the Journal button"
snap_screen journal "the Journal button"
click_widget journallastaway "Last time away"
snap_screen journal_away_report "Last time away"
click_widget awayclose "Close"
click_widget back "Back"
snap_screen city_after_journal "Back"
close_game "$journal_limit"
stop_timeserver

pass "the away report showed on opening, and the journal and its away report were reached by clicks"
