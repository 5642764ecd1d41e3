#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the packaged manual page: man must print no warning, and the page must hold its sections.
set -euo pipefail
package=$(echo "$1"/velmora_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
page=$root/usr/share/man/man1/velmora.1.gz

export LC_ALL=C.UTF-8 MANWIDTH=80
warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man warns about velmora(1):" >&2; echo "$warnings" >&2; exit 1; }

text=$(man -l "$page" 2>/dev/null)
for heading in NAME SYNOPSIS DESCRIPTION ENVIRONMENT 'EXIT STATUS' 'SEE ALSO' \
    '   What the boxes accept' '   Keys' '   At the limits'; do
    grep -qx "$heading" <<<"$text" || { echo "velmora(1) lacks the heading '$heading'" >&2; exit 1; }
done
for phrase in 'takes no options of its own' 'reads no files'; do
    tr -s ' \n' ' ' <<<"$text" | grep -q "$phrase" || { echo "velmora(1) never says it $phrase" >&2; exit 1; }
done
echo "velmora(1) renders without warnings and holds every section"
