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
#   ./build.sh fuzz [SECONDS]  build the fuzzers (clang, libFuzzer) and run
#                     each for SECONDS (default 60)
#   ./build.sh soak   the long runs: 1,000 kills during saves and 1,000,000
#                     random input events
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev libjpeg62-turbo-dev
          libvorbis-dev libogg-dev zlib1g-dev libicu-dev libfreetype-dev libgtest-dev googletest
          libbenchmark-dev clang dpkg-dev file man-db desktop-file-utils appstream lintian)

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

# Test runs are headless and never touch the player's own settings, profiles
# or instance lock: they get data and runtime folders of their own.
headless_and_apart() {
    export THICKET_HEADLESS=1
    XDG_DATA_HOME=$(mktemp -d)
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_DATA_HOME XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"' EXIT
}

# The sanitizer build, made with clang: it compiles the sanitized code in
# about half the time gcc takes.
build_sanitized() {
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DTT2_SANITIZE=ON -DTT2_BENCH=OFF -DTT2_TOOLS=OFF
}

FUZZ_TARGETS=(level_text settings profile image sound music bitmap_font input_script player_name non_file)

build_fuzzers() {
    build build-fuzz -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_C_FLAGS_RELEASE="-O1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
        -DTT2_FUZZ=ON -DTT2_TESTS=OFF -DTT2_BENCH=OFF -DTT2_TOOLS=OFF
}

# Runs one fuzzer for $2 seconds from the committed seeds and regression
# inputs (new inputs it finds stay in build-fuzz/corpus); its log and any
# input that breaks it go to build-fuzz/findings/$1/.
fuzz_one() {
    local t=$1 seconds=$2
    local work=build-fuzz/corpus/$t findings=build-fuzz/findings/$t
    mkdir -p "$work" "$findings" "fuzz/regressions/$t"
    if ./build-fuzz/fuzz/fuzz-"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
        -max_len=65536 -artifact_prefix="$findings/" -print_final_stats=1 \
        "$work" "fuzz/corpus/$t" "fuzz/regressions/$t" >"$findings/log.txt" 2>&1; then
        echo ok >"$findings/status"
    else
        echo fault >"$findings/status"
    fi
}

# Runs every fuzzer for $1 seconds, as many at a time as there are cores. A
# crash, hang, leak or sanitizer report stops with the input that causes it.
run_fuzzers() {
    local seconds=$1 failed=0 t
    export THICKET_HEADLESS=1
    for t in "${FUZZ_TARGETS[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
        rm -f "build-fuzz/findings/$t/status"
        fuzz_one "$t" "$seconds" &
    done
    wait
    for t in "${FUZZ_TARGETS[@]}"; do
        local findings=build-fuzz/findings/$t
        if [ "$(cat "$findings/status" 2>/dev/null)" = ok ]; then
            printf '%-13s %12s executions in %s s\n' "$t" \
                "$(sed -n 's/^stat::number_of_executed_units: *//p' "$findings/log.txt")" "$seconds"
        else
            failed=1
            echo "$t: FAULT FOUND, see $findings/log.txt; the input is in $findings/ (fix the fault,"
            echo "  then commit the input to fuzz/regressions/$t/ so that the test suite replays it)"
            grep -m 5 -E "ERROR|SUMMARY|Test unit written" "$findings/log.txt" || true
        fi
    done
    return $failed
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
    headless_and_apart
    build build -DCMAKE_BUILD_TYPE=Release
    (cd build && ctest --output-on-failure -j "$(nproc)")
    echo "== sanitizer pass (AddressSanitizer + UndefinedBehaviorSanitizer) =="
    build_sanitized
    # The kill test runs in the first pass: what it proves is in the files,
    # not in the memory of the game it kills.
    (cd build-asan && ctest --output-on-failure -j "$(nproc)" -E 'KillSafeSaves')
    echo "== fuzzing, 15 s per target =="
    build_fuzzers
    run_fuzzers 15
    echo "== Debian package =="
    package
    ;;
fuzz)
    build_fuzzers
    run_fuzzers "${1:-60}"
    ;;
soak)
    # The long runs of the kill test and the monkey, straight from the test
    # binaries (no per-test time limit): kills in the release build, random
    # play in two halves side by side under the sanitizers.
    headless_and_apart
    build build -DCMAKE_BUILD_TYPE=Release
    build_sanitized
    start=$(date +%s)
    TT2_KILLS=1000 ./build/tests/tt2_tests --gtest_filter='Blocks/KillSafeSaves.*' >build/soak-kills.txt 2>&1 &
    kills=$!
    TT2_MONKEY_EVENTS=1000000 ./build-asan/tests/tt2_tests \
        --gtest_filter='Seeds/MonkeyChain.*/0:Seeds/MonkeyChain.*/1:Seeds/MonkeyChain.*/2' \
        >build/soak-monkey-1.txt 2>&1 &
    monkey1=$!
    TT2_MONKEY_EVENTS=1000000 ./build-asan/tests/tt2_tests \
        --gtest_filter='Seeds/MonkeyChain.*/3:Seeds/MonkeyChain.*/4:Seeds/MonkeyChain.*/5' \
        >build/soak-monkey-2.txt 2>&1 &
    monkey2=$!
    status=0
    for job in $kills $monkey1 $monkey2; do wait "$job" || status=1; done
    grep -h -E "^(kill block|monkey chain)|FAILED|Failure" build/soak-*.txt || true
    echo "soak: $(( $(date +%s) - start )) s, $([ $status -eq 0 ] && echo passed || echo FAILED)"
    exit $status
    ;;
*)
    echo "usage: ./build.sh [play|test|build|deb|fuzz [SECONDS]|soak] [game options] | ./build.sh install [PREFIX]"
    exit 2
    ;;
esac
