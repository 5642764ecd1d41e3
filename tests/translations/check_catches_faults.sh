#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The translation check the build runs passes the translation file as it is, and fails, naming
# the text, a copy with an unfinished entry, with an empty one, or with one for a text the
# sources do not have.
# Usage: check_catches_faults.sh CHECK TS_FILE -- LUPDATE [OPTION...] SOURCE...
set -euo pipefail
check=$1
ts=$2
shift 3
lupdate=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$check" "$ts" -- "${lupdate[@]}" || { echo "$ts as it is fails the check" >&2; exit 1; }

# Makes a copy of the file with the sed script and expects the check to refuse it with the words.
expect_refused() {
    local fault=$1 script=$2 words=$3 copy=$scratch/$(basename "$ts")
    sed "$script" "$ts" >"$copy"
    if cmp -s "$ts" "$copy"; then
        echo "$fault: the copy came out unchanged" >&2
        exit 1
    fi
    if "$check" "$copy" -- "${lupdate[@]}" 2>"$scratch/said"; then
        echo "$fault: the check passed it" >&2
        exit 1
    fi
    grep -qF "$words" "$scratch/said" || {
        echo "$fault: the check did not say \"$words\" but:" >&2
        cat "$scratch/said" >&2
        exit 1
    }
}

expect_refused "unfinished entry" \
    '/<source>Calculate<\/source>/,/<\/message>/s/<translation>/<translation type="unfinished">/' \
    "unfinished: Calculate"
expect_refused "empty entry" \
    '/<source>Clear<\/source>/,/<\/message>/s/<translation>[^<]*</<translation></' \
    "empty: Clear"
expect_refused "entry for a text the sources do not have" \
    's|</context>|<message><source>A text the program never shows</source><translation>x</translation></message></context>|' \
    "no longer in the sources: A text the program never shows"
echo "the check passes $(basename "$ts") and refuses each faulty copy"
