#!/usr/bin/env bash
# Installs what is missing, builds, sets up the demo suite (printing its administrator
# password) and starts the tool against it.
set -euo pipefail
source "$(dirname "$0")/common.sh"

ensure_packages "${KESTRUNE_PACKAGES[@]}"
build="$KESTRUNE_ROOT/build"
configure_and_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "Built in $build"

"$KESTRUNE_ROOT/scripts/setup-demo.sh" "$build"
export KESTRUNE_ALLUSERS_APPDATA="$KESTRUNE_ROOT/.demo"
config="$KESTRUNE_ALLUSERS_APPDATA/Brenmoor/Kestrune"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    # No desktop to show the window on: show one generation from the command line instead.
    code=$(od -An -N4 -tx1 /dev/urandom | tr -d ' \n' | tr 'a-f' 'A-F')
    temp=$("$build/bin/kestrune-demo-generate" "$code")
    echo "No display found. A generation through the suite's console tool:"
    echo "  machine code        $code"
    echo "  temporary password  $temp"
    "$config/Pellquist" --verify-temporary-password "$code" "$temp" >/dev/null &&
        echo "  the unlocking side accepts it"
    echo "On a desktop, this script starts the tool itself."
    exit 0
fi

echo "Check a temporary password with:"
echo "  KESTRUNE_ALLUSERS_APPDATA=$KESTRUNE_ALLUSERS_APPDATA $config/Pellquist --verify-temporary-password CODE TEXT"
exec "$build/bin/KestruneTempPasswordManager"
