#!/usr/bin/env bash
# The real game window under Xvfb against the real time server on loopback:
# a first run makes a new city, with the tutorial's first message and its
# pointer at the economy tab; a second run after the server has moved on two
# hours must have produced the missed minutes. Then, on a prepared store: the
# map during a battle on the middle ring, and the settings screen reached and
# used by clicks (the reset asked twice wipes the game). Last, every screen
# reached by clicks from the map, with an expedition typed in and sent and a
# house advert played. The screenshots are kept in $DURNHOLLOW_E2E_SHOTS
# (default: e2e-screenshots in the working folder).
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
for tool in Xvfb dbus-run-session identify convert compare setsid xdotool; do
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
    game_log=$work/$log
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
game_log=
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

# The pointer's own screen position over canvas point X Y: "PX PY".
screen_point() {
    local geometry
    geometry=$(DISPLAY=$display xdotool getwindowgeometry --shell "$game_window") ||
        fail "cannot read the game window's place"
    awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }' <<<"$geometry" | {
        read -r wx wy w h
        read -r px py < <(canvas_to "$1" "$2" "$w" "$h")
        echo $((wx + px)) $((wy + py))
    }
}

# Moves the pointer by DX DY in STEPS relative steps, as a hand would. Warped
# pointers are not used: their motion does not reach a window that holds the
# button's grab, and the game would count a jump it never saw move as part of
# the press that follows.
glide() {
    local dx=$1 dy=$2 steps=$3 i
    for ((i = 1; i <= steps; i++)); do
        DISPLAY=$display xdotool mousemove_relative -- $((dx * i / steps - dx * (i - 1) / steps)) \
            $((dy * i / steps - dy * (i - 1) / steps)) || return 1
        sleep 0.03
    done
}

# Drags from canvas point X1 Y1 to X2 Y2 with the left button held.
drag_canvas() {
    local x1=$1 y1=$2 x2=$3 y2=$4 what=$5 sx sy ex ey px py
    read -r sx sy < <(screen_point "$x1" "$y1")
    read -r ex ey < <(screen_point "$x2" "$y2")
    read -r px py < <(DISPLAY=$display xdotool getmouselocation --shell |
        awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }')
    [[ $px =~ ^[0-9]+$ && $py =~ ^[0-9]+$ ]] || fail "cannot tell where the pointer is"
    glide $((sx - px)) $((sy - py)) 10 || fail "xdotool could not bring the pointer to $what"
    sleep 0.3 # the pointer's arrival is its own frame, not part of the drag
    DISPLAY=$display xdotool mousedown 1 || fail "xdotool could not start $what"
    sleep 0.2
    glide $((ex - sx)) $((ey - sy)) 10 || fail "xdotool could not carry on $what"
    DISPLAY=$display xdotool mouseup 1 || fail "xdotool could not end $what"
    echo "dragged $what"
    sleep 1
}

# Turns the wheel over canvas point X Y: button 4 is a notch up, 5 down.
wheel_canvas() {
    local x=$1 y=$2 button=$3 what=$4 sx sy
    read -r sx sy < <(screen_point "$x" "$y")
    DISPLAY=$display xdotool mousemove "$sx" "$sy" || fail "xdotool could not reach $what"
    sleep 0.3
    DISPLAY=$display xdotool click "$button" || fail "xdotool could not turn the wheel over $what"
    echo "turned the wheel over $what"
    sleep 1
}

# Types TEXT as keys into the field that has the focus.
type_text() {
    DISPLAY=$display xdotool type --delay 60 "$1" || fail "xdotool could not type $1"
    echo "typed $1"
    sleep 0.5
}

# Presses F12 in the running game, which saves the frame it shows; checks the
# picture and keeps it as NAME.png (and in $shot).
snap() {
    local name=$1 before count=0
    before=$(grep -c '^Screenshot saved to ' "$game_log" || true)
    DISPLAY=$display xdotool key F12 || fail "xdotool could not press F12 for the screenshot $name"
    for _ in $(seq 100); do
        count=$(grep -c '^Screenshot saved to ' "$game_log" || true)
        ((count > before)) && break
        kill -0 "$game_pid" 2>/dev/null || fail "the game quit before the screenshot $name"
        sleep 0.1
    done
    ((count > before)) || fail "F12 saved no screenshot $name within 10 s"
    shot=$(grep '^Screenshot saved to ' "$game_log" | tail -n 1)
    shot=${shot#Screenshot saved to }
    check_screenshot "$shot" "$name"
}

# Closes the running game as a window manager would (SIGTERM to the window's
# own process, which the game takes as a request to quit) and checks it
# ended cleanly. QUIT_AFTER is the limit the game was started with.
close_game() {
    local pid
    pid=$(DISPLAY=$display xdotool getwindowpid "$game_window") || fail "cannot tell the game window's process"
    [[ $(ps -o pgid= -p "$pid" | tr -d ' ') == "$game_pid" ]] ||
        fail "the game window's process $pid is not one of the game started here ($game_pid)"
    kill -TERM "$pid"
    finish_game "$1"
    game_window=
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

# Canvas box X Y W H of a screenshot as a crop geometry of its pixels.
canvas_box() {
    local w h x0 y0 x1 y1
    read -r w h < <(identify -format '%w %h\n' "$5" | head -n 1)
    read -r x0 y0 < <(canvas_to "$1" "$2" "$w" "$h")
    read -r x1 y1 < <(canvas_to $(($1 + $3)) $(($2 + $4)) "$w" "$h")
    echo "$((x1 - x0))x$((y1 - y0))+$x0+$y0"
}

# The colour at canvas point X Y of a screenshot, as "R G B" from 0 to 255.
canvas_colour() {
    local shot=$1 w h px py
    read -r w h < <(identify -format '%w %h\n' "$shot" | head -n 1)
    read -r px py < <(canvas_to "$2" "$3" "$w" "$h")
    convert "$shot" -crop "1x1+$px+$py" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]\n' info:
}

# Checks the colour at canvas point X Y of the last screenshot ($shot): TEST
# is an awk condition on r, g and b (0 to 255).
is_colour() {
    local what=$1 x=$2 y=$3 test=$4 r g b
    read -r r g b < <(canvas_colour "$shot" "$x" "$y")
    awk -v r="$r" -v g="$g" -v b="$b" "BEGIN { exit !($test) }" ||
        fail "$what should show at canvas ($x, $y) of the screenshot; the colour there is $r $g $b"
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
readonly first_limit=60
start_game first-run.log "$first_limit" --screenshot "$shot" --screenshot-after 5
new_city_shot=$shot
click_canvas 360 355 "English on the language chooser"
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
shot=$new_city_shot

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
is_colour "the second, red reset button" 120 850 "r > 110 && g < 70 && b < 60"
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

# --- Every screen, reached by clicks from the map of a city past the tutorial
# (prepared over the new game the reset made): a screenshot of each. On the
# army screen the scouts' fields are typed into and the expedition sent; the
# shop plays a house advert to its end. The last passing minute left before
# the time server's first one fills the economy's figures.
readonly tour_minute=$((battle_minute + 30))
readonly tour_scouts=500 sent_scouts=120 sent_km=12
prepare=(
    "set firstboot 1" "set firstbootwithinternet 1" "set tutorialstep 999" "set shownotif 1" "set day 3"
    "set prism 120" "set stabilityextended 80" "set scoutinglegion $tour_scouts" "sets lang eng"
    "set lastepochminutes $((tour_minute - 1))" "set epochminutes $((tour_minute - 1))"
    "set startepoch $((tour_minute - 1))"
)
printf '%s\n' "${prepare[@]}" | "$driver" --store "$store" >"$work/prepare.log" 2>&1 ||
    fail "durnhollow-driver could not prepare the store: $(cat "$work/prepare.log")"
start_timeserver "$tour_minute"
readonly tour_limit=150
start_game tour-run.log "$tour_limit"

# A screen's screenshot must not be the frame before it: the click that
# should have opened it did something.
last_snap=
snap_screen() {
    local previous=$last_snap differing
    snap "$1"
    last_snap=$shot
    [[ -n $previous ]] || return 0
    differing=$(compare -metric AE -fuzz 4% "$previous" "$shot" null: 2>&1 >/dev/null) || true
    [[ $differing =~ ^[0-9.e+]+$ ]] || fail "compare cannot tell the screenshots apart: $differing"
    awk -v d="$differing" 'BEGIN { exit !(d > 450 * 800 / 50) }' ||
        fail "the screenshot $1 shows the screen before it ($differing pixels differ): $2 did nothing"
}

click_canvas 360 640 "the map, once it shows" # waits for the window
snap_screen city_after_tutorial "opening the game"
click_canvas 91 1125 "the economy tab"
snap_screen economy "the economy tab"
click_canvas 85 218 "Back"
click_canvas 270 1125 "the army tab"
snap_screen army "the army tab"
# The expedition: north (the list's first), amount and distance typed in.
click_canvas 306 906 "the scouts' amount field"
type_text "$sent_scouts"
click_canvas 452 906 "the scouts' distance field"
type_text "$sent_km"
snap army_expedition_typed
click_canvas 614 906 "Send on expedition"
snap_screen army_expedition_sent "Send on expedition"
click_canvas 185 1004 "Expedition reports"
snap_screen expeditions "Expedition reports"
click_canvas 190 1062 "Back to the army"
click_canvas 535 1004 "Police duty"
snap_screen police "Police duty"
click_canvas 190 1036 "Back to the army"
click_canvas 85 218 "Back"
click_canvas 628 1125 "the technology tab"
snap_screen technology "the technology tab"
# A page shows its two cards whole and nothing of its neighbours; the cover
# of a locked card (the right one on pages 2 and 3 of a new game) hides the
# state and the button under it.
check_technology_page() {
    local spread
    is_colour "the background at the left edge, clear of the page before" 3 600 "r < 28 && g < 28 && b < 30"
    is_colour "the background at the right edge, clear of the page after" 717 600 "r < 28 && g < 28 && b < 30"
    spread=$(convert "$shot" -crop "$(canvas_box 388 790 110 50 "$shot")" +repage -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s < 0.002) }' ||
        fail "on $1, the locked card's cover lets the text under it show through (spread $spread)"
}
# The page turns by a drag to the left, then once more by the wheel.
drag_canvas 520 420 360 420 "the technology cards to the left"
snap_screen technology_dragged "a drag to the left"
check_technology_page technology_dragged
wheel_canvas 360 420 5 "the technology cards"
snap_screen technology_wheeled "a notch of the wheel"
check_technology_page technology_wheeled
click_canvas 85 218 "Back"
click_canvas 449 1125 "the politics tab"
snap_screen politics "the politics tab"
click_canvas 360 380 "the Democracy card"
snap_screen politics_democracy "the Democracy card"
click_canvas 360 960 "Decisions"
snap_screen decisions "Decisions"
click_canvas 85 50 "Back"
click_canvas 419 1224 "the shop button"
sleep 1 # the house adverts are ready a moment after the shop first opens
snap_screen shop "the shop button"
click_canvas 581 925 "Watch"
snap_screen house_advert "Watch"
is_colour "the advert's backdrop over the whole canvas" 20 1260 "r < 20 && g < 20 && b < 25"
sleep 4.5
snap house_advert_skippable
sleep 10.5 # to its end, which pays
snap_screen shop_after_advert "the advert's end"
click_canvas 360 1062 "Back"
click_canvas 538 1224 "the honours button"
snap_screen achievements "the honours button"
click_canvas 531 1118 "Back"
click_canvas 657 1224 "the settings button"
snap_screen settings "the settings button"
click_canvas 360 1110 "Back to the map"
snap_screen city_after_tour "Back to the map"
close_game "$tour_limit"

read_store scoutinglegion expedition expedition1 expedition1return epochminutes ideology ideologychosen prism
expect_key scoutinglegion $((tour_scouts - sent_scouts)) "$sent_scouts of $tour_scouts scouts left on the expedition"
expect_key expedition 1 "one expedition sent"
expect_key expedition1 1 "the first slot is out"
left_at=$((${stored[expedition1return]:-0} - sent_km * 10))
((left_at >= tour_minute && left_at <= ${stored[epochminutes]:-0})) ||
    fail "expedition1return should be $((sent_km * 10)) minutes after the departure's minute" \
        "(from $tour_minute to ${stored[epochminutes]:-?}), the store has ${stored[expedition1return]:-(missing)}"
expect_key ideology '"Democracy"' "the Democracy card was clicked"
expect_key ideologychosen 1 "the Democracy card was clicked"
expect_key prism 125 "120 and 5 for the advert watched to its end"
stop_timeserver

echo "PASS: the window showed the city, stored the served minute, produced the $missed_minutes missed minutes," \
    "showed a battle on the middle ring, the settings' reset asked twice started a new game, and every screen" \
    "opened by clicks; the expedition typed in and sent left the store as it should"
