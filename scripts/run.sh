#!/usr/bin/env bash
# Installs what is missing, builds, sets up the demo suite (printing its administrator
# password) and shows one temporary password generated through the suite's console tool.
set -euo pipefail
source "$(dirname "$0")/common.sh"

ensure_packages "${KESTRUNE_PACKAGES[@]}"
build="$KESTRUNE_ROOT/build"
configure_and_build "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "Built in $build"

"$KESTRUNE_ROOT/scripts/setup-demo.sh" "$build"
export KESTRUNE_ALLUSERS_APPDATA="$KESTRUNE_ROOT/.demo"
config="$KESTRUNE_ALLUSERS_APPDATA/Brenmoor/Kestrune"

# A machine code as a locked computer would show it.
code=$(od -An -N4 -tx1 /dev/urandom | tr -d ' \n' | tr 'a-f' 'A-F')
echo "Machine code:        $code"
temp=$("$build/bin/kestrune-demo-generate" "$code")
echo "Temporary password:  $temp"
if "$config/Pellquist" --verify-temporary-password "$code" "$temp" >/dev/null; then
    echo "The unlocking side accepts it."
else
    echo "error: the unlocking side rejects the temporary password" >&2
    exit 1
fi
