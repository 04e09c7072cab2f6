#!/usr/bin/env bash
# Regenerates the skin images in data/Images (and the built-in copies in data/builtin) and
# writes a contact sheet to docs/skin-contact-sheet.png to look at.
set -euo pipefail
source "$(dirname "$0")/common.sh"
ensure_packages "${KESTRUNE_PACKAGES[@]}"
configure_and_build "$KESTRUNE_ROOT/build" >/dev/null
mkdir -p "$KESTRUNE_ROOT/docs"
"$KESTRUNE_ROOT/build/tools/kestrune-make-skin" "$KESTRUNE_ROOT/data/Images" "$KESTRUNE_ROOT/data/builtin" \
    "$KESTRUNE_ROOT/docs/skin-contact-sheet.png"
echo "Skin images written to data/Images; contact sheet in docs/skin-contact-sheet.png"
