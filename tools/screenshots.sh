#!/usr/bin/env bash
# Makes the README's screenshots from the game itself: each picture is the
# last frame of a headless run that an input script plays, in a fresh data
# folder with one player.
#   tools/screenshots.sh [game executable] [output folder]
# Defaults: build/thicket-tales-2 and docs/screens/.
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/thicket-tales-2}")
out=${2:-docs/screens}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shot NAME FRAMES SCRIPT [game options...]: runs the game for FRAMES frames
# with SCRIPT as its input and keeps the last frame as NAME.png.
shot() {
    local name=$1 frames=$2 script=$3
    shift 3
    local run=$work/$name
    mkdir -p "$run/data" "$run/runtime"
    printf 'player = Tester\r\nplayers = Tester, , , , , , , \r\n' >"$run/data/common.hcd"
    printf '%s' "$script" >"$run/input.txt"
    THICKET_HEADLESS=1 XDG_RUNTIME_DIR=$run/runtime XDG_DATA_HOME=$run \
        "$game" --headless --data-dir "$run/data" --frames "$frames" \
        --input-script "$run/input.txt" --screenshot "$out/$name.png" "$@" >"$run/log" 2>&1 || {
        cat "$run/log"
        echo "screenshots: the run for $name failed" >&2
        exit 1
    }
    echo "wrote $out/$name.png"
}

# A stroke with the left button from (X, Y) in steps of (DX, DY), STEPS steps,
# one step a frame from FRAME on; released unless HOLD is "hold".
stroke() {
    local frame=$1 x=$2 y=$3 dx=$4 dy=$5 steps=$6 hold=${7:-}
    echo "$frame move $x $y"
    echo "$((frame + 1)) down left"
    for ((i = 1; i <= steps; i++)); do
        echo "$((frame + 1 + i)) move $((x + dx * i)) $((y + dy * i))"
    done
    [ "$hold" = hold ] || echo "$((frame + 2 + steps)) up left"
}

# A fresh player meets the help page of a level's kind first; Esc closes it.
CLOSE_HELP="20 key Esc
"

shot main-menu 150 ""

# Level 1, the Tree, solved cell by cell; cell (0, 0) has its middle at
# (587, 322) and cells are 38 pixels apart.
tree=$CLOSE_HELP
frame=60
for cell in 1,0 2,0 3,0 0,1 1,1 2,1 3,1 4,1 0,2 1,2 2,2 3,2 4,2 1,3 2,3 3,3 2,4; do
    x=$((587 + 38 * ${cell%,*}))
    y=$((322 + 38 * ${cell#*,}))
    tree+="$frame move $x $y
$((frame + 1)) click left
"
    frame=$((frame + 3))
done
shot level-complete $((frame + 60)) "$tree" --level 1
# Its LEVELS button then opens the level selection, level 1 won and level 2 open.
shot level-selection $((frame + 150)) "$tree$((frame + 70)) move 920 632
$((frame + 72)) click left
" --level 1

# Level 12: its two full columns, the second one still under the pointer, so
# the running numbers show the length of the stroke.
shot monochrome-level 120 "$CLOSE_HELP$(stroke 40 667 186 0 38 14)
$(stroke 70 705 186 0 38 8 hold)
" --level 12

# Colour level 5: its full bottom row in the first colour.
shot colour-level 100 "$CLOSE_HELP$(stroke 40 495 335 38 0 10)
" --level 1005
