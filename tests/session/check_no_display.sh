#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With no display to reach, the program says so in one line on stderr and exits with status 1;
# on a platform that needs no display it starts.
set -uo pipefail
program=$1
failed=0

refuses() {
    local what=$1 output status
    shift
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        timeout 20 "$program" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -eq 1 ] && [ "$(wc -l <<<"$output")" -eq 1 ] &&
        [[ $output == *"no X11 or Wayland display"*"desktop session"*"xvfb-run -a velmora"* ]]; then
        echo "ok: $what"
    else
        echo "FAILED: $what: status $status, stderr: $output"
        failed=1
    fi
}

refuses "neither DISPLAY nor WAYLAND_DISPLAY set"
refuses "an X display nobody serves" DISPLAY=:987
refuses "an X display on a host nobody serves" DISPLAY=127.0.0.1:987
refuses "a Wayland socket that is not there" WAYLAND_DISPLAY=velmora-nowhere XDG_RUNTIME_DIR=/tmp
refuses "xcb asked for with only a Wayland name" QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-0
refuses "a handed-over Wayland socket that is not open" WAYLAND_SOCKET=99

# Still running when the time-out stops it: the check let it through.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 3 "$program" >/dev/null 2>&1
status=$?
if [ "$status" -eq 124 ]; then
    echo "ok: offscreen starts without a display"
else
    echo "FAILED: offscreen without a display ended with status $status"
    failed=1
fi
exit "$failed"
