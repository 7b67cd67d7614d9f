// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The program's own start-up (main.cpp's steps: identity, command line, display check, the
// work begun on another core, the desktop identity, the main window fitted or at the --zoom
// given, which sets the window icon after its first frame) with the start-up probe: prints when
// the first frame is on the X server, then fires a default shot (RESET, ADJUST, SHOOT,
// unpaced), prints the peak resident memory and ends.

#include "FirstFrame.h"
#include "ui/AppIdentity.h"
#include "ui/CommandLine.h"
#include "ui/DisplayCheck.h"
#include "ui/Form1.h"
#include "ui/StartUpWarming.h"

#include <QApplication>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[])
{
    SetApplicationIdentity();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine line = ParseCommandLine(arguments);
    if (line.action != CommandLine::Action::Run)
        return AnswerCommandLine(line);
    if (const QString problem = DisplayProblem(line.platform, line.display); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }

    StartUpWarming warming;
    warming.ReadFontConfiguration();
    QApplication app(argc, argv);
    warming.LoadImageFormats();
    warming.ListFonts();
    ApplyDesktopIdentity();
    Form1 form(line.zoom);
    FirstFrameProbe probe([&form] {
        form.Accelerate();
        for (const char* name : { "Command1", "Command4", "Command2" })
            form.findChild<QPushButton*>(QString::fromLatin1(name))->click();
        while (form.Actions().Depth() > 0)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        PrintPeakResidentMemory();
        QApplication::exit(0);
    });
    form.show();
    const int status = QApplication::exec();
    // Long done by now; joined before the application object goes.
    warming.Finish();
    return status;
}
