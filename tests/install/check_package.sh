#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree and checks its contents and computed dependencies.
set -euo pipefail
build_dir=$(realpath "$1")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
package=$(echo "$out"/velmora_*.deb)
[ -f "$package" ] || { echo "no package was built" >&2; exit 1; }

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libstdc++6; do
    grep -q "$library" <<<"$depends" || { echo "Depends lacks $library: $depends" >&2; exit 1; }
done
contents=$(dpkg-deb -c "$package")
for file in usr/bin/velmora usr/share/applications/org.velmora.velmora.desktop \
    usr/share/metainfo/org.velmora.velmora.metainfo.xml \
    usr/share/icons/hicolor/48x48/apps/org.velmora.velmora.png; do
    grep -q "\./$file\$" <<<"$contents" || { echo "package lacks $file" >&2; exit 1; }
done
echo "built $(basename "$package"), Depends: $depends"
