#!/usr/bin/env bash
# A first run makes a new city, with the tutorial's first message and its
# pointer at the economy tab, and leaves the new city in the store (see
# window_first_run.sh).
# Usage: window_first_run_tutorial_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_first_run.sh" "$@"

shot=$work/first.png
open_new_city first-run.log --screenshot "$shot" --screenshot-after 5
new_city_shot=$shot
# Sleeps until SECONDS after the city opened.
sleep_until() {
    sleep "$(awk -v at="$1" -v since="$city_opened" -v now="$(date +%s.%N)" \
        'BEGIN { d = since + at - now; print (d > 0 ? d : 0) }')"
}
# The tutorial greets the new city three seconds after it opens, for five.
sleep_until 4.5
snap tutorial_welcome
is_colour "the tutorial's message panel" 100 880 "r < 45 && g < 45 && b < 45"
is_colour "the tutorial's message panel" 600 950 "r < 45 && g < 45 && b < 45"
bright=$(convert "$shot" -crop "$(canvas_box 64 880 592 70 "$shot")" +repage -format '%[fx:maxima]' info:)
awk -v m="$bright" 'BEGIN { exit !(m > 0.8) }' || fail "the tutorial's message panel shows no text (brightest $bright)"
# At 31 s it lights the economy tab, points at it and says so for three
# seconds: the pointer shows beside the message, not under it.
sleep_until 32
snap tutorial_economy_pointer
is_colour "the tutorial's pointer at the economy tab" 91 1010 "r > 220 && g > 180 && b < 190"
is_colour "the tutorial's message panel" 600 880 "r < 45 && g < 45 && b < 45"
close_game "$first_limit"
check_screenshot "$new_city_shot" new_city
check_new_city_store
stop_timeserver

pass "the window showed the new city and the tutorial, and stored the new city at the served minute"
