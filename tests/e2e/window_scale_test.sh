#!/usr/bin/env bash
# Larger text: every screen walked at 150 % (read from the settings file) and
# at 200 % (chosen on the settings screen, drawn at once), each screen's
# widget boxes checked and shot, and the panels over them (the keys' help,
# the away report, the reset's question); the language chooser of a new
# game at both.
#
# The layout's rule at every scale: no text is wider or taller than its box
# (by more than a canvas unit: half a pixel of the window drawn at 450x800),
# and no two shown widgets a player reads or works (buttons, fields, lists and
# widgets whose text is drawn) overlap by more than two canvas units (as the
# forecast's rows are laid out to touch), unless one holds the other whole
# (a caption on its plate, a child in its group, a panel's widgets on it).
# Usage: window_scale_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly settings_file=$work/config/durnhollow/settings.ini
readonly walk_minute=$((first_minute + 600))
readonly walk_limit=200
readonly away_minutes=$((7 * 60 + 12))

# Checks the shown screen's boxes by the rule above; WHERE names it. With
# TEXTS_ONLY, only that its texts fit: for a panel over the screen, whose
# widgets stand over the screen's by design.
check_layout() {
    local where=$1 texts_only=${2:-} faults
    read_boxes
    faults=$(awk -v where="$where" -v texts_only="$texts_only" '
        function inside(a, b) {
            return x[a] >= x[b] - 1 && y[a] >= y[b] - 1 && x[a] + w[a] <= x[b] + w[b] + 1 && y[a] + h[a] <= y[b] + h[b] + 1
        }
        NR == 1 { next }
        $7 != 1 { next }
        $9 != "-" && ($9 > $5 + 1 || $10 > $6 + 1) {
            printf "%s: the text of %s is %.1f x %.1f, its box %.1f x %.1f\n", where, $1, $9, $10, $5, $6
        }
        texts_only == "" && ($2 == "button" || $2 == "input" || $2 == "dropdown" || $9 != "-") {
            n++; name[n] = $1; x[n] = $3; y[n] = $4; w[n] = $5; h[n] = $6
        }
        END {
            for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) {
                across = (x[i] + w[i] < x[j] + w[j] ? x[i] + w[i] : x[j] + w[j]) - (x[i] > x[j] ? x[i] : x[j])
                down = (y[i] + h[i] < y[j] + h[j] ? y[i] + h[i] : y[j] + h[j]) - (y[i] > y[j] ? y[i] : y[j])
                if (across > 2 && down > 2 && !inside(i, j) && !inside(j, i))
                    printf "%s: %s and %s overlap\n", where, name[i], name[j]
            }
        }' "$boxes_file")
    [[ -z $faults ]] || fail "$faults"
    echo "layout of $where: every text fits, nothing overlaps"
}

# The type size of widget NAME's text on the last read_boxes.
text_size() {
    awk -v name="$1" '$1 == name { print $11 }' "$boxes_file"
}

# Opens a screen with the widget OPENER, checks and shoots it, and leaves it
# with BACK (more back buttons may follow, for a screen two steps away).
visit() {
    local scale=$1 opener=$2 shown=$3
    shift 3
    click_widget "$opener"
    check_layout "$shown at $scale %"
    [[ ${shown_screen,,} == "$shown" ]] || fail "$opener opened the screen $shown_screen, not $shown"
    snap "${shown}_$scale"
    for back in "$@"; do click_widget "$back"; done
}

# Every screen the map leads to, at SCALE.
walk() {
    local scale=$1
    check_layout "main at $scale %"
    snap "main_$scale"
    # The keys' help, a panel over the map.
    DISPLAY=$display xdotool key F1 || fail "xdotool could not press F1"
    sleep 1
    check_layout "the keys' help at $scale %" texts_only
    snap "keys_help_$scale"
    DISPLAY=$display xdotool key F1 || fail "xdotool could not press F1"
    sleep 1
    visit "$scale" economyforboot economy back
    visit "$scale" armyforboot army back
    visit "$scale" politicsforboot politics back
    visit "$scale" technologyforboot technology back
    visit "$scale" decisionsbutton decisions back
    visit "$scale" expeditionsbutton expeditions backtomain
    visit "$scale" policebutton police backtomain
    visit "$scale" shopbutton shop back
    visit "$scale" achievementsbutton achievements back
    visit "$scale" journalbutton journal
    # The report of the last time away, a panel over the journal.
    click_widget journallastaway
    check_layout "the away report at $scale %" texts_only
    snap "away_report_$scale"
    click_widget awayclose
    click_widget back
    visit "$scale" nextdue1 forecast back
    visit "$scale" fbbutton forwardbase
    visit "$scale" fbeconomybutton fbeconomy backbutton backbutton
    visit "$scale" settingsbutton settings
    visit "$scale" notificationsbutton notifications backbutton
    # The reset's question, shown over the settings.
    click_widget resetbutton
    check_layout "the reset's question at $scale %"
    snap "settings_reset_$scale"
    click_widget resetcancel
}

# A new game's language chooser at the scale the settings file holds.
check_language_chooser() {
    local scale=$1
    rm -f "$store"
    start_timeserver "$first_minute"
    start_game "lang-$scale.log" 30
    find_window
    check_layout "lang at $scale %"
    [[ $shown_screen == lang ]] || fail "a new game opened on $shown_screen, not the language chooser"
    snap "lang_$scale"
    close_game 30
    stop_timeserver
}

mkdir -p "${settings_file%/*}"
printf 'interface_scale = 150\n' >"$settings_file"
check_language_chooser 150

# A city in its second age (the forward base shows), with things due.
rm -f "$store"
prepare_city "$walk_minute" "set startepoch $((walk_minute - 2 * 1440 - 100))" "set ideologychosen 1" "set age 2" \
    "set farmsinupgrade 1" "set farmsinupgradetime $((walk_minute + 185))" \
    "set policeeast 1000" "set policeeastreturn $((walk_minute + 40))"
# Opened after a night away: the away report shows over the map first.
start_timeserver $((walk_minute + away_minutes))
start_game walk.log "$walk_limit"
find_window
check_layout "the away report at 150 %" texts_only
snap away_report_start_150
click_widget awayclose
walk 150
size_at_150=$(text_size discordbutton)
# The next scale, from the settings screen the walk ended on: drawn at once.
click_widget scalebutton "Text size 150%"
read_boxes
size_at_200=$(text_size discordbutton)
awk -v a="$size_at_150" -v b="$size_at_200" 'BEGIN { exit !(b > a) }' ||
    fail "the community chat button's type did not grow from $size_at_150 at 150 % (now $size_at_200)"
grep -q 'Fonts rasterised for the interface scale of 200%' "$game_log" ||
    fail "the fonts were not rasterised again for 200 %"
click_widget backbutton
walk 200
click_widget backbutton
close_game "$walk_limit"
stop_timeserver
grep -qx 'interface_scale = 200' "$settings_file" ||
    fail "the settings file does not keep the scale of 200: $(cat "$settings_file")"

check_language_chooser 200
grep -q 'interface scale' "$work/lang-200.log" && fail "a known scale was warned of"

# A scale the game has not: drawn at 100 %, with one warning.
printf 'interface_scale = 175\n' >"$settings_file"
start_timeserver "$walk_minute"
start_game unknown.log 30
find_window
[[ $(grep -c 'The interface scale "175" in the settings file is not one of' "$game_log") == 1 ]] ||
    fail "the unknown scale 175 was not warned of exactly once"
close_game 30
stop_timeserver

pass "every screen read at 150 % and at 200 % with no text out of its box and nothing overlapping;" \
    "the scale applied at once, kept in the settings file, and an unknown one fell back with a warning"
