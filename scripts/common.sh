# Shared by the project's scripts: package installation and the build.
# shellcheck shell=bash

KESTRUNE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Packages the build and the tests need on a fresh Debian 12 machine.
KESTRUNE_PACKAGES=(
    build-essential cmake ninja-build pkg-config git libxcb1-dev
    qt6-base-dev libgl-dev libsodium-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
    xvfb xdotool xclip x11-utils dpkg-dev
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "error: '$*' needs root, and sudo is not available" >&2
        return 1
    fi
}

# Installs whichever of the given packages are missing (apt-get update once, then install).
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# configure_and_build BUILD_DIR [cmake options...]; $KESTRUNE_TARGETS limits what is built.
configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$KESTRUNE_ROOT" -B "$dir" -G Ninja -DKESTRUNE_WERROR=ON "$@"
    # shellcheck disable=SC2086
    cmake --build "$dir" --parallel "$(nproc)" ${KESTRUNE_TARGETS:+--target $KESTRUNE_TARGETS}
}
