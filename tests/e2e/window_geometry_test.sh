#!/usr/bin/env bash
# The window remembers where it was across starts, under a window manager
# that frames it as a desktop does: moved and resized, then closed, it opens
# exactly there again (not lower by its title bar); closed in full screen
# (F11), it opens in full screen and F11 brings back its windowed size and
# place. A settings file with a window bigger than every display opens at the
# default size with one warning. The game runs without --quit-after here, as
# a player starts it: a timed run leaves the remembered window alone.
# Usage: window_geometry_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh" "$@"
for tool in openbox xwininfo; do
    command -v "$tool" >/dev/null || fail "'$tool' is needed for the window geometry test and is not installed"
done

readonly geometry_minute=$((first_minute + 700))
# Past any run here: the test closes the game, as a window manager would.
readonly geometry_limit=120
readonly settings_file=$work/config/durnhollow/settings.ini

prepare_city "$geometry_minute"
start_timeserver "$geometry_minute"
# It ends with the display, should the test stop early.
DISPLAY=$display openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# It manages the display once it has named its check window on the root.
wm_deadline=$((SECONDS + 60))
until DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox did not start on the test display"
    ((SECONDS < wm_deadline)) || fail "openbox did not manage the test display within 60 s"
    sleep 0.1
done

# The running window's inside on the display, "W H X Y", and where its frame
# stands, "X,Y" (the window manager's title bar and border around it).
window_now() {
    DISPLAY=$display xwininfo -id "$game_window" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /Width/ { w = $2 } /Height/ { h = $2 }
        END { printf "%d %d %d %d\n", w, h, x, y }'
}
frame_now() {
    DISPLAY=$display xwininfo -id "$game_window" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /Relative upper-left X/ { rx = $2 } /Relative upper-left Y/ { ry = $2 }
        END { printf "%d,%d\n", x - rx, y - ry }'
}
expect_window() {
    local want=$1 why=$2 now
    now=$(window_now)
    [[ $now == "$want" ]] || fail "the window should stand at $want (W H X Y: $why), it stands at $now"
    echo "window at $now: $why"
}
expect_size() {
    local want=$1 why=$2 now
    read -r -a now < <(window_now)
    [[ "${now[0]} ${now[1]}" == "$want" ]] || fail "the window should be $want ($why), it is ${now[0]} ${now[1]}"
    echo "window of $want: $why"
}
# The value of KEY in the settings file.
setting() {
    [[ -f $settings_file ]] || fail "there is no settings file at $settings_file"
    awk -F= -v key="$1" '{ k = $1; gsub(/ /, "", k) } k == key { v = $2; gsub(/^ +| +$/, "", v); print v }' \
        "$settings_file"
}
expect_setting() {
    local key=$1 want=$2 why=$3 have
    have=$(setting "$key")
    [[ $have == "$want" ]] || fail "the settings file should keep $key = $want ($why), it has '$have'"
}
start_attended() {
    start_game "$1" ""
    find_window
}
press_f11() {
    DISPLAY=$display xdotool key --window "$game_window" F11 || fail "xdotool could not press F11"
    sleep 1
}

# --- First start: the default window, which the player moves and resizes.
start_attended first-run.log
expect_size "450 800" "a first start"
DISPLAY=$display xdotool windowsize "$game_window" 520 900 windowmove "$game_window" 60 40 ||
    fail "xdotool could not move the window"
sleep 1
moved=$(window_now)
moved_frame=$(frame_now)
expect_size "520 900" "as resized"
snap moved
close_game "$geometry_limit"
expect_setting window_size 520x900 "the size it closed at"
expect_setting window_position "$moved_frame" "where its frame stood"
expect_setting window_fullscreen off "it closed windowed"

# --- Second start: exactly where it closed; F11 fills the display.
start_attended second-run.log
expect_window "$moved" "as it was closed"
press_f11
expect_window "720 1280 0 0" "full screen"
snap full_screen
close_game "$geometry_limit"
expect_setting window_fullscreen on "it closed in full screen"
expect_setting window_size 520x900 "full screen keeps the windowed size"
expect_setting window_position "$moved_frame" "full screen keeps the windowed place"

# --- Third start: in full screen again; F11 brings back the window as it was.
start_attended third-run.log
expect_window "720 1280 0 0" "full screen, as it was closed"
press_f11
expect_window "$moved" "windowed again"
close_game "$geometry_limit"
expect_setting window_fullscreen off "it closed windowed"

# --- A remembered window bigger than every display: the default, one warning.
sed -i 's/^window_size *=.*/window_size = 4000x3000/' "$settings_file"
start_attended too-big-run.log
expect_size "450 800" "the default, for a remembered size the display cannot hold"
warnings=$(grep -c ' WARN The remembered window' "$game_log" || true)
[[ $warnings -eq 1 ]] || fail "a window too big should give one warning of the window, the log has $warnings"
grep -q ' WARN The remembered window size "4000x3000" is bigger than every display' "$game_log" ||
    fail "the warning should say the remembered size is bigger than every display"
close_game "$geometry_limit"
expect_setting window_size 450x800 "the size it opened at instead"
stop_timeserver
stop_process "$wm_pid"

pass "the window opened where it was closed (moved, resized, in full screen by F11) under a window" \
    "manager, and a remembered window bigger than the display opened at the default with one warning"
