// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Catalogue.h"
#include "ui/AppIdentity.h"
#include "ui/CanvasWidget.h"
#include "ui/Form1.h"
#include "ui/HelpWindows.h"
#include "ui/Settings.h"
#include "ui/Toolkit.h"

#include "scene/Messages.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QShortcut>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

// The main window as a desktop program: the whole screen or a window (F11), a window that the
// form follows as it is sized, what is remembered of it, and the Help menu's windows. On the
// offscreen screen (800 x 600), with private settings folders.
class TestDesktopWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetApplicationIdentity(); }
    void init();
    void f11SwitchesTheWindowMode();
    void formFollowsTheWindowsSize();
    void formLaidOutAgainIsAsBuiltAtItsZoom();
    void modeAndPlaceAreRemembered();
    void wrongSettingsStartAsTheLayout();
    void zoomAndTheInstrumentAreKept();
    void lockedSettingsCannotBeChanged();
    void guideShowsItsFirstPicture();
    void guideInTheProgramsLanguage_data();
    void guideInTheProgramsLanguage();
    void translatedGuideKeepsTheGuidesShape_data();
    void translatedGuideKeepsTheGuidesShape();
    void keysListEveryShortcut();
    void aboutNamesVersionLicenceAndQt_data();
    void aboutNamesVersionLicenceAndQt();

private:
    std::unique_ptr<QTemporaryDir> user_;
    std::unique_ptr<QTemporaryDir> lab_;
};

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void Show(Form1& form)
{
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QApplication::setActiveWindow(&form);
    Settle();
}

CanvasWidget* PictureOf(Form1& form)
{
    return form.findChild<CanvasWidget*>(QStringLiteral("Picture1"));
}

// The form and its status line stand wholly inside the window's client area.
bool FormInside(Form1& form)
{
    const QRect client = form.centralWidget()->rect();
    return client.contains(form.Ui.Frame3->geometry())
        && client.contains(form.Ui.StatusLine->geometry());
}

// The language of the program for one test, English again after it.
struct LanguageForTest {
    explicit LanguageForTest(const QString& code) { inForce = SetLanguage(code.toStdString()); }
    ~LanguageForTest() { SetLanguage("en"); }
    std::string inForce;
};

// A guide built into the program, as Markdown.
QString BuiltInGuide(const QString& name)
{
    QFile file(QStringLiteral(":/guide/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What a reader sees of a document's build, block by block: headings with their level, list
// items, lines of code, pictures by name, table cells and the paragraphs between them.
QStringList Shape(const QTextDocument& document)
{
    QStringList shape;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString kind = QStringLiteral("paragraph");
        if (block.blockFormat().headingLevel() > 0)
            kind = QStringLiteral("heading %1").arg(block.blockFormat().headingLevel());
        else if (block.textList())
            kind = QStringLiteral("item");
        else if (block.blockFormat().nonBreakableLines())
            kind = QStringLiteral("code");
        else if (QTextCursor(block).currentTable())
            kind = QStringLiteral("cell");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                kind += QStringLiteral(" picture ")
                    + it.fragment().charFormat().toImageFormat().name();
        }
        shape.append(kind);
    }
    return shape;
}

} // namespace

void TestDesktopWindow::init()
{
    user_ = std::make_unique<QTemporaryDir>();
    lab_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(user_->path()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(lab_->path()));
}

void TestDesktopWindow::f11SwitchesTheWindowMode()
{
    Form1 form;
    Show(form);
    QVERIFY(form.FullScreen());
    QVERIFY(form.windowState().testFlag(Qt::WindowFullScreen));

    QTest::keyClick(&form, Qt::Key_F11);
    Settle();
    QVERIFY(!form.FullScreen());
    QVERIFY(!form.windowState().testFlag(Qt::WindowFullScreen));
    QVERIFY(form.isVisible());
    QVERIFY(!form.Menus.FullScreen->isChecked());
    QVERIFY(FormInside(form));

    // The View menu's item is the same switch.
    form.Menus.FullScreen->trigger();
    Settle();
    QVERIFY(form.FullScreen());
    QVERIFY(form.windowState().testFlag(Qt::WindowFullScreen));
    QVERIFY(form.isVisible());
    QCOMPARE(form.geometry(), form.screen()->geometry());
}

void TestDesktopWindow::formFollowsTheWindowsSize()
{
    Form1 form;
    form.SetFullScreen(false);
    Show(form);
    form.resize(500, 420);
    Settle();
    const QSize small = PictureOf(form)->size();
    const double smallZoom = form.Zoom();
    QVERIFY(FormInside(form));

    form.resize(780, 580);
    Settle();
    QVERIFY(FormInside(form));
    QVERIFY2(PictureOf(form)->width() > small.width() && PictureOf(form)->height() > small.height(),
        qPrintable(QStringLiteral("%1 x %2")
                       .arg(PictureOf(form)->width())
                       .arg(PictureOf(form)->height())));
    QVERIFY(form.Zoom() > smallZoom);
    // The picture is drawn at the canvas's new size.
    QCOMPARE(PictureOf(form)->Image().deviceIndependentSize().toSize(), PictureOf(form)->size());

    // A window never becomes too small for the form at half its size.
    form.resize(50, 50);
    Settle();
    QVERIFY(form.width() >= form.minimumWidth() && form.minimumWidth() > 300);
    QVERIFY(FormInside(form));
}

// Built at the screen's zoom and laid out again in a smaller window, the form has the fonts and
// sizes of a form built at the window's zoom: no control takes the size it was built with for
// its designed one.
void TestDesktopWindow::formLaidOutAgainIsAsBuiltAtItsZoom()
{
    Form1 resized;
    const double screenZoom = resized.Zoom();
    resized.SetFullScreen(false);
    Show(resized);
    resized.resize(500, 420);
    Settle();
    QVERIFY(resized.Zoom() < screenZoom);
    Form1 built(resized.Zoom());
    QCOMPARE(built.Zoom(), resized.Zoom());

    int compared = 0;
    for (QWidget* made : built.findChildren<QWidget*>()) {
        const QString name = made->objectName();
        auto* other = name.isEmpty() ? nullptr : resized.findChild<QWidget*>(name);
        if (other == nullptr)
            continue;
        QVERIFY2(other->font() == made->font(),
            qPrintable(QStringLiteral("%1: %2 pt, built at the zoom %3 pt")
                           .arg(name)
                           .arg(other->font().pointSizeF())
                           .arg(made->font().pointSizeF())));
        if (built.Ui.Frame3->isAncestorOf(made) || made == built.Ui.StatusLine) {
            QVERIFY2(other->size() == made->size(),
                qPrintable(QStringLiteral("%1: %2 x %3, built at the zoom %4 x %5")
                               .arg(name)
                               .arg(other->width())
                               .arg(other->height())
                               .arg(made->width())
                               .arg(made->height())));
        }
        ++compared;
    }
    // The form's controls, the canvas's labels, the dot read-out, the menus.
    QVERIFY2(compared > 30, qPrintable(QString::number(compared)));
}

void TestDesktopWindow::modeAndPlaceAreRemembered()
{
    QRect windowed;
    {
        Form1 form;
        form.ApplyPreferences(LoadPreferences().values);
        form.RememberChanges();
        Show(form);
        QTest::keyClick(&form, Qt::Key_F11);
        Settle();
        form.resize(640, 500);
        Settle();
        windowed = form.geometry();
        form.EndProgram();
    }
    const ReadPreferences read = LoadPreferences();
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.values.fullScreen, false);
    QVERIFY(!read.values.windowGeometry.isEmpty());

    Form1 again;
    again.ApplyPreferences(read.values);
    Show(again);
    QVERIFY(!again.FullScreen());
    QCOMPARE(again.size(), windowed.size());
    // Back to the whole screen, remembered as well; the lesson itself is never written.
    again.RememberChanges();
    QTest::keyClick(&again, Qt::Key_F11);
    QCOMPARE(LoadPreferences().values.fullScreen, true);
    QSettings file(UserPreferencesFile(), QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        QVERIFY2(key.startsWith(QLatin1String("Window/")), qPrintable(key));
}

// View > Zoom Out, Zoom In and Fit to Screen, and the instrument's switches: chosen in the window,
// they are there at the next start; Fit to Screen forgets the zoom.
void TestDesktopWindow::zoomAndTheInstrumentAreKept()
{
    double fitted = 0, smaller = 0;
    {
        Form1 form;
        form.ApplyPreferences(LoadPreferences().values);
        form.RememberChanges();
        Show(form);
        fitted = form.Zoom();
        form.Menus.Item(MenuItem::ZoomOut)->trigger();
        Settle();
        smaller = form.Zoom();
        QVERIFY2(
            smaller < fitted * 0.9, qPrintable(QStringLiteral("%1 %2").arg(smaller).arg(fitted)));
        QVERIFY(FormInside(form));
        // In again, but never past what the screen holds.
        form.Menus.Item(MenuItem::ZoomIn)->trigger();
        form.Menus.Item(MenuItem::ZoomIn)->trigger();
        Settle();
        QVERIFY(form.Zoom() > smaller && form.Zoom() <= fitted + 1e-9);
        QVERIFY(FormInside(form));
        form.Menus.Item(MenuItem::ZoomOut)->trigger();
        Settle();
        smaller = form.Zoom();
        form.Tools.KeepTrails->setChecked(true);
        form.Tools.Grid->setChecked(true);
        form.Tools.Vectors->setChecked(true);
        form.EndProgram();
    }
    ReadPreferences read = LoadPreferences();
    QCOMPARE(read.problem, QString());
    QVERIFY(read.values.zoom.has_value());
    QCOMPARE(*read.values.zoom, smaller);
    QVERIFY(read.values.keepTrails && read.values.grid && read.values.vectors);

    Form1 again(read.values.zoom);
    again.ApplyPreferences(read.values);
    again.RememberChanges();
    Show(again);
    QCOMPARE(again.Zoom(), smaller);
    QVERIFY(again.Tools.KeepTrails->isChecked() && again.S.Measure.KeepTrails);
    QVERIFY(again.Tools.Grid->isChecked() && again.S.Measure.Grid);
    QVERIFY(again.Tools.Vectors->isChecked() && again.S.Measure.Vectors);
    again.Menus.Item(MenuItem::FitToScreen)->trigger();
    Settle();
    QCOMPARE(again.Zoom(), fitted);
    QVERIFY(!LoadPreferences().values.zoom.has_value());
}

// The lab fixes the window mode, the zoom, slow motion and the grid: F11, the zoom keys and S do
// nothing, their items are greyed with a tip that says why, the user's file gains none of them;
// what is not locked still switches and is kept.
void TestDesktopWindow::lockedSettingsCannotBeChanged()
{
    const QString labFile = lab_->filePath(QStringLiteral("bowshot/bowshot.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(labFile).path()));
    {
        QFile lab(labFile);
        QVERIFY(lab.open(QIODevice::WriteOnly));
        lab.write("[General]\nLocked=Window/FullScreen, Window/Zoom, Flight/SlowMotion, View/Grid\n"
                  "[View]\nGrid=true\n");
    }
    {
        QSettings user(UserPreferencesFile(), QSettings::IniFormat);
        user.setValue(QStringLiteral("Window/FullScreen"), false);
        user.setValue(QStringLiteral("View/Grid"), false);
    }
    const ReadPreferences read = LoadPreferences();
    QCOMPARE(read.problem, QString());
    Form1 form(read.values.zoom);
    form.ApplyPreferences(read.values);
    form.RememberChanges();
    Show(form);
    QVERIFY(form.FullScreen());
    QVERIFY(form.Tools.Grid->isChecked() && form.S.Measure.Grid);
    const double zoom = form.Zoom();

    QTest::keyClick(&form, Qt::Key_F11);
    QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_S);
    Settle();
    QVERIFY(form.FullScreen());
    QVERIFY(form.windowState().testFlag(Qt::WindowFullScreen));
    QCOMPARE(form.Zoom(), zoom);
    QVERIFY(!form.Pace().Slow);
    const QString tip = Said(Msg::SettingLocked);
    for (const MenuItem item : { MenuItem::FullScreen, MenuItem::ZoomIn, MenuItem::ZoomOut,
             MenuItem::FitToScreen, MenuItem::Grid }) {
        const QAction* action = form.Menus.Item(item);
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
        QCOMPARE(action->toolTip(), tip);
        QCOMPARE(action->statusTip(), tip);
    }
    // Not locked: as ever.
    QAction* trails = form.Menus.Item(MenuItem::KeepTrails);
    QVERIFY(trails->isEnabled() && trails->toolTip() != tip);
    trails->trigger();
    form.EndProgram();

    QSettings user(UserPreferencesFile(), QSettings::IniFormat);
    QCOMPARE(user.value(QStringLiteral("Window/FullScreen")).toString(), QStringLiteral("false"));
    QCOMPARE(user.value(QStringLiteral("View/Grid")).toString(), QStringLiteral("false"));
    QVERIFY(!user.contains(QStringLiteral("Window/Zoom")));
    QVERIFY(!user.contains(QStringLiteral("Flight/SlowMotion")));
    QCOMPARE(user.value(QStringLiteral("View/KeepTrails")).toString(), QStringLiteral("true"));
}

void TestDesktopWindow::wrongSettingsStartAsTheLayout()
{
    QSettings file(UserPreferencesFile(), QSettings::IniFormat);
    file.setValue(QStringLiteral("Window/Zoom"), QStringLiteral("1e9"));
    file.setValue(QStringLiteral("Window/FullScreen"), QStringLiteral("sideways"));
    file.setValue(QStringLiteral("Window/Geometry"), QByteArray("\x01\xd9\xd0\xcb junk", 10));
    file.sync();
    const ReadPreferences read = LoadPreferences();
    QVERIFY(!read.problem.isEmpty());

    Form1 form(read.values.zoom);
    form.ApplyPreferences(read.values);
    Show(form);
    Form1 plain;
    Show(plain);
    QVERIFY(form.FullScreen());
    QCOMPARE(form.geometry(), form.screen()->geometry());
    QCOMPARE(form.Zoom(), plain.Zoom());
    QVERIFY(FormInside(form));
}

void TestDesktopWindow::guideShowsItsFirstPicture()
{
    Form1 form;
    Show(form);
    QTest::keyClick(&form, Qt::Key_F1);
    Settle();
    auto* guide = form.findChild<QWidget*>(QStringLiteral("Guide"));
    QVERIFY(guide && guide->isVisible());
    auto* text = guide->findChild<QTextBrowser*>(QStringLiteral("GuideText"));
    QVERIFY(text);
    QTextDocument* document = text->document();
    QVERIFY2(document->toPlainText().contains(QLatin1String("a guide for teachers and pupils")),
        qPrintable(document->toPlainText().left(200)));
    // The first picture of the guide, as the page shows it: loaded, and no wider than the page.
    QString first;
    for (QTextBlock block = document->begin(); block.isValid() && first.isEmpty();
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                first = it.fragment().charFormat().toImageFormat().name();
                break;
            }
        }
    }
    QCOMPARE(first, QStringLiteral("images/start.png"));
    const QVariant picture = document->resource(QTextDocument::ImageResource, QUrl(first));
    const QImage image = picture.value<QImage>();
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 100 && image.width() <= text->viewport()->width());

    // F1 again raises the same window.
    QTest::keyClick(&form, Qt::Key_F1);
    QCOMPARE(form.findChildren<QWidget*>(QStringLiteral("Guide")).size(), 1);
}

void TestDesktopWindow::guideInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("translated");
    QTest::newRow("English") << QStringLiteral("en") << true;
    QTest::newRow("German") << QStringLiteral("de") << true;
    QTest::newRow("French") << QStringLiteral("fr") << true;
    QTest::newRow("Spanish") << QStringLiteral("es") << true;
    QTest::newRow("Polish") << QStringLiteral("pl") << true;
    QTest::newRow("Chinese") << QStringLiteral("zh_CN") << true;
    QTest::newRow("a language the guide has no translation for") << QStringLiteral("qps") << false;
}

// F1 opens the guide in the language of the program: it names the buttons and menu items as the
// program shows them in that language. A language that the guide is not translated into gets
// the English guide.
void TestDesktopWindow::guideInTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, translated);
    const LanguageForTest speaking(language);
    QCOMPARE(QString::fromStdString(speaking.inForce), language);
    Form1 form;
    Show(form);
    QTest::keyClick(&form, Qt::Key_F1);
    Settle();
    auto* guide = form.findChild<QWidget*>(QStringLiteral("Guide"));
    QVERIFY(guide && guide->isVisible());
    QCOMPARE(guide->windowTitle(), Said(Msg::GuideTitle));
    const QString text
        = guide->findChild<QTextBrowser*>(QStringLiteral("GuideText"))->document()->toPlainText();
    if (!translated) {
        QTextDocument english;
        english.setMarkdown(BuiltInGuide(QStringLiteral("guide.md")));
        QCOMPARE(text, english.toPlainText());
        return;
    }
    for (const Message& name :
        { Msg::CaptionReset, Msg::CaptionAdjust, Msg::CaptionShoot, Msg::CaptionQuit,
            Msg::CaptionCoordinates, Msg::MenuProblems, Msg::MenuSolutions, Msg::MenuGeometry,
            Msg::MenuMotion, Msg::MenuBestAngle, Msg::MenuAngles, Msg::MenuVelocityDiagram,
            Msg::MenuView, Msg::MenuFullScreen, Msg::InstrumentKeepTrails,
            Msg::InstrumentClearTrails, Msg::InstrumentGrid, Msg::InstrumentShots,
            Msg::InstrumentSavePicture, Msg::InstrumentCopyPicture, Msg::InstrumentSaveCsv,
            Msg::MenuHelp, Msg::MenuKeys, Msg::MenuGuide, Msg::MenuAbout }) {
        // As running text names it: without the '&', and without the letter in parentheses that
        // Chinese captions carry for Alt ("问题(&P)").
        const QString shown = Said(name)
                                  .remove(QRegularExpression(QStringLiteral("\\(&\\w\\)\\s*$")))
                                  .remove(QLatin1Char('&'))
                                  .trimmed();
        QVERIFY2(text.contains(shown), qPrintable(shown));
    }
}

void TestDesktopWindow::translatedGuideKeepsTheGuidesShape_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name :
        QDir(QStringLiteral(":/guide")).entryList({ QStringLiteral("guide.*.md") }, QDir::Files))
        QTest::newRow(qPrintable(name)) << name;
}

// Each translated guide is built as the English one: the same headings, list items, lines of
// code, table and pictures in the same order, so that no paragraph went missing and no line of a
// translation, wrapped where it begins with "- " or "1.", turned into a list.
void TestDesktopWindow::translatedGuideKeepsTheGuidesShape()
{
    QFETCH(QString, name);
    QTextDocument english;
    english.setMarkdown(BuiltInGuide(QStringLiteral("guide.md")));
    const QString markdown = BuiltInGuide(name);
    QVERIFY2(!markdown.isEmpty(), qPrintable(name));
    QTextDocument translation;
    translation.setMarkdown(markdown);
    QVERIFY(translation.toPlainText() != english.toPlainText());
    const QStringList expected = Shape(english);
    QVERIFY(expected.contains(QStringLiteral("cell")) && expected.contains(QStringLiteral("item")));
    QCOMPARE(Shape(translation), expected);
}

void TestDesktopWindow::keysListEveryShortcut()
{
    Form1 form;
    form.Menus.Keys->trigger();
    auto* keys = form.findChild<QWidget*>(QStringLiteral("Keys"));
    QVERIFY(keys && keys->isVisible());
    auto* table = keys->findChild<QTableWidget*>(QStringLiteral("KeysTable"));
    // The keys narrow and what they do wide.
    QVERIFY2(table->columnWidth(0) * 3 <= keys->width() + 1
            && table->columnWidth(1) > table->columnWidth(0),
        qPrintable(QStringLiteral("%1 and %2 in %3")
                       .arg(table->columnWidth(0))
                       .arg(table->columnWidth(1))
                       .arg(keys->width())));
    QStringList listed;
    for (int row = 0; row < table->rowCount(); ++row) {
        QVERIFY(!table->item(row, 1)->text().isEmpty());
        listed.append(table->item(row, 0)->text().split(QStringLiteral(", ")));
    }
    // Every key that the window binds is explained.
    QStringList bound;
    for (const QAction* action : form.findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty())
            bound.append(action->shortcut().toString());
    }
    for (const QShortcut* shortcut : form.findChildren<QShortcut*>())
        bound.append(shortcut->key().toString());
    QVERIFY(bound.contains(QLatin1String("F1")) && bound.contains(QLatin1String("F11")));
    for (const QString& key : bound)
        QVERIFY2(listed.contains(key), qPrintable(key));
}

void TestDesktopWindow::aboutNamesVersionLicenceAndQt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("runningOn");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("About bowshot")
                             << QStringLiteral("Copyright (C) 2026 The bowshot developers")
                             << QStringLiteral("running on Qt ");
    // Every line of the box in the language in force, the copyright line too.
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Über bowshot")
                            << QStringLiteral("Copyright (C) 2026 Die Entwickler von bowshot")
                            << QStringLiteral("läuft mit Qt ");
}

void TestDesktopWindow::aboutNamesVersionLicenceAndQt()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, copyright);
    QFETCH(QString, runningOn);
    struct InLanguage {
        explicit InLanguage(const QString& code) { SetLanguage(code.toStdString()); }
        ~InLanguage() { SetLanguage("en"); }
    } inLanguage(language);
    Form1 form;
    form.Menus.About->trigger();
    auto* about = form.findChild<QMessageBox*>(QStringLiteral("About"));
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), title);
    const QString text = about->text();
    for (const QString& part :
        { QStringLiteral("bowshot " BOWSHOT_VERSION), QStringLiteral("GPL-3.0-or-later"),
            copyright.toHtmlEscaped(), runningOn + QString::fromLatin1(qVersion()) })
        QVERIFY2(text.contains(part), qPrintable(part));
    // The project has no web site of its own to name.
    QVERIFY(!text.contains(QLatin1String("http")) && !text.contains(QLatin1String("www.")));
}

QTEST_MAIN(TestDesktopWindow)
#include "tst_desktopwindow.moc"
