#!/usr/bin/env bash
# The right password, a code typed by keyboard, Generate, Copy: the clipboard holds a temporary
# password the unlocking side accepts, marked as a secret; closing ends with exit code 0.
source "$(dirname "$0")/lib.sh"
dpi="${3:-96}"
start_x "$dpi"
setup_suite
echo "[Settings]" > "$STORE"; echo "fails=3" >> "$STORE"
start_tool "$dpi"
main=$(pass_gate)
[ "$(store_value fails)" = 0 ] || fail "the count was not reset after the gate"

eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" = "$(( 440 * dpi / 96 ))" ] || fail "window width $WIDTH at $dpi dpi"

code="K7$(od -An -N3 -tx1 /dev/urandom | tr -d ' \n' | tr 'a-f' 'A-F')"
generate_by_keyboard "$code"
click_at "$main" 372 254 "$dpi"  # Copy
sleep 0.5
text=$(xclip -o -selection clipboard)
[ "${#text}" = 24 ] || fail "clipboard holds '$text'"
"$CONFIG/Pellquist" --verify-temporary-password "$code" "$text" >/dev/null || fail "the unlocking side rejects '$text'"
xclip -o -selection clipboard -t TARGETS | grep -q x-kde-passwordManagerHint || fail "no secret hint"

click_at "$main" 422 16 "$dpi"  # close
expect_exit 0
echo "PASS: $code -> $text at $dpi dpi"
