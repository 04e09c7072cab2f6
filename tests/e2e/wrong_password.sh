#!/usr/bin/env bash
# A wrong password shows the error, counts one failure and ends the run with exit code 0.
source "$(dirname "$0")/lib.sh"
start_x
setup_suite
start_tool
wait_window "Kestrune" >/dev/null
sleep 0.3
xdotool type --delay 15 "not-$ADMIN"
xdotool key Return
wait_window "^Error$" >/dev/null
xdotool key Return
expect_exit 0
[ "$(store_value fails)" = 1 ] || fail "count $(store_value fails), expected 1"
echo "PASS"
