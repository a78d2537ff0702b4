#!/usr/bin/env bash
# Checks the Debian package without installing it on this machine:
#   dist/check-package.sh thicket-tales-2_<version>_<arch>.deb
# Its file list holds the game, the launcher, the icon at every size, the
# metainfo and the manual page; the extracted game starts headless and draws a
# few frames; the launcher, metainfo and manual page pass their validators and
# lintian finds no errors (its warnings are printed).
set -euo pipefail
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "check-package: $*" >&2
    exit 1
}

contents=$(dpkg-deb --contents "$deb")
has() { grep -q " \./usr/$1\$" <<<"$contents" || fail "the package has no /usr/$1"; }
has games/thicket-tales-2
has share/man/man6/thicket-tales-2.6.gz
has share/doc/thicket-tales-2/copyright

dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
desktop=$(find "$usr/share/applications" -name '*.desktop')
[ "$(wc -l <<<"$desktop")" -eq 1 ] || fail "expected one launcher, found: $desktop"
id=$(basename "$desktop" .desktop)
grep -qx "Icon=$id" "$desktop" || fail "the launcher's icon is not named $id"
grep -qx "Exec=/usr/games/thicket-tales-2" "$desktop" ||
    fail "the launcher does not start /usr/games/thicket-tales-2"
for size in 16 32 48 64 128 256 512; do
    icon=share/icons/hicolor/${size}x${size}/apps/$id.png
    has "$icon"
    file "$usr/$icon" | grep -q "$size x $size" || fail "$icon is not $size x $size pixels"
done
has "share/metainfo/$id.metainfo.xml"

mkdir -p "$work/run" "$work/data"
THICKET_HEADLESS=1 XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data \
    "$usr/games/thicket-tales-2" --headless --frames 30 --screenshot "$work/frame.png" \
    >"$work/game.log" 2>&1 || {
    cat "$work/game.log"
    fail "the extracted game did not run"
}
file "$work/frame.png" | grep -q "PNG image data" || fail "the extracted game drew no frame"

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l \
    "$usr/share/man/man6/thicket-tales-2.6.gz" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has faults: $man_warnings"

# Errors fail the check; warnings are printed for the record.
lintian_status=0
lintian_out=$(lintian --fail-on error "$deb" 2>&1) || lintian_status=$?
grep -v "running with root privileges" <<<"$lintian_out" | sed 's/^/lintian: /' || true
[ "$lintian_status" -eq 0 ] || fail "lintian found errors"
echo "check-package: $(basename "$deb") passed"
