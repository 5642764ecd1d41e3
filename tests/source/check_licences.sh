#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the source tree states its copyright and licence. In a git checkout reuse skips
# what git ignores; a tree exported without .git, as a distribution builds it, is checked as a
# copy without its CMake build folders, which are no part of the source.
set -euo pipefail
root=$1
if [ -e "$root/.git" ]; then
    exec reuse --root "$root" lint
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tar -C "$root" --exclude-tag-all=CMakeCache.txt -cf - . | tar -C "$copy" -xf -
reuse --root "$copy" lint
