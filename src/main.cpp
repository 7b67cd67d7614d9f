// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Catalogue.h"
#include "ui/AppIdentity.h"
#include "ui/CommandLine.h"
#include "ui/DisplayCheck.h"
#include "ui/Form1.h"
#include "ui/ToolkitTranslation.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    SetApplicationIdentity();

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    SetLanguage(ProgramLanguage(arguments));
    const CommandLine line = ParseCommandLine(arguments);
    if (line.action != CommandLine::Action::Run)
        return AnswerCommandLine(line);

    // The toolkit aborts when its platform cannot connect; say why in our own words instead.
    if (const QString problem = DisplayProblem(line.platform, line.display); !problem.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", ApplicationName, qPrintable(problem));
        return 1;
    }

    QApplication app(argc, argv);
    ApplyDesktopIdentity();
    InstallToolkitTranslation(app);
    Form1 form(line.zoom);
    form.show();
    return QApplication::exec();
}
