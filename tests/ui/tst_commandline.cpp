// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/CommandLine.h"

#include "scene/Catalogue.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The command line as a user meets it: the real program started with arguments, its exit
// status and what it prints; and the reading of the arguments that are run, in process.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void helpAndVersionPrintAndEnd_data();
    void helpAndVersionPrintAndEnd();
    void refusedArgumentsEndWithUsageStatus_data();
    void refusedArgumentsEndWithUsageStatus();
    void badZoomIsOneLine_data();
    void badZoomIsOneLine();
    void noDisplayIsOneLineAndStatus1_data();
    void noDisplayIsOneLineAndStatus1();
    void argumentsThatRun_data();
    void argumentsThatRun();
    void languageOfTheCommandLine_data();
    void languageOfTheCommandLine();
    void commaZoomInACommaLanguage();
    void toolkitOptionFormsEndCleanly_data();
    void toolkitOptionFormsEndCleanly();
    void toolkitGetsItsOwnForm_data();
    void toolkitGetsItsOwnForm();

private:
    // Lives as long as the test object. toolkitOptionFormsEndCleanly points XDG_CONFIG_HOME at it,
    // so every program it starts gets this directory as its configuration home, and runs that
    // bring a window up find an empty one.
    QTemporaryDir config_;
};

namespace {

// status stays -1 when the program did not start, did not end within the time limit, or ended
// other than normally. A crash can therefore never match an expected exit code. out and err stay
// empty in the first two cases.
struct Finished {
    int status = -1;
    QString out;
    QString err;
};

// Starts the program with no display at all: whatever it prints, it must not need one. It
// speaks English unless a test asks for another language, whatever the caller's locale.
Finished Run(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    // The arguments go over as a list, not through a shell. An empty argument such as the one in
    // the "-platform \"\"" row reaches the program as an empty string and is not dropped.
    program.start(QStringLiteral(BOWSHOT_PROGRAM), arguments);
    Finished done;
    // Twenty seconds. On a failure to start or a timeout, the child is killed and reaped so that
    // no program outlives the test. Returning done with status -1 then makes the caller's status
    // check fail.
    if (!program.waitForStarted() || !program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return done;
    }
    if (program.exitStatus() == QProcess::NormalExit)
        done.status = program.exitCode();
    // Both streams are read only after the program has ended, so each holds everything it printed.
    done.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    done.err = QString::fromLocal8Bit(program.readAllStandardError());
    return done;
}

// Removes the four variables through which the toolkit finds a display or chooses a platform, so
// any display must come from the test itself. It also sets LANGUAGE to en;
// languageOfTheCommandLine removes that again when the language itself is under test.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    return environment;
}

Finished Run(const QStringList& arguments)
{
    return Run(arguments, WithoutDisplay());
}

// This is the first line of the help text, and every refusal must contain it too. Callers match it
// with startsWith and contains, so its trailing newline is part of each match.
const QString Usage = QStringLiteral("Usage: bowshot [options]\n");

// Looks for the toolkit's Wayland platform plugin, by file name, in the toolkit's plugin
// directory. noDisplayIsOneLineAndStatus1 uses it to skip the row that needs that platform.
bool WaylandInstalled()
{
    const QDir platforms(
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({ QStringLiteral("libqwayland*") }).isEmpty();
}

} // namespace

// --help wins over a zoom out of range that follows it, and over the toolkit's options that come
// before it. Either way the program prints its help and ends with status 0.
void TestCommandLine::helpAndVersionPrintAndEnd_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    // The version output is exactly one line: the program name, a space, the version and a
    // newline.
    const QString version = QStringLiteral("bowshot %1\n").arg(QStringLiteral(BOWSHOT_VERSION));
    QTest::newRow("--help") << QStringList { "--help" } << Usage;
    QTest::newRow("-h") << QStringList { "-h" } << Usage;
    QTest::newRow("--help beats a bad zoom after it")
        << QStringList { "--help", "--zoom", "9" } << Usage;
    QTest::newRow("--help with the toolkit's options")
        << QStringList { "-platform", "xcb", "-reverse", "--help" } << Usage;
    QTest::newRow("--version") << QStringList { "--version" } << version;
    QTest::newRow("-v") << QStringList { "-v" } << version;
}

void TestCommandLine::helpAndVersionPrintAndEnd()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const Finished done = Run(arguments);
    QCOMPARE(done.status, 0);
    QCOMPARE(done.err, QString());
    QVERIFY2(done.out.startsWith(firstLine), qPrintable(done.out));
    // Help must name the program's own options and leave the toolkit's options out. The version
    // output must be the one line and nothing more.
    if (firstLine == Usage) {
        for (const char* option : { "--help", "--version", "--zoom <FACTOR>" })
            QVERIFY2(done.out.contains(QLatin1String(option)), option);
        // The toolkit's options are accepted but not the program's to explain.
        QVERIFY(!done.out.contains(QLatin1String("-reverse")));
    } else {
        QCOMPARE(done.out, firstLine);
    }
}

// An unknown option is named without its dashes ('bogus' for --bogus). An option that lacks its
// value is named as written ('-platform', '--zoom').
void TestCommandLine::refusedArgumentsEndWithUsageStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown long option")
        << QStringList { "--bogus" } << QStringLiteral("bowshot: Unknown option 'bogus'.\n");
    QTest::newRow("unknown single-dash word")
        << QStringList { "-fullscreen" }
        << QStringLiteral("bowshot: Unknown option 'fullscreen'.\n");
    // The refusal comes even after a valid zoom, so one bad word anywhere refuses the whole
    // command line.
    QTest::newRow("unknown option after a good one") << QStringList { "--zoom", "2",
        "--bogus" } << QStringLiteral("bowshot: Unknown option 'bogus'.\n");
    QTest::newRow("a file name") << QStringList { "scene.txt" }
                                 << QStringLiteral("bowshot: Unexpected argument 'scene.txt'.\n");
    QTest::newRow("-platform without its value")
        << QStringList { "-platform" }
        << QStringLiteral("bowshot: Missing value after '-platform'.\n");
    QTest::newRow("--zoom without its value")
        << QStringList { "--zoom" } << QStringLiteral("bowshot: Missing value after '--zoom'.\n");
}

void TestCommandLine::refusedArgumentsEndWithUsageStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Finished done = Run(arguments);
    // Status 2 marks a usage error. Nothing goes to standard output, and standard error holds the
    // one-line reason first, then the usage text.
    QCOMPARE(done.status, 2);
    QCOMPARE(done.out, QString());
    QVERIFY2(done.err.startsWith(error), qPrintable(done.err));
    QVERIFY2(done.err.contains(Usage), qPrintable(done.err));
}

// The accepted range is 0.5 to 4 with both ends included (argumentsThatRun accepts 0.5 and 4), so
// 0.49 and 4.01 fall just outside. "1,5" is refused here because these runs are in English,
// whereas commaZoomInACommaLanguage accepts it in German. "2x" shows that trailing text is not
// ignored.
void TestCommandLine::badZoomIsOneLine_data()
{
    QTest::addColumn<QString>("factor");
    QTest::newRow("a word") << "large";
    QTest::newRow("empty") << "";
    QTest::newRow("just below the smallest") << "0.49";
    QTest::newRow("just above the largest") << "4.01";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-2";
    QTest::newRow("decimal comma") << "1,5";
    QTest::newRow("not a number") << "nan";
    QTest::newRow("infinite") << "inf";
    QTest::newRow("a number and more") << "2x";
    QTest::newRow("huge") << "1e308";
}

void TestCommandLine::badZoomIsOneLine()
{
    QFETCH(QString, factor);
    // Both spellings, the value as the next argument and the value after '=', must give the same
    // single line. The factor is quoted exactly as given, so the empty row prints ''.
    for (const QStringList& arguments :
        { QStringList { "--zoom", factor }, QStringList { "--zoom=" + factor } }) {
        const Finished done = Run(arguments);
        QCOMPARE(done.status, 2);
        QCOMPARE(done.out, QString());
        QCOMPARE(done.err,
            QStringLiteral("bowshot: --zoom wants a number from 0.5 to 4, not '%1'.\n")
                .arg(factor));
    }
}

// Status 1 marks a missing display, with a single line that names the variable or option behind
// the display that failed. Each row sets at most one variable on top of WithoutDisplay.
void TestCommandLine::noDisplayIsOneLineAndStatus1_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    const QString none = QStringLiteral(
        "bowshot: no display could be opened: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
    const QString silent = QStringLiteral("bowshot: no display could be opened: the X display "
                                          "':987' named by DISPLAY does not answer\n");
    QTest::newRow("nothing set") << QStringList() << QString() << QString() << none;
    QTest::newRow("nothing set, a good zoom")
        << QStringList { "--zoom", "2" } << QString() << QString() << none;
    QTest::newRow("DISPLAY names a server that is not there") << QStringList() << "DISPLAY"
                                                              << ":987" << silent;
    QTest::newRow("X11 asked for by name, DISPLAY unset")
        << QStringList { "-platform", "xcb" } << QString() << QString()
        << QStringLiteral("bowshot: no display could be opened: DISPLAY is not set\n");
    QTest::newRow("Wayland asked for, its socket missing")
        << QStringList { "-platform", "wayland" } << "WAYLAND_DISPLAY"
        << "no-such-compositor"
        << QStringLiteral("bowshot: no display could be opened: the Wayland display "
                          "'no-such-compositor' named by WAYLAND_DISPLAY is not there\n");
}

void TestCommandLine::noDisplayIsOneLineAndStatus1()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, message);
    // Without the plugin the program refuses -platform wayland as a usage error, so this row's
    // status 1 and its message could not occur.
    if (arguments.contains(QLatin1String("wayland")) && !WaylandInstalled())
        QSKIP("The toolkit's Wayland platform is not installed: -platform wayland is refused.");
    QProcessEnvironment environment = WithoutDisplay();
    if (!variable.isEmpty())
        environment.insert(variable, value);
    const Finished done = Run(arguments, environment);
    QCOMPARE(done.status, 1);
    QCOMPARE(done.err, message);
    QCOMPARE(done.out, QString());
}

void TestCommandLine::toolkitOptionFormsEndCleanly_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("qpaPlatform");
    // -1: the window is up and the program still runs; else its exit status.
    QTest::addColumn<int>("status");
    // A part of what it says on standard error, when it ends.
    QTest::addColumn<QString>("says");
    // -1: the program must still be running when the wait runs out.
    const int runs = -1;
    const QString none;
    QTest::newRow("--platform=offscreen, no display")
        << QStringList { "--platform=offscreen" } << none << runs << none;
    QTest::newRow("-platform=offscreen, no display")
        << QStringList { "-platform=offscreen" } << none << runs << none;
    QTest::newRow("--platform offscreen, no display")
        << QStringList { "--platform", "offscreen" } << none << runs << none;
    // A platform list whose first name is misspelt still brings a window up, as the offscreen rows
    // without a misspelling do.
    QTest::newRow("a misspelt platform before a good one")
        << QStringList { "-platform", "xbc;offscreen" } << none << runs << none;
    QTest::newRow("-platform with arguments of its own")
        << QStringList { "-platform=offscreen:fontengine=freetype" } << none << runs << none;
    // DISPLAY is set to another dead display below, so the message must name the display given by
    // the option and say it came from -display, whichever dash form was used.
    QTest::newRow("-display=:987 beside a dead DISPLAY")
        << QStringList { "-display=:987" } << none << 1 << "':987' named by -display";
    QTest::newRow("--display=:987 beside a dead DISPLAY")
        << QStringList { "--display=:987" } << none << 1 << "':987' named by -display";
    QTest::newRow("--display :987 beside a dead DISPLAY")
        << QStringList { "--display", ":987" } << none << 1 << "':987' named by -display";
    QTest::newRow("-platform \"\"")
        << QStringList { "-platform", "" } << none << 2 << "-platform wants the name of a platform";
    QTest::newRow("-platform=") << QStringList { "-platform=" } << none << 2
                                << "-platform wants the name of a platform";
    QTest::newRow("-platform of separators only")
        << QStringList { "-platform", ";:" } << none << 2 << "-platform wants the name";
    QTest::newRow("-platform xbc") << QStringList { "-platform", "xbc" } << none << 2
                                   << "-platform names no platform that is installed: 'xbc'";
    QTest::newRow("--platform=xbc")
        << QStringList { "--platform=xbc" } << none << 2 << "no platform that is installed";
    // A misspelt QT_QPA_PLATFORM comes from the environment, not from the arguments, so it ends as
    // a display failure (status 1) and not as a usage error (status 2).
    QTest::newRow("QT_QPA_PLATFORM misspelt")
        << QStringList() << "xbc" << 1 << "no display could be opened: there is no platform 'xbc'";
    QTest::newRow("a flag of the toolkit given a value")
        << QStringList { "-reverse=yes" } << none << 2 << "Unexpected value after '-reverse'";
}

void TestCommandLine::toolkitOptionFormsEndCleanly()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, qpaPlatform);
    QFETCH(int, status);
    QFETCH(QString, says);
    QProcessEnvironment environment = WithoutDisplay();
    // Every row runs beside a DISPLAY that answers nothing. A run that reaches the window must
    // therefore have taken its platform from the arguments.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":986"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
    if (!qpaPlatform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), qpaPlatform);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BOWSHOT_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    // A program that would abort does so while the toolkit starts, well within this.
    const bool ended = program.waitForFinished(4000);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // Only rows that expect -1 pass when the program is still running. Killing it keeps the
    // process from outliving the test.
    if (!ended) {
        program.kill();
        program.waitForFinished();
        QVERIFY2(
            status == -1, qPrintable(QStringLiteral("still runs; wanted status %1").arg(status)));
        return;
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status, qPrintable(err));
    QVERIFY2(err.contains(says), qPrintable(err));
    // Standard error holds more than one line only for status 2 with an "Unexpected" message, that
    // is, when usage text follows the reason. Example: "-platform xbc" ends with status 2, but its
    // message starts with "-platform names…", so its standard error must be one line.
    QCOMPARE(err.count(QLatin1Char('\n')) > 1,
        status == 2 && says.startsWith(QLatin1String("Unexpected")));
}

// The program accepts --name, -name=value and --name=value. The toolkit must always receive a
// single dash and the value as the next element. Only the first '=' splits, and a value that
// starts with a dash passes unchanged. The program's own options, and flags with no value, are
// passed through as written.
void TestCommandLine::toolkitGetsItsOwnForm_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("toolkit");
    QTest::newRow("-name=value") << QStringList { "-platform=offscreen" }
                                 << QStringList { "-platform", "offscreen" };
    QTest::newRow("--name=value") << QStringList { "--display=:3" }
                                  << QStringList { "-display", ":3" };
    QTest::newRow("--name value") << QStringList { "--style", "fusion" }
                                  << QStringList { "-style", "fusion" };
    QTest::newRow("a value that looks like an option")
        << QStringList { "-qwindowtitle", "-x" } << QStringList { "-qwindowtitle", "-x" };
    QTest::newRow("a value with = in it") << QStringList { "--platform=vnc:size=800x600" }
                                          << QStringList { "-platform", "vnc:size=800x600" };
    QTest::newRow("the program's own options pass as they are") << QStringList { "--zoom=2",
        "--window", "-reverse" } << QStringList { "--zoom=2", "--window", "-reverse" };
}

void TestCommandLine::toolkitGetsItsOwnForm()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, toolkit);
    // The program name goes in first and must stay the first toolkit argument.
    const CommandLine line = ParseCommandLine(QStringList { "bowshot" } + arguments);
    QCOMPARE(line.action, CommandLine::Action::Run);
    QCOMPARE(line.toolkitArguments, QStringList { "bowshot" } + toolkit);
}

void TestCommandLine::argumentsThatRun_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    // Zoom 0 stands for "no --zoom given", checked through has_value below.
    const double none = 0;
    QTest::newRow("none") << QStringList() << none << QString() << QString();
    QTest::newRow("smallest zoom")
        << QStringList { "--zoom", "0.5" } << 0.5 << QString() << QString();
    QTest::newRow("largest zoom, written with =")
        << QStringList { "--zoom=4" } << 4.0 << QString() << QString();
    // Spaces around the factor are trimmed before it is read, so " 1.25 " gives 1.25.
    QTest::newRow("zoom with spaces around")
        << QStringList { "--zoom", " 1.25 " } << 1.25 << QString() << QString();
    QTest::newRow("single-dash zoom")
        << QStringList { "-zoom", "2" } << 2.0 << QString() << QString();
    QTest::newRow("toolkit options") << QStringList { "-platform", "offscreen", "-style", "fusion",
        "-reverse", "-widgetcount", "-qwindowtitle", "x", "-stylesheet", "a.qss" }
                                     << none << "offscreen" << QString();
    QTest::newRow("toolkit options with =")
        << QStringList { "-platform=xcb", "-style=fusion" } << none << "xcb" << QString();
    QTest::newRow("X11 display and geometry")
        << QStringList { "-display", ":3", "-geometry", "800x600" } << none << QString() << ":3";
    QTest::newRow("a window, settings forgotten")
        << QStringList { "--window", "--reset-settings" } << none << QString() << QString();
}

void TestCommandLine::argumentsThatRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, zoom);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    const CommandLine line = ParseCommandLine(QStringList { "bowshot" } + arguments);
    QCOMPARE(line.action, CommandLine::Action::Run);
    QCOMPARE(line.error, QString());
    QCOMPARE(line.zoom.has_value(), zoom != 0);
    if (line.zoom)
        QCOMPARE(*line.zoom, zoom);
    QCOMPARE(line.platform, platform);
    QCOMPARE(line.display, display);
    // Each flag is set exactly when its option appears in the arguments.
    QCOMPARE(line.window, arguments.contains(QLatin1String("--window")));
    QCOMPARE(line.resetSettings, arguments.contains(QLatin1String("--reset-settings")));
}

// --lang wins over LANG, and LANG alone picks the language when no --lang is given. A language
// with no catalogue falls back to English even under a German LANG. Only the first line of
// standard error is compared, so the usage text that follows does not matter.
void TestCommandLine::languageOfTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("--lang de, a zoom out of range")
        << QStringList { "--lang", "de", "--zoom", "9" } << QString()
        << QStringLiteral("bowshot: --zoom braucht eine Zahl von 0,5 bis 4, nicht „9“.");
    QTest::newRow("a French session, an unknown option")
        << QStringList { "--bogus" } << QStringLiteral("fr_FR.UTF-8")
        << QStringLiteral("bowshot: Option inconnue « bogus ».");
    QTest::newRow("--lang=es over a French session, a missing value")
        << QStringList { "--lang=es", "--zoom" } << QStringLiteral("fr_FR.UTF-8")
        << QStringLiteral("bowshot: Falta un valor tras «--zoom».");
    QTest::newRow("a language without a catalogue: English")
        << QStringList { "--lang", "xx", "--bogus" } << QStringLiteral("de_DE.UTF-8")
        << QStringLiteral("bowshot: Unknown option 'bogus'.");
}

void TestCommandLine::languageOfTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, firstLine);
    QProcessEnvironment environment = WithoutDisplay();
    // With all four variables gone, only the LANG a row supplies, or its --lang, can choose the
    // language.
    environment.remove(QStringLiteral("LANGUAGE"));
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" })
        environment.remove(QString::fromLatin1(name));
    if (!locale.isEmpty())
        environment.insert(QStringLiteral("LANG"), locale);
    const Finished done = Run(arguments, environment);
    QCOMPARE(done.status, 2);
    QCOMPARE(done.err.section(QLatin1Char('\n'), 0, 0), firstLine);
}

void TestCommandLine::commaZoomInACommaLanguage()
{
    // German reads a decimal comma, so "1,5" gives 1.5. The language is set back to English before
    // any check, because a failed QCOMPARE returns at once and would otherwise leave German set
    // for the tests that follow.
    SetLanguage("de");
    const CommandLine line = ParseCommandLine({ "bowshot", "--zoom", "1,5" });
    SetLanguage("en");
    QCOMPARE(line.action, CommandLine::Action::Run);
    QCOMPARE(line.zoom.value_or(0), 1.5);
}

// No application object is created: the in-process tests only parse arguments, and every test that
// needs a display starts the program as a separate process.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
