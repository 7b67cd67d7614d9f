#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Writes po/bowshot.pot from the program's messages (src/scene/Messages.h), the desktop entry and
# the metainfo, and po/guide/guide.pot from the guide (docs/guide.md, by po4a), and brings every
# po/LANG.po and po/guide/LANG.po up to date with its template: new texts arrive untranslated,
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

# The guide: po4a cuts it into paragraphs, headings, list items and code blocks (po/guide/po4a.cfg
# says how). It runs on a copy, so that only the template comes from it; the template takes the
# header of the program's, and the translations are merged with it as the program's are.
mkdir -p "$work/guide/docs" "$work/guide/po/guide"
cp docs/guide.md "$work/guide/docs/"
cp po/guide/po4a.cfg "$work/guide/po/guide/"
(cd "$work/guide" && po4a --quiet --no-translations po/guide/po4a.cfg)
{
    cat <<'END'
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# The guide's texts (docs/guide.md), the template of every translation in po/guide/.
msgid ""
msgstr ""
"Project-Id-Version: bowshot\n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
END
    # Everything after po4a's own header entry, which ends at the first empty line.
    sed '1,/^$/{/^$/!d}' "$work/guide/po/guide/guide.pot"
} > po/guide/guide.pot
for po in po/guide/*.po; do
    [ -e "$po" ] || continue
    msgmerge --quiet --update --backup=none "$po" po/guide/guide.pot
done
