#!/usr/bin/env bash
# The map of a city back on its inner ring, the south wall under attack: the
# "Age up" button stands clear of every wall label, battle and titan marker
# (by the boxes the game gives), so its caption can be read.
# Usage: window_inner_ring_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly battle_minute=$((first_minute + 500))
prepare_city "$battle_minute" \
    "set food 4200" "set wood 3100" "set steel 2800" "set prism 120" "set stabilityextended 80" \
    "sets wall inner" "set wallnorth 100" "set walleast 100" "set wallsouth 64" "set wallwest 92" \
    "set atwar 1" "set titancount 420" "set titanwhenattack $((battle_minute - 5))" "sets titanlocation South"
start_timeserver "$battle_minute"
readonly game_limit=30
start_game inner-run.log "$game_limit"
find_window
snap inner_ring_age_up
read_boxes
widget_box southexplosion
[[ $box_visible == 1 ]] || fail "the south battle marker should be shown: the test's battle did not start"
widget_box ageupbutton
[[ $box_visible == 1 && $box_reached == 1 ]] || fail "the Age up button should be shown and pressable on the inner ring"
# Everything drawn over the map that says or marks something: labels,
# battle markers, the wall labels' plates and the titans. Boxes that only
# touch (within a canvas unit, the layout's rounding) do not overlap.
overlapping=$(awk -v x="$box_x" -v y="$box_y" -v w="$box_w" -v h="$box_h" '
    NR > 1 && $7 == 1 && ($2 == "label" || $2 == "sprite" || ($2 == "image" && $1 ~ /(plate|^titan)/)) &&
        $3 < x + w - 1 && x < $3 + $5 - 1 && $4 < y + h - 1 && y < $4 + $6 - 1 { print $1 }' "$boxes_file" | tr '\n' ' ')
[[ -z $overlapping ]] || fail "on the inner ring the Age up button is covered by: $overlapping"
close_game "$game_limit"
stop_timeserver

pass "on the inner ring, with a battle at the south wall, the Age up button stands clear of every label and marker"
