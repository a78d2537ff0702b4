#!/usr/bin/env bash
# Installs what is missing, builds and then plays or tests the game.
#   ./build.sh play   build (Release) and start the game
#   ./build.sh test   build and run every test headless, then again under
#                     AddressSanitizer and UndefinedBehaviorSanitizer
#   ./build.sh build  only build (Release)
#   ./build.sh install [PREFIX]  build and install the game, its launcher, icons,
#                     metainfo and manual page under PREFIX (default ~/.local)
#   ./build.sh deb    build the Debian package thicket-tales-2_<version>_<arch>.deb
#                     and check it (without installing it)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev libjpeg62-turbo-dev
          libvorbis-dev libogg-dev zlib1g-dev libicu-dev libfreetype-dev libgtest-dev googletest
          libbenchmark-dev dpkg-dev file man-db desktop-file-utils appstream lintian)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        echo "Installing: ${missing[*]}"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
    fi
}

build() { # folder, extra cmake arguments...
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

# The Debian package, built under /usr from the Release build folder and then
# checked by dist/check-package.sh; prints the package's path last.
package() {
    build build -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr
    rm -f build/thicket-tales-2_*.deb
    (cd build && cpack -G DEB >/dev/null)
    local deb
    deb=$(ls build/thicket-tales-2_*.deb)
    dist/check-package.sh "$deb"
    echo "$deb"
}

mode=${1:-play}
shift || true
install_missing
case "$mode" in
play)
    build build -DCMAKE_BUILD_TYPE=Release
    exec ./build/thicket-tales-2 "$@"
    ;;
build)
    build build -DCMAKE_BUILD_TYPE=Release
    ;;
install)
    prefix=$(realpath -m "${1:-$HOME/.local}")
    build build -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
    cmake --install build --strip
    echo "Installed under $prefix; the game is in the applications menu (Games)."
    ;;
deb)
    package
    ;;
test)
    export THICKET_HEADLESS=1
    # Tests never touch the player's own settings, profiles or instance lock.
    XDG_DATA_HOME=$(mktemp -d)
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_DATA_HOME XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"' EXIT
    build build -DCMAKE_BUILD_TYPE=Release
    (cd build && ctest --output-on-failure -j "$(nproc)")
    echo "== sanitizer pass (AddressSanitizer + UndefinedBehaviorSanitizer) =="
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DTT2_SANITIZE=ON -DTT2_BENCH=OFF -DTT2_TOOLS=OFF
    (cd build-asan && ctest --output-on-failure -j "$(nproc)")
    echo "== Debian package =="
    package
    ;;
*)
    echo "usage: ./build.sh [play|test|build|deb] [game options] | ./build.sh install [PREFIX]"
    exit 2
    ;;
esac
