// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/DisplayCheck.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

// The platforms where the start-up check must let the toolkit go on (the test suite itself runs
// on the offscreen one) and the ones where it must speak first. The environment is set for each
// row; no real display is needed.
class TestDisplayCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void problem_data();
    void problem();

private:
    QTemporaryDir runtime_;
};

// Runs once before the rows, so the file exists when problem_data builds its full path and when
// the rows name it relative to the runtime directory.
void TestDisplayCheck::initTestCase()
{
    QVERIFY(runtime_.isValid());
    // Stands for a compositor's socket: the check looks for it, it does not talk to it.
    QFile socket(runtime_.filePath(QStringLiteral("wayland-test")));
    // Opening for writing creates an empty file; it is closed when the QFile goes out of scope,
    // and the file stays in the directory.
    QVERIFY(socket.open(QIODevice::WriteOnly));
}

void TestDisplayCheck::problem_data()
{
    // The first two columns are passed straight to DisplayProblem as the command-line values; the
    // next three become environment variables.
    QTest::addColumn<QString>("platformOption");
    QTest::addColumn<QString>("displayOption");
    QTest::addColumn<QString>("qpaPlatform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    // Empty when the program may go on; else a part of the sentence it must say.
    QTest::addColumn<QString>("problem");
    // An empty QString in any column means the variable is unset, not set to an empty value.
    const QString none;
    QTest::newRow("offscreen by option, no display")
        << "offscreen" << none << none << none << none << none;
    QTest::newRow("offscreen by QT_QPA_PLATFORM, no display")
        << none << none << "offscreen" << none << none << none;
    QTest::newRow("minimal with arguments")
        << "minimal:enable_fonts" << none << none << none << none << none;
    // A semicolon list is accepted as soon as one entry, here offscreen, can go on.
    QTest::newRow("a list falls back to offscreen")
        << none << none << "wayland;xcb;offscreen" << none << none << none;
    QTest::newRow("a platform with no plugin, by QT_QPA_PLATFORM")
        << none << none << "nosuch" << none << none << "there is no platform 'nosuch'";
    QTest::newRow("a platform with no plugin, then offscreen")
        << "nosuch;offscreen" << none << none << none << none << none;
    // xcb from the option is checked although QT_QPA_PLATFORM says offscreen, so the missing
    // DISPLAY is reported.
    QTest::newRow("the option beats QT_QPA_PLATFORM")
        << "xcb" << none << "offscreen" << none << none << "DISPLAY is not set";
    QTest::newRow("nothing set") << none << none << none << none << none
                                 << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QTest::newRow("a Wayland socket that is there, DISPLAY unset")
        << none << none << none << none << "wayland-test" << none;
    // WAYLAND_DISPLAY may also be an absolute path; it points at the same file created in
    // initTestCase.
    QTest::newRow("a Wayland socket given by its path")
        << "wayland" << none << none << none << runtime_.filePath(QStringLiteral("wayland-test"))
        << none;
    QTest::newRow("a Wayland socket that is not there, DISPLAY unset")
        << none << none << none << none << "wayland-gone"
        << "the Wayland display 'wayland-gone' named by WAYLAND_DISPLAY is not there; DISPLAY is "
           "not set";
    // No X server is expected to answer on this display, so the check must report it by the name
    // DISPLAY gave.
    QTest::newRow("DISPLAY without a server")
        << none << none << none << ":987" << none << "the X display ':987' named by DISPLAY";
    QTest::newRow("-display without a server beats DISPLAY")
        << none << ":986" << none << ":987" << none << "the X display ':986' named by -display";
}

void TestDisplayCheck::problem()
{
    QFETCH(QString, platformOption);
    QFETCH(QString, displayOption);
    QFETCH(QString, qpaPlatform);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, problem);
    // Every variable is set or unset on every row, so a value left by an earlier row cannot change
    // a later one's outcome.
    const auto set = [](const char* name, const QString& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toLocal8Bit());
    };
    set("QT_QPA_PLATFORM", qpaPlatform);
    set("DISPLAY", display);
    set("WAYLAND_DISPLAY", waylandDisplay);
    set("XDG_RUNTIME_DIR", runtime_.path());
    set("XDG_SESSION_TYPE", QString());
    set("XDG_CURRENT_DESKTOP", QString());
    set("XDG_SESSION_DESKTOP", QString());

    const QDir platforms(
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    // Only an exact "wayland" counts; a list that includes it is not treated as naming Wayland.
    const bool namesWayland
        = platformOption == QLatin1String("wayland") || qpaPlatform == QLatin1String("wayland");
    // A row is skipped only when it expects success, which needs the plugin; rows expecting a
    // problem still run without it.
    if (namesWayland && platforms.entryList({ QStringLiteral("libqwayland*") }).isEmpty()
        && problem.isEmpty())
        QSKIP("The toolkit's Wayland platform is not installed here.");

    // DisplayProblem reads the environment just set and returns an empty string when the toolkit
    // may go on.
    const QString said = DisplayProblem(platformOption, displayOption);
    if (problem.isEmpty()) {
        QCOMPARE(said, QString());
    } else {
        // Every problem sentence shares this prefix; the row's text then only has to appear
        // somewhere after it.
        QVERIFY2(said.startsWith(QLatin1String("no display could be opened: ")), qPrintable(said));
        QVERIFY2(said.contains(problem), qPrintable(said));
    }
}

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_displaycheck.moc"
