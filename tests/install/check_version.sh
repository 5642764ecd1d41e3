#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package, its metainfo release, its manual page and its changelog all carry the project's
# version; the window tests check the notice in the window against the same version.
set -euo pipefail
package=$(echo "$1"/velmora_*.deb)
version=$2
# The desktop entry's id, which the build names the metainfo after.
id=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
share=$root/usr/share

agree() {
    [ "$2" = "$version" ] || { echo "$1 says '$2', the project says '$version'" >&2; exit 1; }
}
agree "the package" "$(dpkg-deb -f "$package" Version)"
agree "the metainfo's latest release" \
    "$(grep -o -m 1 '<release version="[^"]*"' "$share/metainfo/$id.metainfo.xml" |
        cut -d '"' -f 2)"
agree "the manual page" "$(zcat "$share/man/man1/velmora.1.gz" | sed -n 's/^\.TH .*"Velmora \([^"]*\)".*/\1/p')"
agree "the changelog's latest entry" \
    "$(zcat "$share/doc/velmora/changelog.gz" | sed -n '1s/^velmora (\([^)]*\)).*/\1/p')"

# The latest release's date agrees too.
release_date=$(grep -o -m 1 '<release [^>]*date="[^"]*"' "$share/metainfo/$id.metainfo.xml" |
    sed 's/.*date="\([^"]*\)"/\1/')
changelog_date=$(zcat "$share/doc/velmora/changelog.gz" | sed -n '0,/^ -- .*>  \(.*\)$/s//\1/p' | tail -n 1)
[ "$(date -u -d "$changelog_date" +%F)" = "$release_date" ] ||
    { echo "the changelog dates the release $changelog_date, the metainfo $release_date" >&2; exit 1; }
echo "package, metainfo, manual page and changelog all say $version of $release_date"
