# Shared by the end-to-end tests: a private X server, a private suite, the real program, and
# xdotool and xclip to use it as a person would.
# shellcheck shell=bash
set -euo pipefail

TOOL="${1:?usage: $0 TOOL PELLQUIST}"
PELLQUIST="${2:?usage: $0 TOOL PELLQUIST}"
WORK=$(mktemp -d)
XVFB_PID=""
TOOL_PID=""
unset QT_QPA_PLATFORM WAYLAND_DISPLAY  # the real X11 platform, on our own display
export KESTRUNE_ALLUSERS_APPDATA="$WORK/appdata"
CONFIG="$KESTRUNE_ALLUSERS_APPDATA/Brenmoor/Kestrune"
STORE="$CONFIG/KestrunePWManager.dat"
TITLE_EN="Kestrune Temporary Password Creator"

cleanup() {
    [ -n "$TOOL_PID" ] && kill "$TOOL_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$WORK/tool.log" ]; then
        echo "--- the tool's output:" >&2
        tail -n 40 "$WORK/tool.log" >&2
    fi
    exit 1
}

# An X server of our own on a free display number, at the given density. -noreset: without it
# the server resets whenever its last client leaves, and a tool started then cannot connect.
start_x() {
    local dpi="${1:-96}"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi "$dpi" -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.05
    done
    [ -s "$WORK/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$WORK/display")"
}

# The suite in our own folder, with a random administrator password in $ADMIN.
setup_suite() {
    mkdir -p "$CONFIG"
    install -m 0755 "$PELLQUIST" "$CONFIG/Pellquist"
    "$CONFIG/Pellquist" --init >/dev/null
    ADMIN="Adm-$(od -An -N6 -tx1 /dev/urandom | tr -d ' \n')"
    printf '%s\n' "$ADMIN" | "$CONFIG/Pellquist" --set-admin-password >/dev/null
}

start_tool() {
    QT_FONT_DPI="${1:-96}" "$TOOL" >"$WORK/tool.log" 2>&1 &
    TOOL_PID=$!
}

# Prints the id of the first visible window whose name matches, waiting up to 10 s.
wait_window() {
    local wid
    for _ in $(seq 100); do
        wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$wid" ] && { echo "$wid"; return 0; }
        kill -0 "$TOOL_PID" 2>/dev/null || fail "the tool ended while waiting for '$1'"
        sleep 0.1
    done
    fail "no window '$1' appeared"
}

# Waits for the tool to end; fails unless its exit code is $1.
expect_exit() {
    local code=0
    for _ in $(seq 100); do
        kill -0 "$TOOL_PID" 2>/dev/null || break
        sleep 0.1
    done
    wait "$TOOL_PID" || code=$?
    TOOL_PID=""
    [ "$code" = "$1" ] || fail "exit code $code, expected $1"
}

# Design coordinates (96 dpi) in a window, scaled to the density.
click_at() {  # WID X Y DPI
    xdotool mousemove --window "$1" "$(( $2 * $4 / 96 ))" "$(( $3 * $4 / 96 ))" click 1
}

store_value() {  # KEY
    sed -n "s/^$1=//p" "$STORE" 2>/dev/null | tr -d '\r'
}

# Passes the password dialog with the right password; prints the main window's id.
pass_gate() {
    wait_window "Kestrune" >/dev/null
    sleep 0.3
    xdotool type --delay 15 "$ADMIN"
    xdotool key Return
    wait_window "${1:-$TITLE_EN}"
}

# Generates for CODE by keyboard alone (Tab into the field, type, Enter); prints nothing.
generate_by_keyboard() {
    xdotool key Tab
    xdotool type --delay 15 "$1"
    xdotool key Return
    sleep 0.5
}
