#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree into a folder the package checks share.
set -euo pipefail
build_dir=$(realpath "$1")
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
rm -rf "$out/_CPack_Packages"
package=$(echo "$out"/velmora_*.deb)
[ -f "$package" ] || { echo "no package was built" >&2; exit 1; }
echo "built $(basename "$package")"
