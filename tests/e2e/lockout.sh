#!/usr/bin/env bash
# Five wrong passwords lock the tool: the next start shows the lock message and ends with 0,
# leaving the count and stamp; the right password is not even asked for.
source "$(dirname "$0")/lib.sh"
start_x
setup_suite
for attempt in 1 2 3 4 5; do
    start_tool
    wait_window "Kestrune" >/dev/null
    sleep 0.3
    xdotool type --delay 10 "wrong-$attempt"
    xdotool key Return
    wait_window "^Error$" >/dev/null
    xdotool key Return
    expect_exit 0
done
[ "$(store_value fails)" = 5 ] || fail "count $(store_value fails) after five failures"
stamp=$(store_value failsDateTime)
[ "${#stamp}" = 12 ] || fail "stamp '$stamp'"

start_tool
wait_window "Kestrune" >/dev/null  # the lock message, captioned with the title
sleep 0.3
xdotool key Return
expect_exit 0
[ "$(store_value fails)" = 5 ] || fail "the lock changed the count"
grep -q "password" "$WORK/tool.log" && fail "the tool printed something about the password"
echo "PASS: locked at $stamp"
