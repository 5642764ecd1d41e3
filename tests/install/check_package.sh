#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the built Debian package's contents and computed dependencies.
set -euo pipefail
package=$(echo "$1"/velmora_*.deb)
# The desktop entry's id, which the build names the installed files after.
id=$2

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6widgets6 libqt6gui6 libstdc++6; do
    grep -q "$library" <<<"$depends" || { echo "Depends lacks $library: $depends" >&2; exit 1; }
done
# The bell opens libcanberra only at its first ring on Wayland, so it is no hard dependency.
if grep -q libcanberra <<<"$depends"; then
    echo "Depends names libcanberra, which only the Wayland bell loads: $depends" >&2
    exit 1
fi
# Qt's Wayland platform, libcanberra with its way to the sound server for the bell on Wayland,
# and Qt's own translations.
recommends=$(dpkg-deb -f "$package" Recommends)
for package_name in qt6-wayland libcanberra-pulse qt6-translations-l10n; do
    grep -qw "$package_name" <<<"$recommends" ||
        { echo "Recommends lacks $package_name: $recommends" >&2; exit 1; }
done
contents=$(dpkg-deb -c "$package")
for file in usr/bin/velmora usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/48x48/apps/$id.png \
    usr/share/man/man1/velmora.1.gz \
    usr/share/doc/velmora/copyright usr/share/doc/velmora/changelog.gz; do
    grep -q "\./$file\$" <<<"$contents" || { echo "package lacks $file" >&2; exit 1; }
done
echo "$(basename "$package") holds every file, Depends: $depends; Recommends: $recommends"
