#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Writes po/bowshot.pot from the program's messages (src/scene/Messages.h), the desktop entry and
# the metainfo, and brings every po/LANG.po up to date with it: new texts arrive untranslated,
# changed ones marked fuzzy. Usage: scripts/update-po.sh [BUILD_TREE] (default build/).
set -eu
cd "$(dirname "$0")/.."
tree=${1:-build}
cmake --build "$tree" --target bowshot_pot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tree/po/bowshot_pot" > "$work/program.pot"
xgettext -L Desktop --from-code=UTF-8 --omit-header -o "$work/desktop.pot" \
    data/io.github.bowshot.desktop
xgettext --from-code=UTF-8 --omit-header -o "$work/metainfo.pot" \
    data/io.github.bowshot.metainfo.xml
msgcat --use-first -o po/bowshot.pot "$work/program.pot" "$work/desktop.pot" "$work/metainfo.pot"
for po in po/*.po; do
    [ -e "$po" ] || continue
    msgmerge --quiet --update --backup=none "$po" po/bowshot.pot
done
