// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// Prints the program's messages as the entries of a gettext template, each with its identifier
// as the context; scripts/update-po.sh adds the desktop entry's and the metainfo's texts.
#include "scene/Messages.h"

#include <iostream>
#include <string>

namespace {

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (c == '\n')
            quoted += "\\n";
        else
            quoted += c;
    }
    return quoted + "\"";
}

} // namespace

int main()
{
    std::cout << "# SPDX-License-Identifier: GPL-3.0-or-later\n"
                 "# Copyright (C) 2026 The bowshot developers\n"
                 "# The texts of bowshot, the template of every translation in po/.\n"
                 "msgid \"\"\nmsgstr \"\"\n"
                 "\"Project-Id-Version: bowshot\\n\"\n"
                 "\"MIME-Version: 1.0\\n\"\n"
                 "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                 "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    for (const Message& message : AllMessages()) {
        std::cout << "\n";
        if (!PlaceholdersOf(message.English).empty())
            std::cout << "#. {1}, {2}, ... are filled in; keep each of them.\n";
        std::cout << "msgctxt " << Quoted(message.Id) << "\nmsgid " << Quoted(message.English)
                  << "\nmsgstr \"\"\n";
    }
}
