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
# One run of the battle, as NAME: the game's own screenshot of what it drew,
# and the window captured from the screen once it has (the battle is drawn
# then, however slow the start), the marker throbbing. The middle wall is the
# lit one, and the battle burns at its east side, in both.
readonly battle_limit=30
watch_battle() {
    local name=$1 drawn=$work/$1.png shown=$work/$1-shown.png
    start_game "$name-run.log" "$battle_limit" --screenshot "$drawn" --screenshot-after 3
    find_window
    await_line "Screenshot saved to $drawn\$" "its own screenshot $name"
    DISPLAY=$display import -window "$game_window" "$shown" 2>>"$work/identify.log" ||
        fail "cannot capture the game window from the screen"
    close_game "$battle_limit"
    check_screenshot "$drawn" "$name"
    for shot in "$drawn" "$shown"; do
        is_colour "the lit middle wall" 280 423 "r > 170 && g > 130 && b < 120"
        is_colour "the battle marker on the east of the middle wall" 513 690 "r > 200 && r - b > 50"
    done
}
watch_battle battle_middle_ring
# Through EGL, which shows no part of a frame alone: the window keeps its
# last frame in a layer of its own.
SDL_VIDEO_X11_FORCE_EGL=1 watch_battle battle_middle_ring_egl
grep -q 'only what changes is drawn again$' "$game_log" || fail "the run through EGL should have kept its frame in a layer"
stop_timeserver

pass "the map showed a battle on the middle ring"
