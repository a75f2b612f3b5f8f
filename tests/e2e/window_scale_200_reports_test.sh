#!/usr/bin/env bash
# Larger text at 200 %, read from the settings file: the screens from the
# expedition reports to the forward base (see window_scale.sh for the rule).
# Usage: window_scale_200_reports_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_scale.sh" "$@"

printf 'interface_scale = 200\n' >"$settings_file"
open_city 200
walk_reports_to_forward_base 200
close_game "$walk_limit"
stop_timeserver

pass "the reports, police, shop, achievements, journal, forecast and forward base read at 200 %" \
    "with no text out of its box and nothing overlapping"
