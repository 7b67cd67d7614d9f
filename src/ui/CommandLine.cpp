// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/CommandLine.h"

#include "scene/Messages.h"
#include "scene/Number.h"
#include "ui/Toolkit.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The names are kept because options are looked up by name as well as by object. PlatformName,
// DisplayName and PluginPathName read toolkit options that the constructor's loop registers
// without keeping an object, and LangName is also matched by hand in LanguageOption.
const QString HelpName = QStringLiteral("help");
const QString VersionName = QStringLiteral("version");
const QString ZoomName = QStringLiteral("zoom");
const QString PlatformName = QStringLiteral("platform");
const QString DisplayName = QStringLiteral("display");
const QString PluginPathName = QStringLiteral("platformpluginpath");
const QString LangName = QStringLiteral("lang");

// The codes that have a catalogue, "de, en, fr" (the pseudo-language of the tests left out).
std::string LanguageList()
{
    std::vector<std::string> codes = Languages();
    // Sorted so that the help lists the codes in the same order whatever order Languages returns
    // them in; the separator goes only between codes, so {"en", "de"} reads "de, en".
    std::sort(codes.begin(), codes.end());
    std::string list;
    for (const std::string& code : codes) {
        if (code == "qps")
            continue;
        list += (list.empty() ? "" : ", ") + code;
    }
    return list;
}

// The parser's own complaint, in the language in force.
QString ParseError(const QCommandLineParser& parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    // Only a single unknown option gets the program's own message; with two or more, the parser's
    // own text is returned as it stands.
    if (unknown.size() == 1)
        return Said(Msg::UnknownOption, { unknown.first().toStdString() });
    // The pattern matches the parser's wording for an option given without its value. When the
    // wording differs, the parser's text is returned unchanged rather than losing the complaint.
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    if (const auto match = missing.match(parser.errorText()); match.hasMatch())
        return Said(Msg::MissingValue, { match.captured(1).toStdString() });
    return parser.errorText();
}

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
// Options that take no value. They are registered apart so that the parser does not swallow the
// next argument as their value, and ToolkitForm passes them on as written.
const char* const ToolkitFlags[] = {
    "reverse",
    "widgetcount",
    "nograb",
    "dograb",
    "sync",
    "testability",
};

// Built anew by ParseCommandLine and CommandLineHelp, so every description is said in the language
// in force at that moment. The program's options keep their objects so that isSet and value can
// test them directly.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help { { QStringLiteral("h"), HelpName }, Said(Msg::HelpHelp) };
    QCommandLineOption version { { QStringLiteral("v"), VersionName }, Said(Msg::HelpVersion) };
    QCommandLineOption window { QStringLiteral("window"), Said(Msg::HelpWindow) };
    QCommandLineOption resetSettings { QStringLiteral("reset-settings"),
        Said(Msg::HelpResetSettings) };
    // The range in the help is written with the language's decimal sign, the same sign that
    // ReadZoom accepts.
    QCommandLineOption zoom { ZoomName,
        Said(Msg::HelpZoom,
            { Decimal(FormatGeneral(CommandLine::MinZoom)),
                Decimal(FormatGeneral(CommandLine::MaxZoom)) }),
        Said(Msg::HelpZoomValue) };
    QCommandLineOption lang { LangName, Said(Msg::HelpLang, { LanguageList() }),
        Said(Msg::HelpLangValue) };

    Parser()
    {
        // -platform is one option, as the toolkit reads it, not the letters p, l, a, ...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(Said(Msg::HelpSummary));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(window);
        parser.addOption(resetSettings);
        parser.addOption(zoom);
        parser.addOption(lang);
        // Registered with a value so that "-style fusion" is not refused and value(PlatformName)
        // can read it. The empty description and the hidden flag keep them out of the help.
        for (const char* name : ToolkitOptionsWithValue) {
            QCommandLineOption option(
                QString::fromLatin1(name), QString(), Said(Msg::HelpToolkitValue));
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

// A zoom factor from MinZoom to MaxZoom, written with a period, or with a comma where the
// language writes one.
std::optional<double> ReadZoom(QString text)
{
    // A language that writes a comma has it turned into a period for the C locale: "1,5" becomes
    // "1.5" and reads as 1.5.
    if (Decimal(".") == ",")
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double factor = QLocale::c().toDouble(text.trimmed(), &ok);
    // isfinite turns away "inf" and "nan". Both bounds are inclusive, so MinZoom and MaxZoom
    // themselves are accepted.
    if (!ok || !std::isfinite(factor) || factor < CommandLine::MinZoom
        || factor > CommandLine::MaxZoom)
        return std::nullopt;
    return factor;
}

// An exact, case-sensitive comparison against every name in a table; the size N comes from the
// array itself.
template <std::size_t N> bool Among(const char* const (&names)[N], const QString& name)
{
    for (const char* known : names) {
        if (name == QLatin1String(known))
            return true;
    }
    return false;
}

// The toolkit reads "-name value" and "--name value" only (and -style=, -stylesheet=); the
// parser reads "-name=value" too. Every option of the toolkit is handed on in the form that the
// toolkit reads, so both see the same value.
QStringList ToolkitForm(const QStringList& arguments)
{
    QStringList out;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The program's path and every word that is not an option pass unchanged.
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            out.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            // Only arguments follow; the parser has refused them already.
            out.append(arguments.mid(i));
            break;
        }
        // One or two leading dashes are stripped alike, since the parser runs with single-dash
        // long options.
        const QString body = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = body.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? body : body.left(equals);
        // "--style=fusion" becomes "-style" "fusion"; "-display :1" stays a pair, with the value
        // taken from the next argument. A value-taking name that comes last keeps just its name.
        if (Among(ToolkitOptionsWithValue, name)) {
            out.append(QLatin1Char('-') + name);
            if (equals >= 0)
                out.append(body.mid(equals + 1));
            else if (i + 1 < arguments.size())
                out.append(arguments[++i]);
            continue;
        }
        // Flags and the program's own options are handed on exactly as written.
        out.append(argument);
    }
    return out;
}

// Whether a value of -platform ("name:arguments", or a list "a;b") names any platform at all.
bool NamesPlatform(const QString& value)
{
    // ":opts", ";" and the empty string name no platform, since each entry is empty before its
    // colon; "wayland;xcb" names one.
    for (const QString& entry : value.split(QLatin1Char(';'))) {
        if (!entry.section(QLatin1Char(':'), 0, 0).trimmed().isEmpty())
            return true;
    }
    return false;
}

CommandLine Refusal(const QString& error, bool showUsage)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.error = error;
    line.showUsage = showUsage;
    return line;
}

// Converted to the local 8-bit encoding and flushed at once, so the text is out before the process
// returns its status.
void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

QString ProgramName()
{
    // An empty application name falls back to the fixed name, so messages always begin with a
    // program name.
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("bowshot") : name;
}

} // namespace

// The checks run in a fixed order: parse errors first, then help, then version, then stray
// arguments, zoom and platform. "--help --zoom 99" therefore prints the help and does not refuse
// the zoom.
CommandLine ParseCommandLine(const QStringList& arguments)
{
    Parser p;
    if (!p.parser.parse(arguments))
        return Refusal(ParseError(p.parser), true);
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
    // Only the first stray argument is named in the refusal.
    if (const QStringList extra = p.parser.positionalArguments(); !extra.isEmpty())
        return Refusal(Said(Msg::UnexpectedArgument, { extra.first().toStdString() }), true);

    CommandLine line;
    if (p.parser.isSet(p.zoom)) {
        const QString text = p.parser.value(p.zoom);
        line.zoom = ReadZoom(text);
        // A bad zoom is refused without the usage text, since the message already gives the
        // accepted range and the text that was given.
        if (!line.zoom)
            return Refusal(
                Said(Msg::ZoomWanted,
                    { Decimal(FormatGeneral(CommandLine::MinZoom)),
                        Decimal(FormatGeneral(CommandLine::MaxZoom)), text.toStdString() }),
                false);
    }
    line.window = p.parser.isSet(p.window);
    line.resetSettings = p.parser.isSet(p.resetSettings);
    line.platform = p.parser.value(PlatformName);
    // The toolkit would look for a plugin with no name, and abort.
    if (p.parser.isSet(PlatformName) && !NamesPlatform(line.platform))
        return Refusal(Said(Msg::PlatformWanted), false);
    line.display = p.parser.value(DisplayName);
    line.platformPluginPath = p.parser.value(PluginPathName);
    // Built from the arguments as given, not from what the parser kept, so the toolkit sees the
    // options the checks above looked at.
    line.toolkitArguments = ToolkitForm(arguments);
    return line;
}

QString LanguageOption(const QStringList& arguments)
{
    // Scanned by hand because the language must be known before the parser's texts can be said.
    // The scan starts after the program's path and stops at "--". It accepts "--lang de", "-lang
    // de", "--lang=de" and "-lang=de"; a trailing "--lang" with no value matches nothing.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        for (const QLatin1String dashes : { QLatin1String("--"), QLatin1String("-") }) {
            const QString name = dashes + LangName;
            if (argument == name && i + 1 < arguments.size())
                return arguments.at(i + 1);
            if (argument.startsWith(name + QLatin1Char('=')))
                return argument.mid(name.size() + 1);
        }
    }
    return {};
}

std::string ProgramLanguage(const QStringList& arguments)
{
    const std::string option = LanguageOption(arguments).toStdString();
    const std::string language = qEnvironmentVariable("LANGUAGE").toStdString();
    const std::string lcAll = qEnvironmentVariable("LC_ALL").toStdString();
    const std::string lcMessages = qEnvironmentVariable("LC_MESSAGES").toStdString();
    const std::string lang = qEnvironmentVariable("LANG").toStdString();
    // Candidates in order of precedence: the option, then LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    // Unset variables are passed as empty strings.
    return ChooseLanguage({ option, language, lcAll, lcMessages, lang });
}

QString CommandLineHelp()
{
    Parser p;
    QString text = p.parser.helpText();
    // Without an application object the parser cannot know the program's name, nor read the
    // toolkit's translation of its two headings.
    const QString usage = QStringLiteral("Usage: <executable_name> [options]");
    // Only a help text that begins with exactly this line has its first line replaced.
    if (text.startsWith(usage))
        text.replace(0, usage.size(), Said(Msg::HelpUsage, { ProgramName().toStdString() }));
    // The heading of the options is swapped for the translated one, matched with its newlines so
    // that no other text is touched.
    text.replace(QStringLiteral("\nOptions:\n"),
        QLatin1Char('\n') + Said(Msg::HelpOptions) + QLatin1Char('\n'));
    return text;
}

int AnswerCommandLine(const CommandLine& line)
{
    switch (line.action) {
    case CommandLine::Action::Run:
        // Run prints nothing; the caller goes on to open the window.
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
    // Reached only for a value outside the enumeration, which is answered as a refusal.
    return CommandLine::UsageStatus;
}
