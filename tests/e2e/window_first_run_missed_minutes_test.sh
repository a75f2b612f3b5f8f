#!/usr/bin/env bash
# A new city's first run, then a second run after the time server has moved
# on two hours: the second must have produced the missed minutes (see
# window_first_run.sh).
# Usage: window_first_run_missed_minutes_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_first_run.sh" "$@"

readonly missed_minutes=120

open_new_city first-run.log
close_game "$first_limit"
check_new_city_store
stop_timeserver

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

pass "a new city's second run, $missed_minutes minutes later, produced the missed minutes"
