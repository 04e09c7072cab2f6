#!/usr/bin/env bash
# Takes screenshots of the tool under Xvfb at 96 and 144 dpi against the demo suite, after
# generating a temporary password, into docs/screenshot-<dpi>dpi.png.
set -euo pipefail
source "$(dirname "$0")/common.sh"
ensure_packages "${KESTRUNE_PACKAGES[@]}" xvfb xdotool x11-apps imagemagick

build="$KESTRUNE_ROOT/build"
configure_and_build "$build" >/dev/null
"$KESTRUNE_ROOT/scripts/setup-demo.sh" "$build" >/dev/null
export KESTRUNE_ALLUSERS_APPDATA="$KESTRUNE_ROOT/.demo"
mkdir -p "$KESTRUNE_ROOT/docs"

shoot() {
    local dpi="$1" display=":$((90 + RANDOM % 9))"
    Xvfb "$display" -screen 0 1280x800x24 -dpi "$dpi" -nolisten tcp &
    local xvfb=$!
    sleep 1
    DISPLAY="$display" QT_FONT_DPI="$dpi" "$build/bin/KestruneTempPasswordManager" &
    local tool=$!
    local wid=""
    for _ in $(seq 50); do
        wid=$(DISPLAY="$display" xdotool search --onlyvisible --class KestruneTempPasswordManager 2>/dev/null | head -n1 || true)
        [ -n "$wid" ] && break
        sleep 0.2
    done
    if [ -z "$wid" ]; then
        echo "error: the window did not appear at $dpi dpi" >&2
        kill "$tool" "$xvfb" 2>/dev/null || true
        return 1
    fi
    local scale
    scale=$(awk "BEGIN { print $dpi / 96 }")
    # Click into the field, type a code, press Generate (design positions times the scale).
    DISPLAY="$display" xdotool mousemove --window "$wid" "$(awk "BEGIN { print int(200 * $scale) }")" \
        "$(awk "BEGIN { print int(105 * $scale) }")" click 1
    DISPLAY="$display" xdotool type --delay 20 "7F3A9C21"
    DISPLAY="$display" xdotool mousemove --window "$wid" "$(awk "BEGIN { print int(220 * $scale) }")" \
        "$(awk "BEGIN { print int(160 * $scale) }")" click 1
    sleep 1
    DISPLAY="$display" xwd -silent -id "$wid" | /usr/bin/convert xwd:- "$KESTRUNE_ROOT/docs/screenshot-${dpi}dpi.png"
    kill "$tool" "$xvfb" 2>/dev/null || true
    wait "$tool" "$xvfb" 2>/dev/null || true
    echo "docs/screenshot-${dpi}dpi.png"
}

shoot 96
shoot 144
