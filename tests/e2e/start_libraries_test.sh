#!/usr/bin/env bash
# The game loads the sound mixer and the desktop's notification stack only
# when a sound or a notification first needs them: none of them, nor what
# they bring (FluidSynth, GLib, GIO), may be loaded with the executable,
# where each costs every start its loading and relocation.
# Usage: start_libraries_test.sh PATH/TO/durnhollow
set -euo pipefail

game=${1:?usage: $0 PATH/TO/durnhollow}
[[ -x $game ]] || { echo "FAIL: $game is not an executable (was durnhollow built?)"; exit 1; }

loaded=$(ldd "$game") || { echo "FAIL: ldd cannot list what $game loads"; exit 1; }
deferred='libSDL2_mixer|libfluidsynth|libnotify|libgio-2\.0|libgobject-2\.0|libglib-2\.0'
if found=$(grep -E "^[[:space:]]*($deferred)" <<<"$loaded"); then
    echo "FAIL: $game loads at start what it should load when first needed:"
    echo "$found"
    exit 1
fi
echo "ok: neither the mixer nor the notification stack is loaded with the game"
