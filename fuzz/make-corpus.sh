#!/usr/bin/env bash
# Makes the fuzzers' seed inputs in fuzz/corpus/<target>/ from the game's own
# files: shipped levels, images, sounds and font descriptors, test fixtures,
# and settings and profiles saved by the game itself in scripted runs.
#   fuzz/make-corpus.sh [GAME]   GAME: a built thicket-tales-2 (build-cc/...)
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/thicket-tales-2}")
out=fuzz/corpus
rm -rf "$out"
for t in level_text settings profile image sound music bitmap_font input_script player_name non_file; do
    mkdir -p "$out/$t"
done

# Level texts: monochrome and colour levels, and the test fixtures (good and bad).
cp levels/0001 "$out/level_text/mono-0001"
cp levels/0042 "$out/level_text/mono-0042"
cp levels/1001 "$out/level_text/color-1001"
for f in tests/data/levels/*; do cp "$f" "$out/level_text/fixture-$(basename "$f")"; done

# Images: small PNGs of the game, the JPEG and PNG fixtures, a 3 x 2 BMP as
# the decoder tests make it.
cp assets/images/text_cursor_2x26.png "$out/image/cursor.png"
cp assets/images/sparkle-dot-soft-8px.png "$out/image/sparkle.png"
cp tests/data/images/* "$out/image/"
printf 'BM\x4e\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x03\x00\x00\x00\x02\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x99\x66\x33\x99\x66\x33\x99\x66\x33\x00\x00\x00\x99\x66\x33\x99\x66\x33\x99\x66\x33\x00\x00\x00' \
    >"$out/image/small.bmp"

# Sounds: the game's shortest effects; the head of a music file (its
# Vorbis headers and first pages) for both the clip and the stream decoder.
cp assets/sfx/click-04-b.wav assets/sfx/empty.wav "$out/sound/"
head -c 12000 assets/music/0.ogg >"$out/sound/head-0.ogg"
head -c 12000 assets/music/0.ogg >"$out/music/head-0.ogg"
head -c 24000 assets/music/1.ogg >"$out/music/head-1.ogg"

# Font descriptors.
cp assets/fonts/t-7px.txt assets/fonts/dlg_20.txt "$out/bitmap_font/"

# Input scripts: every command once, and the opening of a monkey run.
cat >"$out/input_script/commands.txt" <<'SCRIPT'
# every command
1 move 683 384
2 down left
3 up left
4 click right
5 wheel -2
6 keydown LCtrl
6 key Enter
7 keyup LCtrl
8 key F1
9 text Zoë Ёжик
10 quit
SCRIPT
printf '20 key Esc\r\n60 move 625 322\r\n61 click left\r\n' >"$out/input_script/crlf.txt"

# Settings and profiles as the game saves them: a first start into level 1
# (a few cells set, so the profile carries a saved level), and random play
# that names players of several scripts.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '20 move 625 322\n21 click left\n24 move 663 360\n25 click right\n' >"$work/cells.txt"
run() { THICKET_HEADLESS=1 XDG_RUNTIME_DIR="$work" XDG_DATA_HOME="$work" "$game" --headless "$@" >/dev/null; }
run --data-dir "$work/level" --level 1 --input-script "$work/cells.txt" --frames 40
cp "$work/level/common.hcd" "$out/settings/first-start.hcd"
cp "$work/level/Player.hgp" "$out/profile/saved-level.hgp"
run --data-dir "$work/monkey" --monkey 4 --monkey-events 2500
cp "$work/monkey/common.hcd" "$out/settings/named.hcd"
for f in "$work"/monkey/*.hgp; do cp "$f" "$out/profile/monkey.hgp"; done

# Player names (and, after a zero byte, the text already in the input).
printf 'Ann' >"$out/player_name/plain"
printf 'Zo\xc3\xab\x00zo\xc3\xab' >"$out/player_name/case"
printf '\xc5\x81ukasz \xd0\x81\xd0\xb6\xd0\xb8\xd0\xba' >"$out/player_name/scripts"
printf 'e\xcc\x88' >"$out/player_name/combining"
printf '../x=y' >"$out/player_name/specials"
# .non puzzle files: the test fixtures, a goal given row by row, puzzles that
# are not unique or need guessing, a goal against its clues, CR line ends.
cp tests/data/puzzles/*.non "$out/non_file/"
printf 'WIDTH 3\nheight 3\nrows\n3\n\n1 1\ncolumns\n1 1\n1\n1,1\ngoal\n"111"\n000\n101\n' >"$out/non_file/goal-rows.non"
printf 'width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n' >"$out/non_file/two-pictures.non"
printf 'width 4\nheight 4\nrows\n3\n3\n3\n1\ncolumns\n1 1\n3\n3\n2\n' >"$out/non_file/needs-guessing.non"
printf 'width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal 01\n' >"$out/non_file/goal-against-clues.non"
printf 'title "Bar"\rwidth 3\rheight 1\rrows\r3\rcolumns\r1\r1\r1\r' >"$out/non_file/cr-alone.non"
echo "seed inputs written to $out"
