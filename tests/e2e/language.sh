#!/usr/bin/env bash
# Switching to German in the More menu changes the window at once, is saved, and the next
# start comes up in German.
source "$(dirname "$0")/lib.sh"
start_x
setup_suite
start_tool
main=$(pass_gate)
click_at "$main" 372 18 96  # More
sleep 0.5
xdotool key Down Right  # Language, open its submenu
sleep 0.3
xdotool key Down Down Return  # the submenu opens on English: Chinese, German
wait_window "Passwort-Generator" >/dev/null
grep -q "^Selected=de.ini" "$CONFIG/index.ini" || fail "choice not saved: $(cat "$CONFIG/index.ini")"
click_at "$main" 422 16 96
expect_exit 0

start_tool
pass_gate "Passwort-Generator" >/dev/null
echo "PASS"
