#!/bin/sh
# Plays the game at random for as long as asked and prints the actions per
# second; games that find a fault keep their recording and script in the
# folder (replay one with: durnhollow-driver --replay FILE).
#
#   bench/random_player.sh [SECONDS] [FIRST_SEED] [FOLDER]
#
# SECONDS defaults to 60, FIRST_SEED to 1, FOLDER to build/default/random-player.
# Uses the default preset's build (cmake --build --preset default first).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
player="$root/build/default/tests/durnhollow-random-player"
seconds=${1:-60}
seed=${2:-1}
folder=${3:-$root/build/default/random-player}
if [ ! -x "$player" ]; then
    echo "random_player.sh: $player is not built (cmake --build --preset default)" >&2
    exit 2
fi
mkdir -p "$folder"
exec "$player" --seconds "$seconds" --seed "$seed" --folder "$folder"
