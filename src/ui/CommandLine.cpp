// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <cstdio>

namespace {

const QString HelpName = QStringLiteral("help");
const QString VersionName = QStringLiteral("version");
const QString ZoomName = QStringLiteral("zoom");
const QString PlatformName = QStringLiteral("platform");
const QString DisplayName = QStringLiteral("display");

// The options that QGuiApplication and QApplication take out of the arguments themselves.
// The parser knows them, hidden from the help, so that they are not refused as unknown.
const char* const ToolkitOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qmljsdebugger",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "geometry",
    "display",
    "title",
    "icon",
    "name",
    "session",
    "style",
    "stylesheet",
    "fontengine",
    "dialogs",
    "visual",
    "ncols",
    "cmap",
};
const char* const ToolkitFlags[] = {
    "reverse",
    "widgetcount",
    "nograb",
    "dograb",
    "sync",
    "testability",
};

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help { { QStringLiteral("h"), HelpName },
        QStringLiteral("Displays this help and exits.") };
    QCommandLineOption version { { QStringLiteral("v"), VersionName },
        QStringLiteral("Displays the name and version and exits.") };
    QCommandLineOption zoom { ZoomName,
        QStringLiteral("Lays the window out at FACTOR (%1 to %2) instead of fitting the screen;\n"
                       "a factor larger than the screen allows is lowered to the fitted one.")
            .arg(CommandLine::MinZoom)
            .arg(CommandLine::MaxZoom),
        QStringLiteral("FACTOR") };

    Parser()
    {
        // -platform is one option, as the toolkit reads it, not the letters p, l, a, ...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("Aim an arrow at a target and learn the physics of projectile motion.\n"
                           "The toolkit's own options (-platform, -style, ...) are accepted."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(zoom);
        for (const char* name : ToolkitOptionsWithValue) {
            QCommandLineOption option(
                QString::fromLatin1(name), QString(), QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const char* name : ToolkitFlags) {
            QCommandLineOption option(QString::fromLatin1(name));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
};

// A zoom factor written with a period, from MinZoom to MaxZoom.
std::optional<double> ReadZoom(const QString& text)
{
    bool ok = false;
    const double factor = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(factor) || factor < CommandLine::MinZoom
        || factor > CommandLine::MaxZoom)
        return std::nullopt;
    return factor;
}

CommandLine Refusal(const QString& error, bool showUsage)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = error;
    line.showUsage = showUsage;
    return line;
}

void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

QString ProgramName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("bowshot") : name;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    Parser p;
    if (!p.parser.parse(arguments))
        return Refusal(p.parser.errorText(), true);
    if (p.parser.isSet(p.help)) {
        CommandLine line;
        line.action = CommandLine::Action::ShowHelp;
        return line;
    }
    if (p.parser.isSet(p.version)) {
        CommandLine line;
        line.action = CommandLine::Action::ShowVersion;
        return line;
    }
    if (const QStringList extra = p.parser.positionalArguments(); !extra.isEmpty())
        return Refusal(QStringLiteral("Unexpected argument '%1'.").arg(extra.first()), true);

    CommandLine line;
    if (p.parser.isSet(p.zoom)) {
        const QString text = p.parser.value(p.zoom);
        line.zoom = ReadZoom(text);
        if (!line.zoom)
            return Refusal(QStringLiteral("--zoom wants a number from %1 to %2, not '%3'.")
                               .arg(CommandLine::MinZoom)
                               .arg(CommandLine::MaxZoom)
                               .arg(text),
                false);
    }
    line.platform = p.parser.value(PlatformName);
    line.display = p.parser.value(DisplayName);
    return line;
}

QString CommandLineHelp()
{
    Parser p;
    QString text = p.parser.helpText();
    // Without an application object the parser cannot know the program's name.
    text.replace(QStringLiteral("<executable_name>"), ProgramName());
    return text;
}

int AnswerCommandLine(const CommandLine& line)
{
    switch (line.action) {
    case CommandLine::Action::Run:
        return 0;
    case CommandLine::Action::ShowHelp:
        Print(stdout, CommandLineHelp());
        return 0;
    case CommandLine::Action::ShowVersion:
        Print(stdout,
            QStringLiteral("%1 %2\n").arg(ProgramName(), QCoreApplication::applicationVersion()));
        return 0;
    case CommandLine::Action::Refuse:
        Print(stderr, QStringLiteral("%1: %2\n").arg(ProgramName(), line.error));
        if (line.showUsage)
            Print(stderr, QStringLiteral("\n") + CommandLineHelp());
        return CommandLine::UsageStatus;
    }
    return CommandLine::UsageStatus;
}
