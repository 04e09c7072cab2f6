#!/usr/bin/env bash
# Sets up a demo suite in ./.demo: the console tool in the configuration folder, a fresh
# installation secret (kept across runs) and a new random administrator password, printed once.
# Usage: scripts/setup-demo.sh BUILD_DIR   (prints the export line for the suite folder last)
set -euo pipefail
source "$(dirname "$0")/common.sh"

build="${1:?usage: setup-demo.sh BUILD_DIR}"
export KESTRUNE_ALLUSERS_APPDATA="$KESTRUNE_ROOT/.demo"
config="$KESTRUNE_ALLUSERS_APPDATA/Brenmoor/Kestrune"
mkdir -p "$config"
install -m 0755 "$build/bin/Pellquist" "$config/Pellquist"

if [ ! -f "$config/Pellquist.secret" ]; then
    "$config/Pellquist" --init >/dev/null
fi

# Letters and digits without look-alikes; the password reaches the tool on standard input
# only (printf is a shell builtin, so it never appears on a command line).
alphabet='ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789'
password=""
while [ "${#password}" -lt 12 ]; do
    byte=$(od -An -N1 -tu1 /dev/urandom | tr -d ' ')
    if [ "$byte" -lt 228 ]; then  # 228 = 4 * 57: keeps the choice uniform
        password+="${alphabet:$((byte % ${#alphabet})):1}"
    fi
done
printf '%s\n' "$password" | "$config/Pellquist" --set-admin-password >/dev/null

echo "Demo suite in $config"
echo "Administrator password of this demo: $password"
