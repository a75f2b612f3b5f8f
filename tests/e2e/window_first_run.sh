# shellcheck shell=bash
# A new game's first run, which the window_first_run_* parts share so that
# ctest runs them side by side: the new city opened from the language
# chooser, and the store that run leaves. Source it with the part's
# arguments: GAME DRIVER TIMESERVER.

source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly first_limit=60

# Starts the time server at the first minute and a new game, logging to LOG
# (the arguments after it are the game's), and chooses English: a new game
# asks for the language first, and the city opens once it is chosen. Sets
# city_opened to when it opened.
open_new_city() {
    local log=$1
    shift
    start_timeserver "$first_minute"
    echo "time server at $endpoint, starting at minute $first_minute"
    start_game "$log" "$first_limit" "$@"
    click_widget langeng "English on the language chooser"
    city_opened=$(awk -v now="$(date +%s.%N)" 'BEGIN { printf "%.3f\n", now - 1 }') # click_canvas waits a second
}

# The store a closed first run left: a new city at the minute served.
check_new_city_store() {
    [[ -s $store ]] || fail "the game left no store at $store"
    read_store food wood steel epochminutes lastepochminutes stabilityextended
    for key in food wood steel; do
        expect_key "$key" "$start_resources" "a new city starts with $start_resources"
    done
    expect_key epochminutes "$first_minute" "the minute the time server served"
}
