#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, checks every file and the desktop metadata, then
# starts the installed program on a virtual display and closes it with its own Close button.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

id=org.velmora.velmora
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

# Focus starts in the index box; five Tabs reach Close, and Space clicks it.
status=0
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
    "$1" &
    pid=$!
    window=$(xdotool search --sync --onlyvisible --name "^Velmora$" | head -n 1)
    xdotool windowfocus --sync "$window"
    xdotool key --delay 50 Tab Tab Tab Tab Tab space
    wait "$pid"
' _ "$prefix/bin/velmora" || status=$?
[ "$status" -eq 0 ] || { echo "installed program did not close cleanly: status $status" >&2; exit 1; }
echo "installed into a scratch prefix, validated, started and closed with status 0"
