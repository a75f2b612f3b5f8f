# shellcheck shell=bash
# The window tests' common ground: one scenario a script, each run by ctest
# as a test of its own and in parallel with the others. Each gets its own
# Xvfb display (a free number), its own time server port (chosen by the
# server), its own data folder and home: nothing two scenarios share.
#
# A new scenario is one script and one line:
#   - tests/e2e/window_NAME_test.sh, starting with
#         source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"
#     then its steps (start_timeserver, prepare_store, start_game, click_widget,
#     snap, read_store, expect_key, ...) and a last `pass "what it showed"`;
#   - window_scenario(NAME) in tests/e2e/CMakeLists.txt.
# A scenario's readonly names must not be the helpers' locals (limit,
# minute, name, what, x, y...): bash refuses a local over a readonly.
# Its screenshots are kept in $DURNHOLLOW_E2E_SHOTS/NAME (default:
# e2e-screenshots/NAME in the working folder); DURNHOLLOW_E2E_KEEP=1 keeps a
# failed scenario's scratch folder.
#
# Sourced with the scenario's arguments: GAME DRIVER TIMESERVER. Exits 77
# (skipped) when the game window was not built.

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

scenario=$(basename "$0" .sh)
scenario=${scenario#window_}
scenario=${scenario%_test}

readonly start_resources=5000

work=$(mktemp -d "${TMPDIR:-/tmp}/durnhollow-e2e-$scenario.XXXXXX")
shots=${DURNHOLLOW_E2E_SHOTS:-$PWD/e2e-screenshots}/$scenario
mkdir -p "$shots"
data_dir=$work/data
store=$data_dir/durnhollow.db
boxes_file=$work/boxes.txt
mkdir -p "$data_dir" "$work/home" "$work/config" "$work/share" "$work/cache" "$work/state" "$work/runtime"
chmod 700 "$work/runtime"

xvfb_pid=
server_pid=
game_pid=
game_window=
game_log=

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
    echo "FAIL ($scenario): $*"
    show_logs
    exit 1
}

pass() {
    echo "PASS ($scenario): $*"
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

# Writes the store with the headless driver: one command a line (set KEY N,
# sets KEY TEXT). A store not there yet is a new game's.
prepare_store() {
    printf '%s\n' "$@" | "$driver" --store "$store" >"$work/prepare.log" 2>&1 ||
        fail "durnhollow-driver could not prepare the store: $(cat "$work/prepare.log")"
}

# Starts the game in the background (game_pid), to quit after QUIT_AFTER s
# (empty: it runs until closed, as a player's does, and remembers its window).
start_game() {
    local log=$1 quit_after=$2
    shift 2
    env HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" \
        XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
        DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        setsid --wait dbus-run-session -- "$game" --data-dir "$data_dir" --time-endpoint "$endpoint" \
        --log-level info ${quit_after:+--quit-after "$quit_after"} --widget-boxes "$boxes_file" "$@" >"$work/$log" 2>&1 </dev/null &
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
    game_window=
    [[ $status -eq 0 ]] || fail "the game exited with status $status"
}

# Runs the game to its own --quit-after and checks it ended cleanly.
run_game() {
    start_game "$@"
    finish_game "$2"
}

# Fails, with the game's exit status, if the game started by start_game has
# ended; WHAT is what it should have done first.
game_still_runs() {
    kill -0 "$game_pid" 2>/dev/null && return 0
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    fail "the game quit (exit status $status) before $1"
}

# Waits for the running game's window (game_window) and its first frames.
find_window() {
    [[ -n $game_window ]] && return 0
    local deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        game_window=$(DISPLAY=$display xdotool search --name '^Durnhollow$' 2>/dev/null | head -n 1) || true
        [[ -n $game_window ]] && break
        game_still_runs "its window showed"
        sleep 0.1
    done
    [[ -n $game_window ]] || fail "no game window appeared within 60 s"
    sleep 1.5 # its first frames
}

# Waits for the running game to log a line matching PATTERN (a grep
# pattern), however long a loaded machine takes, up to a minute; WHAT names
# it in failures.
await_line() {
    local pattern=$1 what=$2 deadline=$((SECONDS + 60))
    until grep -q "$pattern" "$game_log"; do
        game_still_runs "$what"
        ((SECONDS < deadline)) || fail "the game did not log $what within 60 s"
        sleep 0.1
    done
}

# Clicks the running game's window at canvas point X Y (the 720x1280 layout),
# as a player's tap: the window shows the canvas letterboxed at its centre.
click_canvas() {
    local x=$1 y=$2 what=$3 w h
    find_window
    read -r w h < <(DISPLAY=$display xdotool getwindowgeometry --shell "$game_window" |
        awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w, h }')
    [[ $w =~ ^[0-9]+$ && $h =~ ^[0-9]+$ ]] || fail "cannot read the game window's size"
    read -r x y < <(canvas_to "$x" "$y" "$w" "$h")
    DISPLAY=$display xdotool mousemove --window "$game_window" "$x" "$y" click 1 ||
        fail "xdotool could not click $what"
    echo "clicked $what"
    sleep 1
}

# Asks the running game (F10) where the shown screen's widgets stand: the
# answer is in $boxes_file ("NAME KIND X Y W H VISIBLE REACHED TEXT_W TEXT_H
# TEXT_SIZE" a line, in canvas units, the text's "- - -" when none is drawn),
# the screen's name in $shown_screen.
shown_screen=
# Presses KEY in the running game and waits up to 100 x PAUSE seconds for one
# more log line matching PATTERN (a grep pattern); WHAT names it in failures.
press_and_await() {
    local key=$1 pattern=$2 pause=$3 what=$4 before count=0
    find_window
    before=$(grep -c "$pattern" "$game_log" || true)
    DISPLAY=$display xdotool key "$key" || fail "xdotool could not press $key for $what"
    for _ in $(seq 100); do
        count=$(grep -c "$pattern" "$game_log" || true)
        ((count > before)) && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game quit before $what"
        sleep "$pause"
    done
    fail "$key gave no $what within $(awk -v p="$pause" 'BEGIN { print 100 * p }') s"
}

read_boxes() {
    press_and_await F10 'Widget boxes saved to ' 0.05 "the widget boxes"
    read -r _ shown_screen <"$boxes_file"
}

# Sets box_kind, box_x, box_y, box_w, box_h, box_visible and box_reached
# from the last read_boxes for widget NAME.
widget_box() {
    local line
    line=$(awk -v name="$1" '$1 == name' "$boxes_file")
    [[ -n $line ]] || fail "the screen $shown_screen has no widget $1"
    read -r _ box_kind box_x box_y box_w box_h box_visible box_reached _ <<<"$line"
}

# The centre of the last widget_box: "X Y" on the canvas.
box_centre() {
    awk -v x="$box_x" -v y="$box_y" -v w="$box_w" -v h="$box_h" 'BEGIN { printf "%d %d\n", x + w / 2, y + h / 2 }'
}

# Clicks widget NAME at its centre, as a player would, once the game says
# it is shown and that a click there reaches it. WHAT says what it is.
click_widget() {
    local name=$1 what=${2:-$1} x y
    read_boxes
    widget_box "$name"
    [[ $box_visible == 1 ]] || fail "$what ($name) is hidden on the screen $shown_screen"
    [[ $box_reached == 1 ]] ||
        fail "$what ($name) on the screen $shown_screen is covered: a click at its centre reaches something else"
    read -r x y < <(box_centre)
    click_canvas "$x" "$y" "$what ($name)"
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
    find_window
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
    find_window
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
    local name=$1
    press_and_await F12 '^Screenshot saved to ' 0.1 "the screenshot $name"
    shot=$(grep '^Screenshot saved to ' "$game_log" | tail -n 1)
    shot=${shot#Screenshot saved to }
    check_screenshot "$shot" "$name"
}

# A screen's screenshot must not be the frame before it: the click that
# should have opened it (WHAT) did something.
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

# Closes the running game as a window manager would (SIGTERM to the window's
# own process, which the game takes as a request to quit) and checks it
# ended cleanly. QUIT_AFTER is the limit the game was started with.
close_game() {
    local pid
    find_window
    pid=$(DISPLAY=$display xdotool getwindowpid "$game_window") || fail "cannot tell the game window's process"
    [[ $(ps -o pgid= -p "$pid" | tr -d ' ') == "$game_pid" ]] ||
        fail "the game window's process $pid is not one of the game started here ($game_pid)"
    kill -TERM "$pid"
    finish_game "$1"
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

# A city past the tutorial at MINUTE, with the keys given after it on top.
readonly first_minute=29000000
prepare_city() {
    local minute=$1
    shift
    prepare_store "set firstboot 1" "set firstbootwithinternet 1" "set tutorialstep 999" "set shownotif 1" \
        "set day 3" "sets lang eng" "set lastepochminutes $minute" "set epochminutes $minute" "$@"
}
