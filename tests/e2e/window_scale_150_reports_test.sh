#!/usr/bin/env bash
# Larger text at 150 %, read from the settings file: the screens from the
# expedition reports to the forward base (see window_scale.sh for the rule).
# Usage: window_scale_150_reports_test.sh GAME DRIVER TIMESERVER
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_scale.sh" "$@"

printf 'interface_scale = 150\n' >"$settings_file"
open_city 150
walk_reports_to_forward_base 150
close_game "$walk_limit"
stop_timeserver

pass "the reports, police, shop, achievements, journal, forecast and forward base read at 150 %" \
    "with no text out of its box and nothing overlapping"
