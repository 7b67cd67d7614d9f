// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Catalogue.h"
#include "ui/AppIdentity.h"
#include "ui/CommandLine.h"
#include "ui/DisplayCheck.h"
#include "ui/Form1.h"
#include "ui/Settings.h"
#include "ui/StartUpWarming.h"
#include "ui/ToolkitTranslation.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

void SayOneLine(const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", ApplicationName, qPrintable(text));
    std::fflush(stderr);
}

} // namespace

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

    // A misspelt platform is a mistake on the command line; the toolkit would abort on it.
    if (const QString unknown = UnknownPlatform(line.platform, line.platformPluginPath);
        !unknown.isEmpty()) {
        SayOneLine(unknown);
        return CommandLine::UsageStatus;
    }
    // The toolkit aborts when its platform cannot connect; say why in our own words instead.
    if (const QString problem
        = DisplayProblem(line.platform, line.display, line.platformPluginPath);
        !problem.isEmpty()) {
        SayOneLine(problem);
        return 1;
    }

    if (line.resetSettings) {
        if (const QString problem = ForgetPreferences(); !problem.isEmpty())
            SayOneLine(problem);
    }
    ReadPreferences preferences = LoadPreferences();
    if (!preferences.problem.isEmpty())
        SayOneLine(preferences.problem);
    // What the command line chooses lasts for this run; what is chosen in the window is kept.
    // What the lab's file fixes, neither changes.
    if (line.window && !preferences.values.Locked(Lockable::FullScreen))
        preferences.values.fullScreen = false;
    if (line.zoom && !preferences.values.Locked(Lockable::Zoom))
        preferences.values.zoom = line.zoom;

    // The toolkit keeps argc and argv for the whole run.
    std::vector<QByteArray> toolkitStorage;
    for (const QString& argument : line.toolkitArguments)
        toolkitStorage.push_back(argument.toLocal8Bit());
    std::vector<char*> toolkitArgv;
    for (QByteArray& argument : toolkitStorage)
        toolkitArgv.push_back(argument.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(toolkitStorage.size());

    // Only once the program runs: without the toolkit, fontconfig's configuration would never be
    // given back.
    StartUpWarming warming;
    warming.ReadFontConfiguration();
    StartNoSessionBus();
    std::optional<PlatformStartGuard> guard(std::in_place);
    QApplication app(toolkitArgc, toolkitArgv.data());
    guard.reset();
    warming.LoadImageFormats();
    warming.ListFonts();
    ApplyDesktopIdentity();
    InstallToolkitTranslation(app);
    Form1 form(preferences.values.zoom);
    form.ApplyPreferences(preferences.values);
    form.RememberChanges();
    form.show();
    const int status = QApplication::exec();
    // Long done by now; joined before the application object goes.
    warming.Finish();
    return status;
}
