#!/usr/bin/env bash
# A first run makes a new city, with the tutorial's first message and its
# pointer at the economy tab; a second run after the server has moved on two
# hours must have produced the missed minutes.
# Usage: window_first_run_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly missed_minutes=120

# --- First run: a new city, a screenshot of it.
start_timeserver "$first_minute"
echo "time server at $endpoint, starting at minute $first_minute"
shot=$work/first.png
# A new game asks for the language first; the city opens once it is chosen.
readonly first_limit=60
start_game first-run.log "$first_limit" --screenshot "$shot" --screenshot-after 5
new_city_shot=$shot
click_widget langeng "English on the language chooser"
city_opened=$(awk -v now="$(date +%s.%N)" 'BEGIN { printf "%.3f\n", now - 1 }') # click_canvas waits a second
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

[[ -s $store ]] || fail "the game left no store at $store"
read_store food wood steel epochminutes lastepochminutes stabilityextended
for key in food wood steel; do
    expect_key "$key" "$start_resources" "a new city starts with $start_resources"
done
expect_key epochminutes "$first_minute" "the minute the time server served"
stop_timeserver

# --- Second run, two hours later: the missed minutes are produced.
start_timeserver $((first_minute + missed_minutes))
echo "time server at $endpoint, moved on by $missed_minutes minutes"
run_game second-run.log 6
read_store food wood steel foodfarms timbercamps steelfoundries epochminutes lastepochminutes stabilityextended
expect_key epochminutes $((first_minute + missed_minutes)) "the minute the restarted time server served"
# Production per minute at full stability on the outer ring is level + 9.
expect_key stabilityextended 100 "stability 100 with 1000 police"
for pair in food:foodfarms wood:timbercamps steel:steelfoundries; do
    resource=${pair%%:*} building=${pair##*:}
    level=${stored[$building]:-}
    [[ $level =~ ^[0-9]+$ ]] || fail "$building should be a building level, the store has '${level:-(missing)}'"
    expect_key "$resource" $((start_resources + missed_minutes * (level + 9))) \
        "$start_resources plus $missed_minutes minutes of $((level + 9)) from $building level $level"
done
stop_timeserver

pass "the window showed the new city and the tutorial, stored the served minute and produced the" \
    "$missed_minutes missed minutes"
