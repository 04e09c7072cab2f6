#!/usr/bin/env bash
# Photographs the tool under Xvfb against the demo suite, at 96 and 144 dpi: the password
# dialog, the main window after a generation, and at 96 dpi the lock after five wrong
# passwords. Writes docs/*.png.
set -euo pipefail
source "$(dirname "$0")/common.sh"
ensure_packages "${KESTRUNE_PACKAGES[@]}" xvfb xdotool x11-apps imagemagick

build="$KESTRUNE_ROOT/build"
docs="$KESTRUNE_ROOT/docs"
configure_and_build "$build" >/dev/null
admin=$("$KESTRUNE_ROOT/scripts/setup-demo.sh" "$build" | sed -n 's/^Administrator password of this demo: //p')
export KESTRUNE_ALLUSERS_APPDATA="$KESTRUNE_ROOT/.demo"
store="$KESTRUNE_ALLUSERS_APPDATA/Brenmoor/Kestrune/KestrunePWManager.dat"
mkdir -p "$docs"
rm -f "$store"

display=":$((90 + RANDOM % 9))"
xvfb_pid=""
tool_pid=""

start_x() {
    Xvfb "$display" -screen 0 1280x800x24 -dpi "$1" -nolisten tcp -noreset &
    xvfb_pid=$!
    sleep 1
}
stop_all() {
    [ -n "$tool_pid" ] && kill "$tool_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    tool_pid=""
    xvfb_pid=""
}
trap stop_all EXIT

start_tool() {
    DISPLAY="$display" QT_FONT_DPI="$1" "$build/bin/KestruneTempPasswordManager" &
    tool_pid=$!
}
# The id of the visible window whose name matches, once it appears.
wait_window() {
    local wid=""
    for _ in $(seq 50); do
        wid=$(DISPLAY="$display" xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$wid" ] && { echo "$wid"; return 0; }
        sleep 0.2
    done
    echo "error: no window '$1'" >&2
    return 1
}
shot_window() { DISPLAY="$display" xwd -silent -id "$1" | /usr/bin/convert xwd:- "$2"; }
shot_screen() { DISPLAY="$display" xwd -silent -root | /usr/bin/convert xwd:- -trim +repage "$1"; }
px() { awk "BEGIN { print int($1 * $2 / 96) }"; }
key() { DISPLAY="$display" xdotool "$@"; }

shoot() {
    local dpi="$1"
    start_x "$dpi"
    start_tool "$dpi"
    local dialog main
    dialog=$(wait_window "Kestrune")
    sleep 0.5
    key type --delay 20 "$admin"
    shot_window "$dialog" "$docs/password-${dpi}dpi.png"
    key key Return
    main=$(wait_window "Kestrune Temporary Password Creator")
    sleep 0.5
    key mousemove --window "$main" "$(px 200 "$dpi")" "$(px 105 "$dpi")" click 1
    key type --delay 20 "7F3A9C21"
    key mousemove --window "$main" "$(px 220 "$dpi")" "$(px 160 "$dpi")" click 1
    sleep 1
    shot_window "$main" "$docs/screenshot-${dpi}dpi.png"
    if [ "$dpi" = 96 ]; then
        # Drag the window by its title (no window manager here: the window moves itself).
        local before after
        before=$(DISPLAY="$display" xdotool getwindowgeometry "$main" | sed -n 's/.*Position: \([0-9,]*\).*/\1/p')
        key mousemove --window "$main" 150 15 mousedown 1
        key mousemove_relative --sync 120 80
        key mouseup 1
        sleep 0.5
        after=$(DISPLAY="$display" xdotool getwindowgeometry "$main" | sed -n 's/.*Position: \([0-9,]*\).*/\1/p')
        echo "dragged by the title from $before to $after"
        DISPLAY="$display" xwd -silent -root | /usr/bin/convert xwd:- -resize 50% "$docs/dragged-96dpi.png"
    fi
    stop_all
}

lock_demo() {
    start_x 96
    for attempt in 1 2 3 4 5; do
        start_tool 96
        wait_window "Kestrune" >/dev/null
        sleep 0.3
        key type --delay 10 "wrong $attempt"
        key key Return
        sleep 1.5
        if [ "$attempt" = 5 ]; then
            shot_window "$(wait_window "^Error$")" "$docs/wrong-password-96dpi.png"
        fi
        key key Return  # closes the error box; the run ends
        wait "$tool_pid" || true
        tool_pid=""
    done
    start_tool 96
    sleep 1.5
    shot_screen "$docs/locked-96dpi.png"
    key key Return
    wait "$tool_pid" || true
    tool_pid=""
    echo "store after the lock: $(tr '\n' ' ' < "$store")"
    stop_all
    rm -f "$store"
}

shoot 96
shoot 144
lock_demo
ls "$docs"/*.png
