#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Started with no session bus on a display of its own, the program leaves no D-Bus daemon
# behind. The dbus-launch that would start one for it carries that display in its environment.
set -uo pipefail
program=$1
command -v dbus-launch >/dev/null || { echo "dbus-launch is not installed: nothing to start"; exit 77; }

xvfb-run -a -n $((200 + RANDOM % 500)) -s "-nolisten tcp" bash -c '
    env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR timeout 3 "$1" >/dev/null 2>&1
    sleep 0.5
    for pid in $(pgrep -x dbus-launch) $(pgrep -x dbus-daemon); do
        if tr "\0" "\n" <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY"; then
            echo "FAILED: $(cat "/proc/$pid/comm") $pid was left running"
            kill "$pid"
            exit 1
        fi
    done
    echo "ok: no D-Bus daemon left behind"' _ "$program"
