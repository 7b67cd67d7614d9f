// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/SaveFile.h"

#include "support/AsPupil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <csignal>

namespace {

// A small file system of the test's own, mounted where the superuser may: in a mount namespace
// of this process alone, so that nothing else sees it and it goes when the process ends.
// Empty when it could not be had.
QString SmallDisk;

void MountSmallDisk()
{
    const char* place = "/mnt";
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0
        || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("bowshot-test", place, "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=1777")
            != 0)
        return;
    SmallDisk = QString::fromLatin1(place);
}

} // namespace

// A picture or a table saved over an old file, or as a new one, is written whole or not at
// all: a write that fails part way (here a limit on the size of any file the process writes,
// as a full disk would) leaves the old file as it was, no piece of the new one, and one
// sentence that says so. Permissions are real: the suite runs as an unprivileged user.
class TestSaveFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void allOrNothing_data();
    void allOrNothing();
    void aReadOnlyOldFileIsKept();
    void aFullDisk();

private:
    QString Path(const QString& name) const { return dir_->filePath(name); }
    QByteArray Read(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    std::unique_ptr<QTemporaryDir> dir_;
};

// The file-size limit for one write, lifted again however the test ends.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Past the limit a write fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    bool Set() const { return ok_; }

private:
    rlimit before_ {};
    bool ok_ = false;
};

void TestSaveFile::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestSaveFile::allOrNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("old"); // null: no old file
    QTest::addColumn<int>("newSize");
    QTest::addColumn<QString>("said"); // empty: saved
    const QByteArray none;
    const QByteArray oldPicture(50000, 'p');
    const QByteArray oldTable(3000, 't');
    // Sizes around the limit of 4096 bytes; the file's own buffer holds 16 kB, so each new file
    // below it reaches the disk only when it is flushed.
    QTest::newRow("a picture over an old one, the disk full")
        << "old.png" << oldPicture << 4206
        << "old.png was not saved: the disk is full; the old old.png is kept as it was.";
    QTest::newRow("a table over an old one, the disk full")
        << "old.csv" << oldTable << 6000
        << "old.csv was not saved: the disk is full; the old old.csv is kept as it was.";
    QTest::newRow("a large picture over an old one, the disk full")
        << "big.png" << oldPicture << 40000
        << "big.png was not saved: the disk is full; the old big.png is kept as it was.";
    QTest::newRow("a new picture, the disk full")
        << "new.png" << none << 4206 << "new.png was not saved: the disk is full.";
    QTest::newRow("a picture over an old one, room enough")
        << "old.png" << oldPicture << 4000 << "";
    QTest::newRow("a new table, room enough") << "new.csv" << none << 100 << "";
}

void TestSaveFile::allOrNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, old);
    QFETCH(int, newSize);
    QFETCH(QString, said);
    if (!old.isNull()) {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    QByteArray bytes(newSize, 'n');
    bytes.back() = 'e'; // the last byte, the one a short write loses first
    std::string written;
    {
        const FileSizeLimit limit(4096);
        QVERIFY(limit.Set());
        written = WriteWhole(Path(name), bytes);
    }
    QCOMPARE(QString::fromStdString(written), said);
    QCOMPARE(Read(name), said.isEmpty() ? bytes : old);
    // Nothing of a failed write stays behind.
    const QStringList files = QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files, old.isNull() && !said.isEmpty() ? QStringList() : QStringList { name });
}

void TestSaveFile::aReadOnlyOldFileIsKept()
{
    const QByteArray old("angle\tspeed\n45\t20\n");
    {
        QFile file(Path(QStringLiteral("shots.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    QVERIFY(QFile::setPermissions(Path(QStringLiteral("shots.csv")), QFileDevice::ReadOwner));
    QCOMPARE(QString::fromStdString(WriteWhole(Path(QStringLiteral("shots.csv")), "new\n")),
        QStringLiteral("shots.csv was not saved: the old shots.csv is read-only and is kept as it "
                       "was."));
    QCOMPARE(Read(QStringLiteral("shots.csv")), old);

    // The folder read-only too: the folder is what forbids it.
    QVERIFY(QFile::setPermissions(dir_->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QCOMPARE(QString::fromStdString(WriteWhole(Path(QStringLiteral("shots.csv")), "new\n")),
        QStringLiteral("shots.csv was not saved: you may not write in that folder; the old "
                       "shots.csv is kept as it was."));
    QCOMPARE(QString::fromStdString(WriteWhole(Path(QStringLiteral("other.csv")), "new\n")),
        QStringLiteral("other.csv was not saved: you may not write in that folder."));
    QVERIFY(QFile::setPermissions(
        dir_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

// A real disk that fills up: the picture and the table over old files, and a new picture.
void TestSaveFile::aFullDisk()
{
    if (SmallDisk.isEmpty())
        QSKIP("no small file system could be mounted here; the file-size limit stands in");
    QDir disk(SmallDisk);
    const QByteArray oldPicture(50000, 'p'), oldTable(3000, 't');
    for (const auto& [name, bytes] :
        { std::pair { "old.png", oldPicture }, { "old.csv", oldTable } }) {
        QFile file(disk.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    {
        // The rest of the disk filled, but for less than a new picture.
        QFile filler(disk.filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) { }
    }
    const QByteArray picture(4206, 'n'), table(3100, 'n');
    QCOMPARE(QString::fromStdString(WriteWhole(disk.filePath(QStringLiteral("old.png")), picture)),
        QStringLiteral(
            "old.png was not saved: the disk is full; the old old.png is kept as it was."));
    QCOMPARE(QString::fromStdString(WriteWhole(disk.filePath(QStringLiteral("old.csv")), table)),
        QStringLiteral(
            "old.csv was not saved: the disk is full; the old old.csv is kept as it was."));
    QCOMPARE(QString::fromStdString(WriteWhole(disk.filePath(QStringLiteral("new.png")), picture)),
        QStringLiteral("new.png was not saved: the disk is full."));
    QFile png(disk.filePath(QStringLiteral("old.png"))),
        csv(disk.filePath(QStringLiteral("old.csv")));
    QVERIFY(png.open(QIODevice::ReadOnly) && csv.open(QIODevice::ReadOnly));
    QCOMPARE(png.readAll(), oldPicture);
    QCOMPARE(csv.readAll(), oldTable);
    QCOMPARE(disk.entryList(QDir::Files | QDir::Hidden),
        (QStringList { "filler", "old.csv", "old.png" }));
}

int main(int argc, char* argv[])
{
    MountSmallDisk();
    RunAsPupil();
    QCoreApplication app(argc, argv);
    TestSaveFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savefile.moc"
