#!/usr/bin/env bash
# The map during a battle on the middle ring, from a prepared store: the east
# wave of 420 titans attacked five minutes ago; no minute passes while the
# game runs. The lit wall and the battle marker show where they should.
# Usage: window_battle_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly battle_minute=$((first_minute + 500))
prepare_city "$battle_minute" \
    "set food 4200" "set wood 3100" "set steel 2800" "set prism 120" "set stabilityextended 80" \
    "sets wall middle" "set wallnorth 100" "set walleast 64" "set wallsouth 100" "set wallwest 92" \
    "set atwar 1" "set titancount 420" "set titanwhenattack $((battle_minute - 5))" "sets titanlocation East"
start_timeserver "$battle_minute"
shot=$work/battle.png
start_game battle-run.log 6 --screenshot "$shot" --screenshot-after 3
# And what the screen shows meanwhile, the marker throbbing.
find_window
sleep 1.5
shown=$work/battle-shown.png
DISPLAY=$display import -window "$game_window" "$shown" 2>>"$work/identify.log" ||
    fail "cannot capture the game window from the screen"
finish_game 6
check_screenshot "$shot" battle_middle_ring
# The middle wall is the lit one, and the battle burns at its east side: in
# what the game drew, and on the screen.
for shot in "$shot" "$shown"; do
    is_colour "the lit middle wall" 280 423 "r > 170 && g > 130 && b < 120"
    is_colour "the battle marker on the east of the middle wall" 513 690 "r > 200 && r - b > 50"
done
stop_timeserver

pass "the map showed a battle on the middle ring"
