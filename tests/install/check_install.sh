#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, checks every file and the desktop metadata, then
# starts the installed program on a virtual display: its X11 class must be the one its desktop
# entry names, a refused key must play no sound through libcanberra (the recorder preloaded in
# its place notes any), and its own Close button closes it.
set -euo pipefail
build_dir=$1
bell_recorder=$2
# The desktop entry's id, which the build names the installed files after.
id=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

expected=(
    bin/velmora
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/16x16/apps/$id.png
    share/icons/hicolor/32x32/apps/$id.png
    share/icons/hicolor/48x48/apps/$id.png
    share/icons/hicolor/scalable/apps/$id.svg
)
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || { echo "missing after install: $file" >&2; exit 1; }
done
[ -x "$prefix/bin/velmora" ] || { echo "bin/velmora is not executable" >&2; exit 1; }
file "$prefix/share/icons/hicolor/48x48/apps/$id.png" | grep -q '48 x 48' ||
    { echo "the 48x48 icon is not 48 x 48" >&2; exit 1; }

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")
[ "$exec_line" = velmora ] || { echo "unexpected Exec line: $exec_line" >&2; exit 1; }

# Focus starts in the index box: a refused letter there, then five Tabs reach Close, and Space
# clicks it.
entry=$prefix/share/applications/$id.desktop
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
rings=$prefix/rings
: >"$rings"
status=0
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
    LD_PRELOAD=$2 VELMORA_BELL_RECORD=$3 ASAN_OPTIONS=verify_asan_link_order=0 "$1" &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name "^Velmora$" | head -n 1)
    xprop -id "$window" WM_CLASS >"$3.class"
    xdotool windowfocus --sync "$window"
    xdotool key --delay 50 a Tab Tab Tab Tab Tab space
    wait "$pid"
' _ "$prefix/bin/velmora" "$bell_recorder" "$rings" || status=$?
[ "$status" -eq 0 ] || { echo "installed program did not close cleanly: status $status" >&2; exit 1; }
class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' "$rings.class")
[ -n "$wm_class" ] && [ "$class" = "$wm_class" ] ||
    { echo "the window's X11 class '$class' is not the entry's StartupWMClass '$wm_class'" >&2; exit 1; }
[ ! -s "$rings" ] || { echo "on X11 a refused key played a sound: $(cat "$rings")" >&2; exit 1; }
echo "installed into a scratch prefix, validated, started as $class, refused a key without libcanberra, closed with status 0"
