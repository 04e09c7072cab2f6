#!/usr/bin/env bash
# The installed program, from `cmake --install` into a fresh prefix and from the Debian package
# unpacked into a fresh folder, starts and shows its password dialog.
source "$(dirname "$0")/lib.sh"
BUILD="${3:?build folder}"
start_x
setup_suite

check_starts() {
    TOOL="$1"
    [ -x "$TOOL" ] || fail "$TOOL is not there"
    start_tool
    wait_window "Kestrune" >/dev/null
    kill "$TOOL_PID"
    wait "$TOOL_PID" 2>/dev/null || true
    TOOL_PID=""
}

cmake --install "$BUILD" --prefix "$WORK/prefix" >/dev/null
for f in lib/kestrune-temp-password-manager/Images/shadow.png lib/kestrune-temp-password-manager/Lang/en.ini \
         lib/kestrune-temp-password-manager/libMorvexa.so share/applications/kestrune-temp-password-manager.desktop \
         share/icons/hicolor/48x48/apps/kestrune-temp-password-manager.png; do
    [ -e "$WORK/prefix/$f" ] || fail "not installed: $f"
done
check_starts "$WORK/prefix/bin/kestrune-temp-password-manager"

(cd "$BUILD" && cpack -G DEB -B "$WORK/deb" >/dev/null)
deb=$(ls "$WORK"/deb/*.deb)
dpkg-deb -I "$deb" | grep -q "libqt6widgets6" || fail "the package does not depend on Qt"
dpkg-deb -x "$deb" "$WORK/root"
check_starts "$WORK/root/usr/bin/kestrune-temp-password-manager"
echo "PASS: $(basename "$deb")"
