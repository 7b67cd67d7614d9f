#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Extracts po/bowshot.pot with xgettext from the program's messages (src/scene/Messages.h: each
# row's context and English text, its source reference and its "TRANSLATORS:" comment), the
# desktop entry and the metainfo, and po/guide/guide.pot from the guide (docs/guide.md, by
# po4a), and brings every po/LANG.po and po/guide/LANG.po up to date with its template by
# msgmerge: new texts arrive untranslated, changed ones marked fuzzy. A template whose entries
# have not changed is left as it is, its POT-Creation-Date with it.
# Usage: scripts/update-po.sh
#        scripts/update-po.sh --check FILE   writes the program's template to FILE, touches
#                                            nothing else, and fails unless po/bowshot.pot has
#                                            the same entries (POT-Creation-Date aside)
set -eu
cd "$(dirname "$0")/.."
check=
case "${1:-}" in
--check)
    check=${2:?"usage: $0 --check FILE"}
    ;;
*)
    # A build tree, as this script once wanted, is no longer needed.
    if [ $# -gt 1 ] || { [ $# -eq 1 ] && [ ! -d "$1" ]; }; then
        echo "usage: $0 [--check FILE]" >&2
        exit 2
    fi
    ;;
esac
# Where a translator reports a fault in an English text: the project's maintainers, as the
# package names them (packaging/CMakeLists.txt).
bugs=maintainers@users.noreply.c-seed-6cbd1b71.example
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program's messages are the rows X(Name, "context", "English") of a macro: the context is
# the second argument, the text the third. xgettext's C++ has no flag of its own for {1}-style
# placeholders; python-brace-format is the one msgfmt -c checks them by (a translation must keep
# every {N} of the English, in any order), so every entry whose text has one is marked so.
xgettext -L C++ --from-code=UTF-8 --keyword= --keyword=X:2c,3 --add-comments=TRANSLATORS: \
    --package-name=bowshot --msgid-bugs-address="$bugs" -o "$work/program.pot" \
    src/scene/Messages.h
awk 'BEGIN { RS = ""; ORS = "\n\n" }
{
    text = $0
    sub(/^.*\nmsgid /, "msgid ", text)
    sub(/\nmsgstr .*$/, "", text)
    if ($0 !~ /\nmsgid ""\nmsgstr ""\n"/ && text ~ /\{[1-9]\}/ && $0 !~ /\n#, /)
        sub(/\nmsgctxt /, "\n#, python-brace-format\nmsgctxt ")
    print
}' "$work/program.pot" | sed -e '1,/^#$/c\
# SPDX-License-Identifier: GPL-3.0-or-later\
# Copyright (C) 2026 The bowshot developers\
# The texts of bowshot, the template of every translation in po/ (scripts/update-po.sh).' \
    >"$work/flagged.pot"
xgettext -L Desktop --from-code=UTF-8 --omit-header -o "$work/desktop.pot" \
    data/io.github.bowshot.desktop
xgettext --from-code=UTF-8 --omit-header -o "$work/metainfo.pot" \
    data/io.github.bowshot.metainfo.xml
msgcat --use-first -o "$work/bowshot.pot" "$work/flagged.pot" "$work/desktop.pot" \
    "$work/metainfo.pot"

# Whether two templates hold the same entries, whenever each was made.
same() {
    [ -e "$2" ] && grep -v '^"POT-Creation-Date: ' "$1" >"$work/a" \
        && grep -v '^"POT-Creation-Date: ' "$2" >"$work/b" && cmp -s "$work/a" "$work/b"
}

if [ -n "$check" ]; then
    cp "$work/bowshot.pot" "$check"
    if ! same "$check" po/bowshot.pot; then
        diff -u po/bowshot.pot "$check" | grep -v '^[-+]"POT-Creation-Date: ' >&2 || true
        echo "po/bowshot.pot is not up to date with the sources: run scripts/update-po.sh" >&2
        exit 1
    fi
    exit 0
fi

same "$work/bowshot.pot" po/bowshot.pot || cp "$work/bowshot.pot" po/bowshot.pot
for po in po/*.po; do
    [ -e "$po" ] || continue
    msgmerge --quiet --update --backup=none "$po" po/bowshot.pot
done

# The guide: po4a cuts it into paragraphs, headings, list items and code blocks (po/guide/po4a.cfg
# says how). It runs on a copy, so that only the template comes from it; the template takes a
# header like the program's, and the translations are merged with it as the program's are.
mkdir -p "$work/guide/docs" "$work/guide/po/guide"
cp docs/guide.md "$work/guide/docs/"
cp po/guide/po4a.cfg "$work/guide/po/guide/"
(cd "$work/guide" && po4a --quiet --no-translations po/guide/po4a.cfg)
{
    cat <<END
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# The guide's texts (docs/guide.md), the template of every translation in po/guide/.
#, fuzzy
msgid ""
msgstr ""
"Project-Id-Version: bowshot\n"
"Report-Msgid-Bugs-To: $bugs\n"
"POT-Creation-Date: $(date -u '+%Y-%m-%d %H:%M+0000')\n"
"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
"Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
"Language-Team: LANGUAGE <LL@li.org>\n"
"Language: \n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
END
    # Everything after po4a's own header entry, which ends at the first empty line.
    sed '1,/^$/{/^$/!d}' "$work/guide/po/guide/guide.pot"
} >"$work/guide.pot"
same "$work/guide.pot" po/guide/guide.pot || cp "$work/guide.pot" po/guide/guide.pot
for po in po/guide/*.po; do
    [ -e "$po" ] || continue
    msgmerge --quiet --update --backup=none "$po" po/guide/guide.pot
done
