#!/usr/bin/env bash
# The settings screen, reached by a click on the map's settings button, in
# the middle of a battle: the first press on the reset only asks; asked
# twice, the reset wipes the game and keeps the prisms.
# Usage: window_settings_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly battle_minute=$((first_minute + 500))
prepare_city "$battle_minute" \
    "set food 4200" "set wood 3100" "set steel 2800" "set prism 120" "set stabilityextended 80" \
    "sets wall middle" "set wallnorth 100" "set walleast 64" "set wallsouth 100" "set wallwest 92" \
    "set atwar 1" "set titancount 420" "set titanwhenattack $((battle_minute - 5))" "sets titanlocation East"

# Each run is shot and closed once its clicks are done, however long a
# loaded machine takes over them.
readonly settings_limit=60

# --- The first press on the reset only asks.
start_timeserver "$battle_minute"
start_game settings-run.log "$settings_limit"
click_widget settingsbutton "the settings button"
click_widget resetbutton "Reset the game..."
snap settings_reset_asked
is_colour "the second, red reset button" 120 850 "r > 110 && g < 70 && b < 60"
close_game "$settings_limit"
read_store prism tutorialstep atwar
expect_key tutorialstep 999 "the reset was only asked for"

# --- Asked twice, the reset wipes the game in the middle of the battle.
start_game reset-run.log "$settings_limit"
click_widget settingsbutton "the settings button"
click_widget resetbutton "Reset the game..."
click_widget resetgamebutton "Reset the game"
close_game "$settings_limit"
read_store prism tutorialstep atwar food wall
expect_key prism 120 "prisms outlive a reset"
expect_key tutorialstep 0 "a new game starts the tutorial again"
expect_key atwar "(absent)" "a new game has no wave until the tutorial makes one"
expect_key food "$start_resources" "a new city starts with $start_resources"
stop_timeserver

pass "the settings' reset asked once only asked, asked twice started a new game"
