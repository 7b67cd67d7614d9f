// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/Settings.h"

#include "support/AsPupil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

// The settings kept between runs: a lab's defaults under the user's own, files that cannot be
// read or hold wrong values, and what the program writes back. Each test has a private user
// folder and a private lab folder in place of ~/.config and /etc/xdg. Permissions are real: the
// suite runs as an unprivileged user.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readsWhatTheFilesHold_data();
    void readsWhatTheFilesHold();
    void remembersOnlyWhatChanged();
    void keepsAFileItCannotRead_data();
    void keepsAFileItCannotRead();
    void anUnreadableLabFileLeavesTheUsersOwn();
    void aPipeInPlaceOfTheFileIsLeftAloneAtOnce();
    void forgetsTheUsersFileOnly();
    void remembersAndForgetsTheLab();
    void theLabFixesWhatItLocks_data();
    void theLabFixesWhatItLocks();
    void neverWritesALockedSetting();

private:
    // Takes the full path of a file, not a folder: it makes the file's parent folders, then
    // replaces whatever the file held with the text.
    void Write(const QString& folder, const QByteArray& text);
    // With init's environment these are the bowshot/bowshot.conf paths under the user folder and
    // under the first lab folder, where the tests expect the settings code to look.
    QString UserFile() const { return user_->filePath(QStringLiteral("bowshot/bowshot.conf")); }
    QString LabFile() const { return lab_->filePath(QStringLiteral("bowshot/bowshot.conf")); }

    // Both are replaced in each init, so the folders of the test before, with all they hold, go
    // when the old QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> user_;
    std::unique_ptr<QTemporaryDir> lab_;
};

void TestSettings::init()
{
    user_ = std::make_unique<QTemporaryDir>();
    lab_ = std::make_unique<QTemporaryDir>();
    QVERIFY(user_->isValid() && lab_->isValid());
    // The lab folder comes first in XDG_CONFIG_DIRS, ahead of /etc/xdg, so its file is the
    // system-wide one found first.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(user_->path()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(lab_->path()) + ":/etc/xdg");
}

void TestSettings::Write(const QString& file, const QByteArray& text)
{
    // A failed QVERIFY here returns from this helper only; the test is marked failed, but its own
    // next lines still run.
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The file is closed and flushed when out leaves scope, before any LoadPreferences reads it.
    out.write(text);
}

void TestSettings::readsWhatTheFilesHold_data()
{
    QTest::addColumn<QByteArray>("lab");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<double>("zoom"); // 0: none, the form fits the screen
    QTest::addColumn<bool>("slowMotion");
    // A part of the one line on standard error; empty when there is none.
    QTest::addColumn<QString>("problem");
    // A null array means no file is written at all; an empty but non-null one would leave an empty
    // file, since the test checks isNull.
    const QByteArray none;
    QTest::newRow("no files: the layout's start") << none << none << true << 0.0 << false << "";
    QTest::newRow("the lab's defaults")
        << QByteArray("[Window]\nFullScreen=false\nZoom=1.5\n[Flight]\nSlowMotion=true\n") << none
        << false << 1.5 << true << "";
    QTest::newRow("the user's value beats the lab's")
        << QByteArray("[Window]\nFullScreen=false\n") << QByteArray("[Window]\nFullScreen=true\n")
        << true << 0.0 << false << "";
    QTest::newRow("the lab's other values stay under the user's")
        << QByteArray("[Window]\nZoom=2\n") << QByteArray("[Flight]\nSlowMotion=true\n") << true
        << 2.0 << true << "";
    // The value is refused with a problem, and with no lab zoom beneath, none is left: the
    // expected 0.
    QTest::newRow("a zoom of 1e9") << none << QByteArray("[Window]\nZoom=1e9\n") << true << 0.0
                                   << false << "has wrong values (Window/Zoom=1e9)";
    // The user's 0.1 is refused, and the lab's 2 shows through, as if the user's line were not
    // there.
    QTest::newRow("a zoom below the smallest, the lab's zoom beneath")
        << QByteArray("[Window]\nZoom=2\n") << QByteArray("[Window]\nZoom=0.1\n") << true << 2.0
        << false << "Window/Zoom=0.1";
    QTest::newRow("a zoom with a decimal comma")
        << none << QByteArray("[Window]\nZoom=1,5\n") << true << 0.0 << false << "Window/Zoom";
    QTest::newRow("not a yes or no")
        << none << QByteArray("[Window]\nFullScreen=maybe\n[Flight]\nSlowMotion=2\n") << true << 0.0
        << false << "(Window/FullScreen=maybe, Flight/SlowMotion=2)";
    QTest::newRow("a window geometry that is not one")
        << none << QByteArray("[Window]\nGeometry=@ByteArray(nonsense)\nFullScreen=false\n")
        << false << 0.0 << false << "Window/Geometry";
    QTest::newRow("wrong values beside a good one")
        << none << QByteArray("[Window]\nZoom=huge\n[Flight]\nSlowMotion=true\n") << true << 0.0
        << true << "Window/Zoom=huge";
    // The user's file is not partly used: its FullScreen=true and Zoom=3 are both dropped, so the
    // lab's false stands.
    QTest::newRow("a malformed user's file is left out whole")
        << QByteArray("[Window]\nFullScreen=false\n")
        << QByteArray("[Window\nFullScreen=true\nZoom=3\n\x01\xff") << false << 0.0 << false
        << "is malformed";
    // The length is given because the bytes hold a \x00, where the array would otherwise end; it
    // keeps the first 18 bytes.
    QTest::newRow("random bytes in the user's file")
        << QByteArray("[Window]\nZoom=2\n")
        << QByteArray("\x8f\x12Zoom=3\xc3(\xfe\xff\x00\x01[Window]\n", 18) << true << 2.0 << false
        << "is malformed";
    QTest::newRow("a line that is neither a section nor a value")
        << none << QByteArray("[Window]\nFullScreen false\n") << true << 0.0 << false
        << "is malformed";
    QTest::newRow("a malformed lab's file is left out whole")
        << QByteArray("[Flight\nSlowMotion=true\n") << QByteArray("[Window]\nZoom=1.25\n") << true
        << 1.25 << false << "is malformed";
}

void TestSettings::readsWhatTheFilesHold()
{
    QFETCH(QByteArray, lab);
    QFETCH(QByteArray, user);
    QFETCH(bool, fullScreen);
    QFETCH(double, zoom);
    QFETCH(bool, slowMotion);
    QFETCH(QString, problem);
    // A file is written only for a non-null column, so "no files" leaves both folders empty.
    if (!lab.isNull())
        Write(LabFile(), lab);
    if (!user.isNull())
        Write(UserFile(), user);

    const ReadPreferences read = LoadPreferences();
    QCOMPARE(read.values.fullScreen, fullScreen);
    // value_or(0) turns "no zoom" into the 0 the column uses for it.
    QCOMPARE(read.values.zoom.value_or(0), zoom);
    QCOMPARE(read.values.slowMotion, slowMotion);
    // No row gives a usable geometry; the row with nonsense must still read back empty.
    QVERIFY(read.values.windowGeometry.isEmpty());
    if (problem.isEmpty()) {
        QCOMPARE(read.problem, QString());
    } else {
        QVERIFY2(read.problem.contains(problem), qPrintable(read.problem));
        // The problem is one line on standard error, so it may hold no line break even when
        // several values are wrong.
        QVERIFY2(!read.problem.contains(QLatin1Char('\n')), qPrintable(read.problem));
    }
}

void TestSettings::remembersOnlyWhatChanged()
{
    // The lab says FullScreen=false and Zoom=2; the user's remembered true must win over the
    // first.
    Write(LabFile(), "[Window]\nZoom=2\nFullScreen=false\n");
    RememberFullScreen(true);
    RememberSlowMotion(true);
    RememberWindowGeometry(QByteArray::fromHex("01d9d0cb0003"));

    const ReadPreferences read = LoadPreferences();
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.values.fullScreen, true);
    QCOMPARE(read.values.slowMotion, true);
    QCOMPARE(read.values.windowGeometry, QByteArray::fromHex("01d9d0cb0003"));
    // The lab's zoom was not copied into the user's file: a new default of the lab applies.
    QCOMPARE(read.values.zoom.value_or(0), 2.0);
    // NativeFormat on Linux is the INI format, so this opens the same file the program writes.
    QSettings userFile(UserFile(), QSettings::NativeFormat);
    QVERIFY(!userFile.contains(QStringLiteral("Window/Zoom")));

    // Once the user chooses a zoom, theirs (0.75) beats the lab's 2.
    RememberZoom(0.75);
    QCOMPARE(LoadPreferences().values.zoom.value_or(0), 0.75);
}

void TestSettings::keepsAFileItCannotRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("mode");
    // Mode 0644 keeps the two unusable rows readable by their owner; only their contents are
    // wrong.
    QTest::newRow("malformed") << QByteArray("[Window\nZoom=3\n") << 0644;
    QTest::newRow("random bytes") << QByteArray("\x8f\x12\x00Zoom=3\xc3(\xfe\n", 11) << 0644;
    // Mode 0200 is write-only for the owner, so a well-formed file still cannot be read; this
    // holds only because the suite does not run as the superuser.
    QTest::newRow("unreadable") << QByteArray("[Window]\nZoom=3\n; my own note\n") << 0200;
}

// Kept-along values never write over a file that could not be used; the user's own next choice
// moves it aside whole and starts a new file.
void TestSettings::keepsAFileItCannotRead()
{
    QFETCH(QByteArray, text);
    QFETCH(int, mode);
    Write(UserFile(), text);
    // The mode is set after Write, which needed to open the file for writing.
    QVERIFY(::chmod(QFile::encodeName(UserFile()).constData(), static_cast<mode_t>(mode)) == 0);
    const QString problem = LoadPreferences().problem;
    // The problem names the exact file it could not use.
    QVERIFY2(problem.contains(UserFile()), qPrintable(problem));

    // None of these three may touch the unusable file or put a new one beside it.
    RememberWindowGeometry(QByteArray::fromHex("01d9d0cb0003"));
    RememberFullScreen(false, Change::Kept);
    RememberZoom(2, Change::Kept);
    QCOMPARE(
        QDir(QFileInfo(UserFile()).path()).entryList(QDir::Files), QStringList { "bowshot.conf" });
    // Made readable for a moment only so that the test can compare it, even in the 0200 row; the
    // mode is put back before the next step.
    QVERIFY(::chmod(QFile::encodeName(UserFile()).constData(), 0644) == 0);
    QFile kept(UserFile());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), text);
    kept.close();
    QVERIFY(::chmod(QFile::encodeName(UserFile()).constData(), static_cast<mode_t>(mode)) == 0);

    // A user's own choice: the unusable file is expected to move to bowshot.conf.old and a new
    // file to start.
    RememberSlowMotion(true);
    const QString aside = UserFile() + QStringLiteral(".old");
    // The file set aside may still carry the 0200 mode, so it is made readable before it is
    // compared.
    QVERIFY(::chmod(QFile::encodeName(aside).constData(), 0644) == 0);
    QFile old(aside);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), text);
    const ReadPreferences read = LoadPreferences();
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.values.slowMotion, true);
    // FullScreen is the default true: the kept-along false above was never written.
    QCOMPARE(read.values.fullScreen, true);

    // Once more: the next file set aside does not take the first one's place.
    Write(UserFile(), text);
    // A second unusable file in the same place, with bowshot.conf.old still there.
    QVERIFY(::chmod(QFile::encodeName(UserFile()).constData(), static_cast<mode_t>(mode)) == 0);
    RememberSlowMotion(false);
    // The second one goes to .old.2, leaving the first .old as it was.
    QVERIFY(QFile::exists(aside + QStringLiteral(".2")));
    QCOMPARE(LoadPreferences().values.slowMotion, false);
}

void TestSettings::anUnreadableLabFileLeavesTheUsersOwn()
{
    Write(LabFile(), "[Window]\nFullScreen=false\n");
    // WriteOwner alone means the owner cannot read the lab file.
    QVERIFY(QFile::setPermissions(LabFile(), QFileDevice::WriteOwner));
    Write(UserFile(), "[Flight]\nSlowMotion=true\n");
    ReadPreferences read = LoadPreferences();
    QVERIFY2(read.problem.contains(LabFile() + QStringLiteral(" cannot be read")),
        qPrintable(read.problem));
    // Only the lab's file is to blame; the user's readable file is used as usual.
    QVERIFY2(!read.problem.contains(UserFile()), qPrintable(read.problem));
    QCOMPARE(read.values.slowMotion, true);
    // The lab's FullScreen=false is never read, so the default true stands.
    QCOMPARE(read.values.fullScreen, true);
    // Writes still go to the user's file even though the lab's could not be read.
    RememberFullScreen(false);
    RememberSlowMotion(false);
    read = LoadPreferences();
    QCOMPARE(read.values.fullScreen, false);
    QCOMPARE(read.values.slowMotion, false);

    // A folder in the lab file's place: the same.
    QVERIFY(QFile::remove(LabFile()));
    // mkpath makes a directory at the very path of the lab file.
    QVERIFY(QDir().mkpath(LabFile()));
    read = LoadPreferences();
    QVERIFY2(!read.problem.contains(UserFile()), qPrintable(read.problem));
    QCOMPARE(read.values.fullScreen, false);
}

// A pipe in the user's file's place: reading it would wait for a writer that never comes.
void TestSettings::aPipeInPlaceOfTheFileIsLeftAloneAtOnce()
{
    QVERIFY(QDir().mkpath(QFileInfo(UserFile()).path()));
    const QByteArray pipe = QFile::encodeName(UserFile());
    // A FIFO at the user file's path: opening it to read blocks until some writer opens it.
    QVERIFY(::mkfifo(pipe.constData(), 0644) == 0);
    // Should a read wait on the pipe after all, a writer comes after a while and ends it, so
    // that the test fails rather than hangs.
    std::atomic<bool> done { false }, rescued { false };
    // For up to 200 × 50 ms = 10 s the thread only waits; after that it keeps opening the write
    // end without blocking, which by POSIX succeeds only while some reader has the pipe open.
    std::thread rescue([&] {
        for (int i = 0; i < 200 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        while (!done) {
            // A successful open also lets a reader blocked in its own open go on and then see end
            // of file, so a hung load ends and the test fails.
            if (const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                rescued = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // All four calls must come back without opening the pipe to read, well inside the 10 s.
    const ReadPreferences read = LoadPreferences();
    RememberSlowMotion(true);
    RememberWindowGeometry(QByteArray::fromHex("01d9d0cb0003"));
    const QString forgot = ForgetPreferences();
    // Set only after every call, so the thread stops; it is joined before any check so it cannot
    // outlive the lambda's references.
    done = true;
    rescue.join();
    QVERIFY2(!rescued, "the program waited on the pipe");
    QVERIFY2(read.problem.contains(UserFile() + QStringLiteral(" cannot be read")),
        qPrintable(read.problem));
    QCOMPARE(read.values.slowMotion, false);
    QVERIFY2(forgot.contains(UserFile()), qPrintable(forgot));
    // ForgetPreferences names the pipe as a problem and leaves it in place: it still exists but is
    // not a regular file.
    QVERIFY(QFileInfo(UserFile()).exists() && !QFileInfo(UserFile()).isFile());
}

void TestSettings::forgetsTheUsersFileOnly()
{
    Write(LabFile(), "[Flight]\nSlowMotion=true\n");
    Write(UserFile(), "[Window]\nFullScreen=false\n[Flight]\nSlowMotion=false\n");
    // An empty string means the forgetting went through.
    QCOMPARE(ForgetPreferences(), QString());
    QVERIFY(!QFile::exists(UserFile()));
    QVERIFY(QFile::exists(LabFile()));
    const ReadPreferences read = LoadPreferences();
    // With the user's file gone, FullScreen is the default true and SlowMotion the lab's true.
    QCOMPARE(read.values.fullScreen, true);
    QCOMPARE(read.values.slowMotion, true);
    // Nothing to forget is no problem either.
    QCOMPARE(ForgetPreferences(), QString());
}

// The Lab's choices are kept as the View menu's are, a wrong world gives Earth and names its
// key, and --reset-settings' forgetting leaves the lesson's Earth without air.
void TestSettings::remembersAndForgetsTheLab()
{
    QCOMPARE(LoadPreferences().values.gravity, World::Earth);
    RememberGravity(World::Moon);
    RememberAirResistance(true);
    ReadPreferences read = LoadPreferences();
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.values.gravity, World::Moon);
    QCOMPARE(read.values.airResistance, true);
    // Read as INI: the world is stored by its name as text.
    QSettings userFile(UserFile(), QSettings::IniFormat);
    QCOMPARE(userFile.value(QStringLiteral("Lab/Gravity")).toString(), QStringLiteral("Moon"));

    // Overwrites the user's file with an unknown world beside a valid value.
    Write(UserFile(), "[Lab]\nGravity=Pluto\nAirResistance=true\n");
    read = LoadPreferences();
    // The unknown world falls back to Earth, while AirResistance=true from the same file is still
    // used.
    QCOMPARE(read.values.gravity, World::Earth);
    QCOMPARE(read.values.airResistance, true);
    QVERIFY2(read.problem.contains(QStringLiteral("Lab/Gravity=Pluto")), qPrintable(read.problem));

    QCOMPARE(ForgetPreferences(), QString());
    read = LoadPreferences();
    QCOMPARE(read.values.gravity, World::Earth);
    // The forgetting removes the user's air resistance too, leaving the default false.
    QCOMPARE(read.values.airResistance, false);
}

namespace {

// The settings that a read found fixed, by their keys in the file.
QString LockedKeys(const Preferences& values)
{
    // The order of this table is the order of the returned names, which the rows' locked column
    // follows.
    static const std::pair<Lockable, const char*> keys[] {
        { Lockable::FullScreen, "Window/FullScreen" }, { Lockable::Zoom, "Window/Zoom" },
        { Lockable::SlowMotion, "Flight/SlowMotion" }, { Lockable::KeepTrails, "View/KeepTrails" },
        { Lockable::Grid, "View/Grid" }, { Lockable::Gravity, "Lab/Gravity" },
        { Lockable::AirResistance, "Lab/AirResistance" }, { Lockable::Vectors, "Lab/Vectors" }
    };
    QStringList names;
    for (const auto& [setting, key] : keys) {
        if (values.Locked(setting))
            names.append(QString::fromLatin1(key));
    }
    // Names are joined by single spaces; an empty string when nothing is locked.
    return names.join(QLatin1Char(' '));
}

} // namespace

void TestSettings::theLabFixesWhatItLocks_data()
{
    QTest::addColumn<QByteArray>("lab");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<double>("zoom"); // 0: none, the form fits the screen
    QTest::addColumn<bool>("slowMotion");
    QTest::addColumn<QString>("locked"); // the keys fixed, in the order of the file's sections
    QTest::addColumn<QString>("problem"); // a part of the line on standard error, or empty
    // FullScreen is locked, so the lab's false beats the user's true; Zoom is not, so the user's
    // 1.5 beats the lab's 2.
    QTest::newRow("a locked mode beats the user's, an unlocked zoom does not")
        << QByteArray("[General]\nLocked=Window/FullScreen\n[Window]\nFullScreen=false\nZoom=2\n")
        << QByteArray("[Window]\nFullScreen=true\nZoom=1.5\n") << false << 1.5 << false
        << "Window/FullScreen"
        << "";
    // Spaces after the comma are dropped. A locked setting the lab gives no value for takes the
    // program's default: FullScreen true and no zoom, not the user's 3.
    QTest::newRow("two names and spaces; locked without a lab's value: the default")
        << QByteArray(
               "[General]\nLocked=Window/FullScreen,  Window/Zoom\n[Flight]\nSlowMotion=true\n")
        << QByteArray("[Window]\nFullScreen=false\nZoom=3\n[Flight]\nSlowMotion=false\n") << true
        << 0.0 << false << "Window/FullScreen Window/Zoom"
        << "";
    // In quotes the list is one INI string; unquoted, as in the other rows, QSettings splits it at
    // the commas into a list. Both forms must give the same names.
    QTest::newRow("the names in quotes, every lockable one")
        << QByteArray("[General]\nLocked=\"Window/FullScreen,Window/Zoom,Flight/SlowMotion,"
                      "View/KeepTrails,View/Grid,Lab/Gravity,Lab/AirResistance,Lab/Vectors\"\n"
                      "[Window]\nZoom=1.25\n[Flight]\nSlowMotion=true\n")
        << QByteArray("[Window]\nZoom=3\n[Flight]\nSlowMotion=false\n") << true << 1.25 << true
        << "Window/FullScreen Window/Zoom Flight/SlowMotion View/KeepTrails View/Grid "
           "Lab/Gravity Lab/AirResistance Lab/Vectors"
        << "";
    // Names are matched with their case: window/zoom is unknown, so the user's Zoom=2 stands.
    QTest::newRow("an unknown name is said and left out, the known one holds")
        << QByteArray("[General]\nLocked=Window/Colour, Flight/SlowMotion, window/zoom\n"
                      "[Flight]\nSlowMotion=true\n")
        << QByteArray("[Window]\nZoom=2\n[Flight]\nSlowMotion=false\n") << true << 2.0 << true
        << "Flight/SlowMotion"
        << "locks settings there are not (Window/Colour, window/zoom)";
    // A null user array: no user file is written for this row.
    QTest::newRow("the window's place cannot be locked")
        << QByteArray("[General]\nLocked=Window/Geometry\n") << QByteArray() << true << 0.0 << false
        << ""
        << "(Window/Geometry)";
    // Locked counts only in the lab's file; here the user's false still beats the lab's true.
    QTest::newRow("Locked in the user's file fixes nothing")
        << QByteArray("[Window]\nFullScreen=true\n")
        << QByteArray("[General]\nLocked=Window/FullScreen\n[Window]\nFullScreen=false\n") << false
        << 0.0 << false << ""
        << "";
    QTest::newRow("a malformed lab's file locks nothing")
        << QByteArray("[General\nLocked=Window/FullScreen\n")
        << QByteArray("[Window]\nFullScreen=false\n") << false << 0.0 << false << ""
        << "is malformed";
    // An empty Locked is no problem and locks nothing, so the user's false wins.
    QTest::newRow("an empty Locked locks nothing")
        << QByteArray("[General]\nLocked=\n[Window]\nFullScreen=true\n")
        << QByteArray("[Window]\nFullScreen=false\n") << false << 0.0 << false << ""
        << "";
}

void TestSettings::theLabFixesWhatItLocks()
{
    QFETCH(QByteArray, lab);
    QFETCH(QByteArray, user);
    QFETCH(bool, fullScreen);
    QFETCH(double, zoom);
    QFETCH(bool, slowMotion);
    QFETCH(QString, locked);
    QFETCH(QString, problem);
    // Written in every row, unlike readsWhatTheFilesHold: each row here has a lab file.
    Write(LabFile(), lab);
    if (!user.isNull())
        Write(UserFile(), user);

    const ReadPreferences read = LoadPreferences();
    QCOMPARE(read.values.fullScreen, fullScreen);
    QCOMPARE(read.values.zoom.value_or(0), zoom);
    QCOMPARE(read.values.slowMotion, slowMotion);
    QCOMPARE(LockedKeys(read.values), locked);
    if (problem.isEmpty())
        QCOMPARE(read.problem, QString());
    else
        QVERIFY2(read.problem.contains(problem), qPrintable(read.problem));
}

// What the program would write of a locked setting goes nowhere, a user's value for it already
// in the file stays untouched, and the unlocked ones are written as ever.
void TestSettings::neverWritesALockedSetting()
{
    // Four settings locked; only FullScreen has a lab value.
    Write(LabFile(),
        "[General]\nLocked=Window/FullScreen, Window/Zoom, View/Grid, Lab/Gravity\n"
        "[Window]\nFullScreen=true\n");
    // A user's value for Zoom, already in the file before the lock is read.
    Write(UserFile(), "[Window]\nZoom=2\n");
    QCOMPARE(LoadPreferences().problem, QString());
    RememberFullScreen(false);
    RememberZoom(1.5);
    // Forgetting a locked setting must leave the user's old Zoom=2 in place as well.
    ForgetZoom();
    RememberGrid(true);
    RememberGravity(World::Moon);
    RememberKeepTrails(true);
    RememberSlowMotion(true);

    QSettings file(UserFile(), QSettings::IniFormat);
    QStringList keys = file.allKeys();
    keys.sort();
    // Only the two unlocked settings written here and the user's old Zoom remain; FullScreen, Grid
    // and Gravity were never written.
    QCOMPARE(keys,
        QStringList({ QStringLiteral("Flight/SlowMotion"), QStringLiteral("View/KeepTrails"),
            QStringLiteral("Window/Zoom") }));
    // Neither RememberZoom(1.5) nor ForgetZoom reached the file.
    QCOMPARE(file.value(QStringLiteral("Window/Zoom")).toString(), QStringLiteral("2"));

    // Once the lab unlocks them, they are the user's again.
    Write(LabFile(), "[Window]\nFullScreen=true\n");
    const ReadPreferences read = LoadPreferences();
    // The user's old Zoom=2 now applies again.
    QCOMPARE(read.values.zoom.value_or(0), 2.0);
    RememberFullScreen(false);
    QCOMPARE(LoadPreferences().values.fullScreen, false);
}

int main(int argc, char* argv[])
{
    // RunAsPupil comes before the application and any test, so that every permission check above
    // meets a user the file modes bind.
    RunAsPupil();
    QCoreApplication app(argc, argv);
    TestSettings test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settings.moc"
