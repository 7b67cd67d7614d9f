// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/FormRules.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// What the command line asks for, read before any window or display is touched: the options
// of the program itself, and the toolkit's own (-platform, -style, -reverse, ...), which pass.
struct CommandLine {
    enum class Action {
        Run, // open the window
        ShowHelp, // print the help on standard output, status 0
        ShowVersion, // print the name and version on standard output, status 0
        Refuse, // print Error (and the usage when ShowUsage) on standard error, status 2
    };

    static constexpr double MinZoom = ::MinZoom;
    static constexpr double MaxZoom = ::MaxZoom;
    // The process's exit status for a command line that cannot be run.
    static constexpr int UsageStatus = 2;

    Action action = Action::Run;
    std::optional<double> zoom;
    // Starts in a window with a frame rather than on the whole screen.
    bool window = false;
    // Forgets the user's own settings before the start.
    bool resetSettings = false;
    // The value of the toolkit's -platform option, empty when it is not given.
    QString platform;
    // Given with X11's -display option, empty when it is not.
    QString display;
    // Given with the toolkit's -platformpluginpath option, empty when it is not.
    QString platformPluginPath;
    // The arguments as the toolkit reads them, the program's path first: its options with a
    // value written "-name=value" or "--name=value" become "-name" "value", which is the only
    // form the toolkit knows, so that it opens what the checks before it have looked at.
    QStringList toolkitArguments;
    // One line, for Refuse.
    QString error;
    bool showUsage = false;
};

// The value of --lang in the arguments, empty when it is not given.
QString LanguageOption(const QStringList& arguments);
// The language of the program: --lang, else the session's locale (ChooseLanguage).
std::string ProgramLanguage(const QStringList& arguments);

// Reads the arguments, the program's path first, as main receives them. The texts are in the
// language in force, so SetLanguage comes first.
CommandLine ParseCommandLine(const QStringList& arguments);

// The help text: the usage line, what the program is, its options.
QString CommandLineHelp();

// Prints what a command line other than Run asks for and returns the exit status.
int AnswerCommandLine(const CommandLine& line);
