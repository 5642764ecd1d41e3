#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Debian's own package checks on the built package: any error or warning fails, and so do
# the info tags that show a program built without the release hardening or with unneeded sections.
set -euo pipefail
package=$(echo "$1"/velmora_*.deb)

status=0
report=$(lintian --pedantic --display-info --fail-on error,warning "$package" 2>/dev/null) || status=$?
[ -z "$report" ] || echo "$report"
[ "$status" -eq 0 ] || { echo "lintian failed with status $status" >&2; exit 1; }
if grep -E 'hardening-|binary-has-unneeded-section' <<<"$report" >&2; then
    echo "the packaged program lacks the release hardening or keeps unneeded sections" >&2
    exit 1
fi
echo "lintian accepts $(basename "$package")"
