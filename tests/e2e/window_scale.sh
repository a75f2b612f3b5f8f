# shellcheck shell=bash
# Larger text: what the window_scale_* parts share. Each part walks some of
# the screens at 150 % or 200 % (or the new game's starts), checks each
# screen's widget boxes and shoots it, so that ctest runs the parts side by
# side; together they walk every screen at both scales, the panels over them
# (the keys' help, the away report, the reset's question) and a message on
# the screens that raise one.
#
# The layout's rule at every scale: no text is wider or taller than its box
# (by more than a canvas unit: half a pixel of the window drawn at 450x800),
# and no two shown widgets a player reads or works (buttons, fields, lists and
# widgets whose text is drawn) overlap by more than a canvas unit (the
# layout's rounding), unless one holds the other whole
# (a caption on its plate, a child in its group, a panel's widgets on it).
# Source it with the part's arguments: GAME DRIVER TIMESERVER.

source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"

readonly settings_file=$work/config/durnhollow/settings.ini
readonly walk_minute=$((first_minute + 600))
readonly walk_limit=200
readonly away_minutes=$((7 * 60 + 12))
mkdir -p "${settings_file%/*}"

# Checks the shown screen's boxes by the rule above; WHERE names it. With
# TEXTS_ONLY, only that its texts fit: for a panel over the screen, whose
# widgets are meant to stand over the screen's.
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
                if (across > 1 && down > 1 && !inside(i, j) && !inside(j, i))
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

# Presses widget NAME as click_widget does, without waiting after it; the
# game had logged pressed_at lines then.
pressed_at=0
press_widget() {
    local name=$1 x y w h
    read_boxes
    widget_box "$name"
    [[ $box_visible == 1 && $box_reached == 1 ]] || fail "$name on the screen $shown_screen is hidden or covered"
    read -r x y < <(box_centre)
    read -r w h < <(DISPLAY=$display xdotool getwindowgeometry --shell "$game_window" |
        awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w, h }')
    read -r x y < <(canvas_to "$x" "$y" "$w" "$h")
    pressed_at=$(wc -l <"$game_log")
    DISPLAY=$display xdotool mousemove --window "$game_window" "$x" "$y" click 1 || fail "xdotool could not press $name"
}

# Whether a screen with the clock, shown since log line FROM, has had its
# first tick, which writes its minute in place of "loading...": the tick logs
# the clock's time a second after the one its start logged (the screen left
# may have logged a last one just before).
clock_ticked() {
    awk -v from="$1" 'NR > from && /OnCoroutine: / { if (first == "") first = $NF; else if ($NF >= first + 0.9) ok = 1 }
        END { exit !ok }' "$game_log"
}

# Waits for the screen a press of PRESSED (after log line FROM) led to, drawn:
# the screen NAME (in lower case) with "is", any screen but NAME with "not".
# A screen is drawn once no loading cover shows, its clock (if it has one)
# has ticked, and two reads of its boxes in a row agree, its texts measured
# on a frame of its own; a minute is the limit, however loaded the machine.
await_drawn() {
    local relation=$1 name=$2 pressed=$3 from=$4 previous=$work/boxes.before deadline=$((SECONDS + 60))
    rm -f "$previous"
    while ((SECONDS < deadline)); do
        read_boxes
        if awk '$1 == "loading" && $7 == 1 { found = 1 } END { exit !found }' "$boxes_file"; then
            rm -f "$previous"
        elif [[ $relation == is && ${shown_screen,,} == "$name" || $relation == not && $shown_screen != "$name" ]]; then
            if [[ $relation == is ]] && awk '$1 == "Date" { found = 1 } END { exit !found }' "$boxes_file" &&
                ! clock_ticked "$from"; then
                rm -f "$previous"
                sleep 0.1
                continue
            fi
            cmp -s "$boxes_file" "$previous" && return 0
            cp "$boxes_file" "$previous"
        else
            rm -f "$previous"
        fi
    done
    if [[ $relation == is ]]; then
        fail "$pressed led to the screen $shown_screen, not $name (or it kept loading, or its boxes never held still)"
    fi
    fail "$pressed left the screen $name showing for a minute"
}

# Opens a screen with the widget OPENER, checks and shoots it once it is
# drawn, and leaves it with BACK (more back buttons may follow, for a screen
# two steps away), each time waiting for the next screen to be drawn.
visit() {
    local scale=$1 opener=$2 shown=$3 back left
    shift 3
    press_widget "$opener"
    await_drawn is "$shown" "$opener" "$pressed_at"
    check_layout "$shown at $scale %"
    snap "${shown}_$scale"
    for back in "$@"; do
        left=$shown_screen
        press_widget "$back"
        await_drawn not "$left" "$back" "$pressed_at"
    done
}

# Presses BUTTON on the shown screen, which raises a message over it (WHAT),
# and checks the message's text fits its box while it is up. A message shows
# for a second or a few: the press is made again if it was gone before the
# boxes were read.
check_toast() {
    local scale=$1 button=$2 what=$3
    find_window
    for _ in 1 2 3; do
        press_widget "$button"
        sleep 0.4 # the message slides up in a quarter of a second
        read_boxes
        if awk '$1 == "toastText" && $7 == 1 && $4 < 1280 && $9 != "-" { up = 1 } END { exit !up }' "$boxes_file"; then
            check_layout "$what at $scale %" texts_only
            snap "toast_${shown_screen,,}_$scale"
            return 0
        fi
    done
    fail "$button raised no message on the screen $shown_screen (three presses)"
}

# A city in its second age (the forward base shows), with things due, opened
# at the scale the settings file holds after a night away: the away report
# shows over the map first, and is checked and closed.
open_city() {
    local scale=$1
    rm -f "$store"
    prepare_city "$walk_minute" "set startepoch $((walk_minute - 2 * 1440 - 100))" "set ideologychosen 1" "set age 2" \
        "set farmsinupgrade 1" "set farmsinupgradetime $((walk_minute + 185))" \
        "set policeeast 1000" "set policeeastreturn $((walk_minute + 40))"
    start_timeserver $((walk_minute + away_minutes))
    start_game walk.log "$walk_limit"
    find_window
    check_layout "the away report at $scale %" texts_only
    snap "away_report_start_$scale"
    click_widget awayclose
}

# The map, the keys' help over it, and the screens of its tab bar.
walk_map_and_tabs() {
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
}

# The screens the map's buttons lead to, from the expeditions to the forward
# base; the police send a squad, whose message is checked.
walk_reports_to_forward_base() {
    local scale=$1
    visit "$scale" expeditionsbutton expeditions backtomain
    visit "$scale" policebutton police
    click_widget policeamountbox "the police's amount field"
    type_text 10
    check_toast "$scale" sendpolice "the police sent's message"
    click_widget backtomain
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
}

# The settings, the notifications and the reset's question; the walk ends on
# the settings screen. A volume that cannot be saved (the settings file is a
# folder for the while) raises the longest message a player meets there.
walk_settings() {
    local scale=$1
    visit "$scale" settingsbutton settings
    visit "$scale" notificationsbutton notifications backbutton
    # The reset's question, shown over the settings.
    click_widget resetbutton
    check_layout "the reset's question at $scale %"
    snap "settings_reset_$scale"
    click_widget resetcancel
    mv "$settings_file" "$work/settings.kept"
    mkdir "$settings_file"
    check_toast "$scale" musicmute "the volume not saved's message"
    rmdir "$settings_file"
    mv "$work/settings.kept" "$settings_file"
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
