# shellcheck shell=bash
# The start the window_screens_* scenarios share: a city past the tutorial,
# its game started and its map shot (city_after_tutorial), ready for clicks.
# The last passing minute left before the time server's first one fills the
# economy's figures. Source it with the scenario's arguments.

source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly tour_minute=$((first_minute + 530))
readonly tour_scouts=500 tour_prisms=120
readonly tour_limit=90
prepare_city $((tour_minute - 1)) "set prism $tour_prisms" "set stabilityextended 80" \
    "set scoutinglegion $tour_scouts" "set startepoch $((tour_minute - 1))"
start_timeserver "$tour_minute"
start_game tour-run.log "$tour_limit"
find_window
snap_screen city_after_tutorial "opening the game"
