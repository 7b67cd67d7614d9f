// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
//
// The measuring instrument on the main window: kept trails on the canvas and in the Shots
// window, whose copy parses back to the same numbers; the read-out of a dot under the pointer;
// the picture saved as PNG and copied; a save that fails says why and loses nothing; the Lab
// menu's Vectors on a paused flight.
#include "draw/InstrumentDrawing.h"
#include "draw/VectorDrawing.h"
#include "scene/InstrumentText.h"
#include "support/Form1Driver.h"
#include "ui/GraphsWindow.h"
#include "ui/ShotsWindow.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

#include <unistd.h>

namespace {

// Answers the next file dialog with path, from the event loop, as a user would.
void AnswerFileDialog(const QString& path)
{
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                    dialog = d;
            }
        }
        QVERIFY(dialog);
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The text of the error box that is open now, if one is; it is closed.
std::optional<QString> TakeErrorBox()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
            const QString text = box->text();
            box->close();
            return text;
        }
    }
    return std::nullopt;
}

void Wait(const std::function<bool()>& done)
{
    QTRY_VERIFY_WITH_TIMEOUT(done(), 5000);
}

} // namespace

class TestInstrumentWindow : public QObject {
    Q_OBJECT
private slots:
    void viewMenuStartsOff();
    void twoKeptShotsOnCanvasAndInTable();
    void hoverShowsTheDotsLabel();
    void savePictureWritesTheCanvas();
    void saveIntoAReadOnlyFolder();
    void tenThousandShotsOpen();
    void savedCsvReadsBackInPython();
    void shotsWindowTakesTheZoomAndItsRows();
    void labMenuVectorsOnAPausedFlight();
    void graphsWindowFollowsTheFlight();
};

void TestInstrumentWindow::viewMenuStartsOff()
{
    Form1Driver d;
    for (const char* name : { "KeepTrails", "Grid" }) {
        QAction* item = d.Item(name);
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
    }
    QCOMPARE(d.Item("KeepTrails")->text(), QStringLiteral("Keep Earlier Trails"));
    QCOMPARE(d.Item("SavePicture")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(d.Item("CopyPicture")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // In the View menu, after the layout's menus.
    auto* view = d.form.menuBar()->findChild<QMenu*>(QStringLiteral("View"));
    QVERIFY(view);
    QVERIFY(view->actions().contains(d.Item("KeepTrails")));
    const QList<QAction*> bar = d.form.menuBar()->actions();
    QVERIFY(bar.indexOf(view->menuAction()) > bar.indexOf(d.Item("VelocityDiagram")));
}

void TestInstrumentWindow::twoKeptShotsOnCanvasAndInTable()
{
    Form1Driver d;
    d.Item("KeepTrails")->trigger();
    d.Reset();
    d.Aim("45", "20");
    d.Adjust();
    d.Shoot();
    d.Reset();
    d.Aim("60", "25");
    d.Adjust();
    d.Shoot();
    d.Reset();
    const Instrument& in = d.form.S.Measure;
    QCOMPARE(in.Kept.size(), std::size_t(2));
    // Both trails are on the canvas, in the kept trails' grey.
    const QColor kept(KeptTrailColour.r, KeptTrailColour.g, KeptTrailColour.b);
    for (const FlightTrail& trail : in.Kept) {
        const TrailDot& dot = trail.Dots.at(trail.Dots.size() / 2);
        QCOMPARE(d.ColourAt(dot.X, dot.Y), kept);
    }

    d.Item("Shots")->trigger();
    auto* window = d.form.findChild<ShotsWindow*>(QStringLiteral("ShotsWindow"));
    QVERIFY(window && window->isVisible());
    auto* table = window->findChild<QTableView*>(QStringLiteral("ShotTable"));
    QCOMPARE(table->model()->rowCount(), 2);
    QCOMPARE(table->model()->index(1, 7).data().toString(), QStringLiteral("hit"));

    // Ctrl+C copies every row when none is selected; the text parses back to the numbers.
    QApplication::clipboard()->clear();
    window->activateWindow();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].split(u'\t').size(), 12);
    for (int i = 0; i < 2; ++i) {
        const QStringList cells = lines[i + 1].split(u'\t');
        const ShotRow& row = in.Shots[static_cast<std::size_t>(i)];
        QCOMPARE(cells[0].toInt(), row.Number);
        QCOMPARE(cells[1].toDouble(), row.Angle);
        QVERIFY(qAbs(cells[2].toDouble() - row.Speed) < 0.005);
        QVERIFY(qAbs(cells[5].toDouble() - row.Time) < 0.005);
        // The Lab's settings of the shot: Earth's g, no air.
        QCOMPARE(cells[10], QStringLiteral("9.80"));
        QCOMPARE(cells[11], QStringLiteral("off"));
        QVERIFY(qAbs(cells[6].toDouble() - row.Highest) < 0.005);
        QVERIFY(qAbs(cells[8].toDouble() - row.EndX) < 0.005);
    }
    // A selected row alone.
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QStringList one = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(one.size(), 2);
    QVERIFY(one[1].startsWith(QStringLiteral("2\t60.00\t25.00\t")));

    // A third shot appears in the open table.
    d.Aim("45", "10");
    d.Adjust();
    d.Shoot();
    QCOMPARE(table->model()->rowCount(), 3);
}

void TestInstrumentWindow::hoverShowsTheDotsLabel()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Shoot();
    QLabel* label = d.Label("DotReadout");
    const FlightTrail& trail = d.form.S.Measure.Current;
    const TrailDot& dot = trail.Dots.at(12);
    d.MoveFree(dot.X + 30, dot.Y + 30);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text().toStdString(), DotText(ReadDot(trail, dot), trail.Shot));
    // Whole on the canvas.
    QVERIFY(d.Picture()->rect().contains(label->geometry()));
    d.MoveFree(dot.X + 3000, dot.Y + 3000);
    QVERIFY(!label->isVisible());
    // The last dot, by the target near the right: the label still stands whole.
    const TrailDot& last = trail.Dots.back();
    d.MoveFree(last.X, last.Y);
    QVERIFY(label->isVisible());
    QVERIFY(d.Picture()->rect().contains(label->geometry()));

    // The keyboard's cursor on the focused canvas.
    d.Picture()->setFocus();
    QTest::keyClick(d.Picture(), Qt::Key_Home);
    QVERIFY(d.form.S.Measure.Cursor.has_value());
    QCOMPARE(d.form.S.Measure.Cursor->Dot, std::size_t(0));
    QVERIFY(d.Label("StatusLine")->text().startsWith(QStringLiteral("Shot 1, dot 1 of ")));
    QTest::keyClick(d.Picture(), Qt::Key_Period);
    QCOMPARE(d.form.S.Measure.Cursor->Dot, std::size_t(1));
}

void TestInstrumentWindow::savePictureWritesTheCanvas()
{
    Form1Driver d;
    d.Item("Grid")->trigger();
    d.Reset();
    d.Adjust();
    d.Shoot();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.png"));
    AnswerFileDialog(path);
    QTest::keyClick(&d.form, Qt::Key_S, Qt::ControlModifier);
    Wait([&] { return QFile::exists(path); });
    QImage saved(path);
    QImage shown = d.Picture()->Image().convertToFormat(saved.format());
    QCOMPARE(saved.size(), shown.size());
    shown.setDevicePixelRatio(saved.devicePixelRatio());
    QVERIFY(saved == shown);
    QVERIFY(!TakeErrorBox());

    QApplication::clipboard()->clear();
    d.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d.form));
    QTest::keyClick(&d.form, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.convertToFormat(saved.format()).size(), saved.size());
}

void TestInstrumentWindow::saveIntoAReadOnlyFolder()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Shoot();
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The superuser writes wherever the permissions forbid it; the kernel's own folder of
    // devices takes no file from anyone.
    const QString readOnly = geteuid() == 0 ? QStringLiteral("/sys") : dir.path();
    const QString path = QDir(readOnly).filePath(QStringLiteral("shot.png"));
    const std::string status = d.form.Status();
    AnswerFileDialog(path);
    d.Item("SavePicture")->trigger();
    std::optional<QString> error;
    Wait([&] {
        if (!error)
            error = TakeErrorBox();
        return error.has_value();
    });
    QCOMPARE(*error, QStringLiteral("shot.png was not saved: you may not write in that folder."));
    QVERIFY(!QFile::exists(path));
    // Nothing shown is lost, and the window goes on.
    QCOMPARE(d.form.Status(), status);
    QVERIFY(d.form.isVisible());
    d.Reset();
    QVERIFY(d.Button("Command4")->isEnabled());

    // A folder that has gone.
    const QString gone = dir.filePath(QStringLiteral("gone/shot.png"));
    QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto* shots = new ShotsWindow(
        d.form.S.Measure.Shots,
        [&](const std::string& why) { error = QString::fromStdString(why); }, &d.form);
    error.reset();
    shots->SaveCsv(gone);
    QCOMPARE(*error, QStringLiteral("shot.png was not saved: its folder no longer exists."));
}

// The CSV file as a teacher's tools read it: Python's csv module, as it reads files saved by
// spreadsheets (utf-8-sig), finds the header with its "°" and the rows as the table shows them.
void TestInstrumentWindow::savedCsvReadsBackInPython()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Shoot();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shots.csv"));
    std::optional<QString> error;
    auto* shots = new ShotsWindow(
        d.form.S.Measure.Shots,
        [&](const std::string& why) { error = QString::fromStdString(why); }, &d.form);
    shots->SaveCsv(path);
    QVERIFY(!error);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("\xEF\xBB\xBF"));
    QProcess python;
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import csv, sys\n"
                           "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', "
                           "newline='')))\n"
                           "print(rows[0][1]); print(len(rows)); print(rows[1][7])"),
            path });
    if (!python.waitForStarted())
        QSKIP("no python3 here");
    QVERIFY(python.waitForFinished());
    const QStringList out
        = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(out.value(0), QStringLiteral("Angle (°)"));
    QCOMPARE(out.value(1), QStringLiteral("2"));
    QCOMPARE(out.value(2), QString::fromStdString(ShotCells(d.form.S.Measure.Shots.at(0)).at(7)));
}

// On a projector the Shots window is read from the back of the room: it takes the form's zoom,
// widens its columns as rows arrive, and stays above the main window that owns it.
void TestInstrumentWindow::shotsWindowTakesTheZoomAndItsRows()
{
    std::vector<ShotRow> rows;
    QWidget owner;
    ShotsWindow window(rows, {}, &owner);
    QVERIFY(window.windowFlags().testFlag(Qt::Dialog));
    QCOMPARE(window.parentWidget(), &owner);
    auto* table = window.findChild<QTableView*>(QStringLiteral("ShotTable"));
    window.SetZoom(1);
    const int rowAtOne = table->verticalHeader()->defaultSectionSize();
    window.SetZoom(2.5);
    QVERIFY2(table->verticalHeader()->defaultSectionSize() >= 2 * rowAtOne,
        qPrintable(QStringLiteral("%1 against %2")
                       .arg(table->verticalHeader()->defaultSectionSize())
                       .arg(rowAtOne)));
    QVERIFY(window.font().pointSizeF() > 2 * QApplication::font().pointSizeF() * 0.9);

    // Opened before the first shot, the outcome arrives later and is shown whole.
    ShotRow row;
    row.Number = 1;
    row.How = Outcome::Below;
    row.By = 20.5;
    rows.push_back(row);
    window.Refresh();
    const QString outcome = QString::fromStdString(ShotCells(row).at(7));
    QVERIFY(table->columnWidth(7) >= QFontMetrics(table->font()).horizontalAdvance(outcome));
}

// Ten thousand rows open at once: the view asks for the rows it shows. Its time is in the
// benchmark; here, that it opens and reaches the last row.
void TestInstrumentWindow::tenThousandShotsOpen()
{
    std::vector<ShotRow> rows(10000);
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].Number = static_cast<int>(i + 1);
    ShotsWindow window(rows, {}, nullptr);
    window.show();
    auto* table = window.findChild<QTableView*>(QStringLiteral("ShotTable"));
    QCOMPARE(table->model()->rowCount(), 10000);
    QCOMPARE(table->model()->index(9999, 0).data().toString(), QStringLiteral("10000"));
    QCOMPARE(window.SelectedText().substr(0, 5), std::string("Shot\t"));
}

// Lab sits between View and Help with Vectors, off; on, a paused flight shows vx's arrow at
// the head and its value on the status line, and neither is left once the flight has ended.
void TestInstrumentWindow::labMenuVectorsOnAPausedFlight()
{
    Form1Driver d;
    auto* lab = d.form.menuBar()->findChild<QMenu*>(QStringLiteral("Lab"));
    QVERIFY(lab);
    QCOMPARE(lab->title(), QStringLiteral("&Lab"));
    const QList<QAction*> bar = d.form.menuBar()->actions();
    const auto* view = d.form.menuBar()->findChild<QMenu*>(QStringLiteral("View"));
    const auto* help = d.form.menuBar()->findChild<QMenu*>(QStringLiteral("Help"));
    QCOMPARE(bar.indexOf(lab->menuAction()), bar.indexOf(view->menuAction()) + 1);
    QCOMPARE(bar.indexOf(help->menuAction()), bar.indexOf(lab->menuAction()) + 1);
    QAction* vectors = d.Item("Vectors");
    QVERIFY(lab->actions().contains(vectors));
    QCOMPARE(vectors->text(), QStringLiteral("&Vectors"));
    QVERIFY(vectors->isCheckable() && !vectors->isChecked());

    vectors->trigger();
    QVERIFY(d.form.S.Measure.Vectors);
    d.Reset();
    d.Adjust();
    const QColor vx(VxColour.r, VxColour.g, VxColour.b);
    // The middle of vx's arrow, and a pixel or two either side of it: the pen is 2 pixels wide.
    const auto vxShown = [&] {
        const float x = d.form.S.HeadX + 14.14f * VectorUnitsPerSpeed / 2;
        for (const float dy : { -20.f, -10.f, 0.f, 10.f, 20.f }) {
            if (d.ColourAt(x, d.form.S.HeadY + dy) == vx)
                return true;
        }
        return false;
    };
    QString whilePaused;
    bool paused = false, shownWhilePaused = false, resumed = false;
    int ticks = 0;
    QTimer keys;
    keys.setInterval(0);
    connect(&keys, &QTimer::timeout, &d.form, [&] {
        if (d.form.S.StepCount >= 10 && !paused) {
            paused = true;
            QTest::keyClick(&d.form, Qt::Key_P);
        } else if (paused && !resumed) {
            // The paused flight tells where its head stands once its next step falls due.
            whilePaused = d.Label("StatusLine")->text();
            if (!whilePaused.startsWith(QStringLiteral("Paused at")) && ++ticks < 2000)
                return;
            shownWhilePaused = vxShown();
            resumed = true;
            QTest::keyClick(&d.form, Qt::Key_P);
        }
    });
    keys.start();
    d.Shoot();
    keys.stop();
    QVERIFY2(
        whilePaused.contains(QStringLiteral(", vx = 14.14 m/s, vy = ")), qPrintable(whilePaused));
    QVERIFY(shownWhilePaused);
    QVERIFY(resumed);
    QVERIFY(!vxShown());
}

// Lab > Graphs opens the window over the form; it draws the flight as it goes, and the latest
// flight's steps copy and save; the PNG is the picture on show.
void TestInstrumentWindow::graphsWindowFollowsTheFlight()
{
    Form1Driver d;
    QAction* graphs = d.Item("Graphs");
    QVERIFY(d.form.menuBar()->findChild<QMenu*>(QStringLiteral("Lab"))->actions().contains(graphs));
    graphs->trigger();
    auto* window = d.form.findChild<GraphsWindow*>(QStringLiteral("GraphsWindow"));
    QVERIFY(window && window->isVisible());
    auto* hint = window->findChild<QLabel*>(QStringLiteral("NoGraphsHint"));
    QVERIFY(hint->isVisible());
    QVERIFY(window->StepsTextToCopy().empty());

    // The flight's curve grows in the open window, step by step.
    const QImage before = window->Sheet()->Image();
    int changes = 0;
    QImage last = before;
    QTimer look;
    look.setInterval(0);
    connect(&look, &QTimer::timeout, &d.form, [&] {
        const QImage now = window->Sheet()->Image();
        if (now != last)
            ++changes;
        last = now;
    });
    d.Reset();
    d.Adjust();
    look.start();
    d.Shoot();
    look.stop();
    QVERIFY2(changes > 20, qPrintable(QString::number(changes)));
    QVERIFY(!hint->isVisible());
    QVERIFY(window->Sheet()->Image() != before);

    // Ctrl+C in the window: a header and one line per step, t rising by 0.015 s.
    QApplication::clipboard()->clear();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->Sheet(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), d.form.S.StepCount + 2);
    QCOMPARE(lines[0], QStringLiteral("t (s)\tx (m)\ty (m)\tvx (m/s)\tvy (m/s)"));
    QCOMPARE(lines[2].split(u'\t').value(0), QStringLiteral("0.015"));

    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("steps.csv"));
    window->SaveCsv(csv);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("\r\n"), lines.size());
    const QString png = dir.filePath(QStringLiteral("graphs.png"));
    window->SavePng(png);
    QImage saved(png);
    QCOMPARE(saved.size(), window->Sheet()->Image().size());
    QVERIFY(!TakeErrorBox());

    // Escape closes it, as it closes the Shots window.
    QTest::keyClick(window->Sheet(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    d.Item("Shots")->trigger();
    auto* shots = d.form.findChild<ShotsWindow*>(QStringLiteral("ShotsWindow"));
    QVERIFY(shots && shots->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(shots));
    QTest::keyClick(shots->findChild<QTableView*>(QStringLiteral("ShotTable")), Qt::Key_Escape);
    QVERIFY(!shots->isVisible());
}

QTEST_MAIN(TestInstrumentWindow)
#include "tst_instrumentwindow.moc"
