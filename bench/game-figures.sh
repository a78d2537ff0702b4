#!/usr/bin/env bash
# The game's whole-process figures, side by side with a lean desktop puzzle
# game (Debian's sgt-puzzles, sgt-pattern holding a 20 x 15 puzzle):
#   - idle CPU and memory at the main menu and in level 1046, under Xvfb;
#   - memory at the main menu headless;
#   - CPU and wall time from start to an interactive menu, headless and under
#     Xvfb (/usr/bin/time -v; a timed run loads everything on its first frame).
#
#   bench/game-figures.sh [BUILD_DIR] [--runs N] [--seconds S] [--display N]
#
# Needs xvfb (and sgt-puzzles for the peer's figures; without it the peer is
# skipped). Starts its own Xvfb on display :N (97 unless told) and uses its
# own data and runtime folders.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
runs=3
seconds=30
display=97
while [ $# -gt 0 ]; do
    case "$1" in
    --display) display=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) build=$1; shift ;;
    esac
done
game=$(realpath "$build/thicket-tales-2")
idle=bench/idle.sh

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/share
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
Xvfb ":$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

# A data folder with one player, so the menu opens without the name dialog.
data=$work/data
printf '100 key Enter\n' >"$work/name.script"
THICKET_HEADLESS=1 "$game" --data-dir "$data" --input-script "$work/name.script" --frames 150 \
    >/dev/null

median() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

start_figures() { # label, env assignments..., then -- and the command
    local label=$1
    shift
    local cpu_list=() wall_list=() rss_list=()
    for _ in $(seq 1 "$runs"); do
        local out
        # /usr/bin/time reports on standard error; the program's output goes.
        out=$(env "$@" 2>&1 >/dev/null) || true
        local user sys wall rss
        user=$(awk -F': ' '/User time/ {print $2}' <<<"$out")
        sys=$(awk -F': ' '/System time/ {print $2}' <<<"$out")
        wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s}' <<<"$out")
        rss=$(awk -F': ' '/Maximum resident/ {print $2}' <<<"$out")
        cpu_list+=("$(awk -v u="$user" -v s="$sys" 'BEGIN {printf "%.0f", 1000 * (u + s)}')")
        wall_list+=("$(awk -v w="$wall" 'BEGIN {printf "%.0f", 1000 * w}')")
        rss_list+=("$(awk -v k="$rss" 'BEGIN {printf "%.1f", k / 1024}')")
    done
    echo "$label: CPU $(printf '%s\n' "${cpu_list[@]}" | median) ms," \
        "wall $(printf '%s\n' "${wall_list[@]}" | median) ms," \
        "max RSS $(printf '%s\n' "${rss_list[@]}" | median) MiB (medians of $runs)"
}

echo "== start to an interactive menu =="
start_figures "headless" THICKET_HEADLESS=1 /usr/bin/time -v "$game" --data-dir "$data" --frames 2
start_figures "Xvfb" DISPLAY=":$display" /usr/bin/time -v "$game" --data-dir "$data" --frames 2

echo "== idle at the main menu, headless =="
THICKET_HEADLESS=1 $idle --runs "$runs" --seconds 10 -- "$game" --data-dir "$data" | tail -1
echo "== idle at the main menu, Xvfb =="
DISPLAY=":$display" $idle --runs "$runs" --seconds "$seconds" -- "$game" --data-dir "$data" | tail -1
echo "== idle in level 1046, Xvfb =="
DISPLAY=":$display" $idle --runs "$runs" --seconds "$seconds" -- "$game" --data-dir "$data" --level 1046 |
    tail -1
if [ -x /usr/games/sgt-pattern ]; then
    echo "== peer: sgt-pattern 20x15, Xvfb =="
    DISPLAY=":$display" $idle --runs "$runs" --seconds "$seconds" -- /usr/games/sgt-pattern 20x15 | tail -1
fi
