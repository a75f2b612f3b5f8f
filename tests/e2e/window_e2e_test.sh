#!/usr/bin/env bash
# The real game window under Xvfb against the real time server on loopback:
# a first run makes a new city and a screenshot, a second run after the
# server has moved on two hours must have produced the missed minutes. Then,
# on a prepared store: the map during a battle on the middle ring, and the
# settings screen reached and used by clicks (the reset asked twice wipes the
# game). The screenshots are kept in $DURNHOLLOW_E2E_SHOTS (default:
# e2e-screenshots in the working folder).
# Usage: window_e2e_test.sh GAME DRIVER TIMESERVER
# Exit status 77 (skipped) when the game window was not built.
set -euo pipefail

game=${1:-}
driver=${2:-}
timeserver=${3:-}

if [[ -z $game || ! -x $game ]]; then
    echo "SKIP: the game window (durnhollow) was not built${game:+ at $game}"
    exit 77
fi
for program in "$driver" "$timeserver"; do
    [[ -n $program && -x $program ]] || { echo "FAIL: '$program' is not an executable: build durnhollow-driver and durnhollow-timeserver"; exit 1; }
done
for tool in Xvfb dbus-run-session identify convert setsid xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: '$tool' is needed for the window test and is not installed"; exit 1; }
done

readonly first_minute=29000000
readonly missed_minutes=120
readonly start_resources=5000

work=$(mktemp -d "${TMPDIR:-/tmp}/durnhollow-e2e.XXXXXX")
shots=${DURNHOLLOW_E2E_SHOTS:-$PWD/e2e-screenshots}
mkdir -p "$shots"
data_dir=$work/data
store=$data_dir/durnhollow.db
mkdir -p "$data_dir" "$work/home" "$work/config" "$work/share" "$work/cache" "$work/state" "$work/runtime"
chmod 700 "$work/runtime"

xvfb_pid=
server_pid=
game_pid=

source "$(dirname "${BASH_SOURCE[0]}")/headless_session.sh"

cleanup() {
    local status=$?
    [[ -n $game_pid ]] && stop_process "$game_pid" group
    [[ -n $server_pid ]] && stop_process "$server_pid"
    [[ -n $xvfb_pid ]] && stop_process "$xvfb_pid"
    if [[ $status -ne 0 && -n ${DURNHOLLOW_E2E_KEEP:-} ]]; then
        echo "kept the test folder for inspection: $work"
    else
        rm -rf "$work"
    fi
    exit "$status"
}
trap cleanup EXIT

show_logs() {
    for log in "$work"/*.log; do
        [[ -s $log ]] || continue
        echo "--- ${log##*/} (last 40 lines)"
        tail -n 40 "$log"
    done
}

fail() {
    echo "FAIL: $*"
    show_logs
    exit 1
}

start_xvfb
echo "Xvfb on display $display"

stop_timeserver() {
    kill -TERM "$server_pid"
    local status=0
    wait "$server_pid" || status=$?
    server_pid=
    [[ $status -eq 0 ]] || fail "durnhollow-timeserver exited with status $status on SIGTERM"
}

# Starts the game in the background (game_pid), to quit after QUIT_AFTER s.
start_game() {
    local log=$1 quit_after=$2
    shift 2
    env HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" \
        XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
        DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        setsid --wait dbus-run-session -- "$game" --data-dir "$data_dir" --time-endpoint "$endpoint" \
        --log-level info --quit-after "$quit_after" "$@" >"$work/$log" 2>&1 </dev/null &
    game_pid=$!
}

# Waits for the game started by start_game to quit by itself, cleanly.
finish_game() {
    local quit_after=$1
    local limit=$((quit_after + 60)) status=0
    for _ in $(seq $((limit * 10))); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        stop_process "$game_pid" group
        game_pid=
        fail "the game did not quit within $limit s of starting (--quit-after $quit_after)"
    fi
    wait "$game_pid" || status=$?
    game_pid=
    [[ $status -eq 0 ]] || fail "the game exited with status $status"
}

# Runs the game to its own --quit-after and checks it ended cleanly.
run_game() {
    start_game "$@"
    finish_game "$2"
}

# Clicks the running game's window at canvas point X Y (the 720x1280 layout),
# as a player's tap: the window shows the canvas letterboxed at its centre.
game_window=
click_canvas() {
    local x=$1 y=$2 what=$3 w h
    if [[ -z $game_window ]]; then
        for _ in $(seq 100); do
            game_window=$(DISPLAY=$display xdotool search --name '^Durnhollow$' 2>/dev/null | head -n 1) || true
            [[ -n $game_window ]] && break
            kill -0 "$game_pid" 2>/dev/null || fail "the game quit before its window showed"
            sleep 0.1
        done
        [[ -n $game_window ]] || fail "no game window appeared within 10 s"
        sleep 1.5 # its first frames
    fi
    read -r w h < <(DISPLAY=$display xdotool getwindowgeometry --shell "$game_window" |
        awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w, h }')
    [[ $w =~ ^[0-9]+$ && $h =~ ^[0-9]+$ ]] || fail "cannot read the game window's size"
    read -r x y < <(canvas_to "$x" "$y" "$w" "$h")
    DISPLAY=$display xdotool mousemove --window "$game_window" "$x" "$y" click 1 ||
        fail "xdotool could not click $what"
    echo "clicked $what"
    sleep 1
}

# Checks a screenshot is a PNG of a drawn frame, and keeps it as NAME.png.
check_screenshot() {
    local shot=$1 name=$2 format width height spread
    [[ -s $shot ]] || fail "no screenshot at $shot"
    read -r format width height < <(identify -format '%m %w %h\n' "$shot" 2>>"$work/identify.log" | head -n 1) ||
        fail "identify cannot read the screenshot $shot"
    [[ $format == PNG ]] || fail "the screenshot $name is $format, not a PNG"
    ((width >= 200 && height >= 200)) || fail "the screenshot $name is only ${width}x$height"
    spread=$(convert "$shot" -format '%[fx:standard_deviation]' info: 2>>"$work/identify.log") ||
        fail "convert cannot measure the screenshot $name"
    awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "the screenshot $name is a blank frame (standard deviation $spread)"
    cp "$shot" "$shots/$name.png"
    echo "screenshot $name: $format ${width}x$height, standard deviation $spread, kept as $shots/$name.png"
}

# Where canvas point X Y falls in a picture or window W x H that shows the
# canvas letterboxed at its centre: "PX PY".
canvas_to() {
    awk -v x="$1" -v y="$2" -v w="$3" -v h="$4" \
        'BEGIN { s = w / 720; if (h / 1280 < s) s = h / 1280; printf "%d %d\n", (w - 720 * s) / 2 + x * s, (h - 1280 * s) / 2 + y * s }'
}

# The colour at canvas point X Y of a screenshot, as "R G B" from 0 to 255.
canvas_colour() {
    local shot=$1 w h px py
    read -r w h < <(identify -format '%w %h\n' "$shot" | head -n 1)
    read -r px py < <(canvas_to "$2" "$3" "$w" "$h")
    convert "$shot" -crop "1x1+$px+$py" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]\n' info:
}

# Reads keys from the store with the headless driver into the array `stored`.
declare -A stored
read_store() {
    local output line
    output=$(printf 'get %s\n' "$*" | "$driver" --store "$store" 2>"$work/driver.log") ||
        fail "durnhollow-driver could not read the store $store"
    stored=()
    while IFS= read -r line; do
        [[ $line =~ ^([a-z0-9]+)\ =\ (.*)$ ]] && stored[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
    done <<<"$output"
    echo "store: $(tr '\n' ' ' <<<"$output")"
}

expect_key() {
    local key=$1 expected=$2 why=$3
    [[ ${stored[$key]:-(missing)} == "$expected" ]] ||
        fail "$key should be $expected ($why), the store has ${stored[$key]:-(missing)}"
}

# --- First run: a new city, a screenshot of it.
start_timeserver "$first_minute"
echo "time server at $endpoint, starting at minute $first_minute"
shot=$work/first.png
# A new game asks for the language first; the city opens once it is chosen.
start_game first-run.log 8 --screenshot "$shot" --screenshot-after 5
click_canvas 360 355 "English on the language chooser"
finish_game 8
game_window=

[[ -s $shot ]] || fail "no screenshot at $shot"
read -r format width height < <(identify -format '%m %w %h\n' "$shot" 2>>"$work/identify.log" | head -n 1) ||
    fail "identify cannot read the screenshot"
[[ $format == PNG ]] || fail "the screenshot is $format, not a PNG"
((width >= 200 && height >= 200)) || fail "the screenshot is only ${width}x$height"
spread=$(convert "$shot" -format '%[fx:standard_deviation]' info: 2>>"$work/identify.log") ||
    fail "convert cannot measure the screenshot"
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "the screenshot is a blank frame (standard deviation $spread)"
echo "screenshot: $format ${width}x$height, standard deviation $spread"
cp "$shot" "$shots/new_city.png"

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

# --- A battle on the middle ring, from a prepared store: the east wave of 420
# titans attacked five minutes ago; no minute passes while the game runs.
readonly battle_minute=$((first_minute + 500))
prepare=(
    "set firstboot 1" "set firstbootwithinternet 1" "set tutorialstep 999" "set shownotif 1" "set day 3"
    "set food 4200" "set wood 3100" "set steel 2800" "set prism 120" "set stabilityextended 80"
    "set lastepochminutes $battle_minute" "set epochminutes $battle_minute" "sets lang eng"
    "sets wall middle" "set wallnorth 100" "set walleast 64" "set wallsouth 100" "set wallwest 92"
    "set atwar 1" "set titancount 420" "set titanwhenattack $((battle_minute - 5))" "sets titanlocation East"
)
printf '%s\n' "${prepare[@]}" | "$driver" --store "$store" >"$work/prepare.log" 2>&1 ||
    fail "durnhollow-driver could not prepare the store: $(cat "$work/prepare.log")"
start_timeserver "$battle_minute"
shot=$work/battle.png
run_game battle-run.log 6 --screenshot "$shot" --screenshot-after 3
check_screenshot "$shot" battle_middle_ring
# The middle wall is the lit one, and the battle burns at its east side.
is_colour() {
    local what=$1 x=$2 y=$3 test=$4 r g b
    read -r r g b < <(canvas_colour "$shot" "$x" "$y")
    awk -v r="$r" -v g="$g" -v b="$b" "BEGIN { exit !($test) }" ||
        fail "$what should show at canvas ($x, $y) of the screenshot; the colour there is $r $g $b"
}
is_colour "the lit middle wall" 280 423 "r > 170 && g > 130 && b < 120"
is_colour "the battle marker on the east of the middle wall" 513 690 "r > 200 && r - b > 50"
stop_timeserver

# --- The settings screen, reached by a click on the map's settings button;
# the first press on the reset only asks.
start_timeserver "$battle_minute"
shot=$work/settings.png
start_game settings-run.log 9 --screenshot "$shot" --screenshot-after 6
click_canvas 657 1224 "the settings button"
click_canvas 360 635 "Reset the game..."
finish_game 9
game_window=
check_screenshot "$shot" settings_reset_asked
is_colour "the second, red reset button" 200 885 "r > 110 && g < 70 && b < 60"
read_store prism tutorialstep atwar
expect_key tutorialstep 999 "the reset was only asked for"

# --- Asked twice, the reset wipes the game in the middle of the battle.
start_game reset-run.log 8
click_canvas 657 1224 "the settings button"
click_canvas 360 635 "Reset the game..."
click_canvas 360 885 "Reset the game"
finish_game 8
game_window=
read_store prism tutorialstep atwar food wall
expect_key prism 120 "prisms outlive a reset"
expect_key tutorialstep 0 "a new game starts the tutorial again"
expect_key atwar "(absent)" "a new game has no wave until the tutorial makes one"
expect_key food "$start_resources" "a new city starts with $start_resources"
stop_timeserver

echo "PASS: the window showed the city, stored the served minute, produced the $missed_minutes missed minutes," \
    "showed a battle on the middle ring, and the settings' reset asked twice started a new game"
