// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/HelpWindows.h"

#include "commands/MenuTable.h"
#include "scene/Messages.h"
#include "ui/AppIdentity.h"
#include "ui/Toolkit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtGlobal>
#include <QtMath>

#include <algorithm>

#ifndef BOWSHOT_DOC_FROM_BIN
#error "The build names the documentation's folder relative to the program's"
#endif

namespace {

// A window of the program that stays open beside the main window until closed.
template <typename T> T* Existing(QWidget* parent, const char* name)
{
    // Finds a window by object name among the parent's direct children only; parent is
    // dereferenced, so every Show function needs a non-null one.
    return parent->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void Present(QWidget* window)
{
    // show alone leaves an open window behind others; raise brings it up and activateWindow gives
    // it the focus.
    window->show();
    window->raise();
    window->activateWindow();
}

// A share of the screen that the parent is on.
QSize ShareOfScreen(const QWidget* parent, double across, double down)
{
    const QScreen* screen = parent->screen();
    // Without a screen a 1024x768 room is assumed; 1920x1040 free at 0.6 and 0.6 gives 1152x624.
    const QSize room = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    return QSize(qRound(room.width() * across), qRound(room.height() * down));
}

// The guide's text; its screenshots are shrunk to the width of the page when they are wider.
class GuideBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Non-image resources pass through untouched; an image may come as a QImage or as raw bytes,
    // and both are handled.
    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::ImageResource)
            return resource;
        QImage image = resource.value<QImage>();
        if (image.isNull())
            image.loadFromData(resource.toByteArray());
        // The page's width inside its margins (the scroll bar of the long text is always there).
        const int room = viewport()->width() - 2 * qCeil(document()->documentMargin()) - 4;
        if (!image.isNull() && room > 0 && image.width() > room)
            return image.scaledToWidth(room, Qt::SmoothTransformation);
        // An image that cannot be decoded is returned as loaded, for QTextBrowser to deal with.
        return image.isNull() ? resource : QVariant(image);
    }
};

} // namespace

const std::vector<KeyHelp>& ProgramKeys()
{
    // Built once on first call, with only the rows that Builds allows on the desktop front end.
    static const std::vector<KeyHelp> keys = [] {
        std::vector<KeyHelp> rows;
        for (const KeyRow& row : KeysList()) {
            if (Builds(row.Where, FrontEnd::Desktop))
                rows.push_back({ row.Key, row.Does });
        }
        return rows;
    }();
    return keys;
}

QUrl GuideSource(std::string_view language)
{
    QStringList names;
    // For "de" the search is guide.de.md in the installed folder, then in the resources, then
    // guide.md in the same two places; empty or "en" skips the first pair.
    if (!language.empty() && language != "en") {
        names << QStringLiteral("guide.%1.md")
                     .arg(QString::fromUtf8(
                         language.data(), static_cast<qsizetype>(language.size())));
    }
    names << QStringLiteral("guide.md");
    const QString installed
        = QCoreApplication::applicationDirPath() + QStringLiteral("/" BOWSHOT_DOC_FROM_BIN "/");
    for (const QString& name : names) {
        if (QFileInfo::exists(installed + name))
            return QUrl::fromLocalFile(QFileInfo(installed + name).canonicalFilePath());
        if (QFileInfo::exists(QStringLiteral(":/guide/") + name))
            return QUrl(QStringLiteral("qrc:/guide/") + name);
    }
    // Without any guide found, the resource name is still returned.
    return QUrl(QStringLiteral("qrc:/guide/guide.md"));
}

QString AboutText()
{
    // The message box shows rich text, so the translated texts are HTML-escaped; the last one
    // names the Qt version built with and the one running.
    return QStringLiteral("<h3>%1 %2</h3><p>%3</p><p>%4</p><p>%5</p><p>%6</p>")
        .arg(QString::fromLatin1(ApplicationName), QCoreApplication::applicationVersion(),
            Said(Msg::AboutDescription).toHtmlEscaped(), Said(Msg::AboutCopyright).toHtmlEscaped(),
            Said(Msg::AboutLicence).toHtmlEscaped(),
            Said(Msg::AboutQtVersions, { QT_VERSION_STR, qVersion() }).toHtmlEscaped());
}

QWidget* ShowKeys(QWidget* parent, double zoom)
{
    // The window is not deleted on close, so a later call finds it hidden and shows it again,
    // keeping the zoom it was built with.
    if (auto* open = Existing<QDialog>(parent, "Keys")) {
        Present(open);
        return open;
    }
    auto* window = new QDialog(parent);
    window->setObjectName(QStringLiteral("Keys"));
    window->setWindowTitle(Said(Msg::KeysTitle));
    window->setFont(SystemFontAt(window, zoom));
    const std::vector<KeyHelp>& keys = ProgramKeys();
    // One row per key, two columns; the table owns the items set into it.
    auto* table = new QTableWidget(static_cast<int>(keys.size()), 2, window);
    table->setObjectName(QStringLiteral("KeysTable"));
    table->setHorizontalHeaderLabels({ Said(Msg::KeyHeading), Said(Msg::DoesHeading) });
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(true);
    for (int row = 0; row < static_cast<int>(keys.size()); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(Said(keys[row].Key)));
        table->setItem(row, 1, new QTableWidgetItem(Said(keys[row].Does)));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(table);
    layout->addWidget(buttons);
    // Sized before the columns, so that window->width() below is the final one: 1152 wide caps the
    // key column at 384.
    window->resize(ShareOfScreen(parent, 0.6, 0.6));
    // The keys narrow, what they do wide, as a reader expects: the key column takes what its
    // texts need up to a third of the window, wrapping beyond; the text takes the rest.
    table->resizeColumnToContents(0);
    const int keyWidth = std::min(table->columnWidth(0), window->width() / 3);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    table->setColumnWidth(0, keyWidth);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Rows grow to fit their wrapped text.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Present(window);
    return window;
}

QWidget* ShowGuide(QWidget* parent, double zoom)
{
    if (auto* open = Existing<QDialog>(parent, "Guide")) {
        Present(open);
        return open;
    }
    auto* window = new QDialog(parent);
    window->setObjectName(QStringLiteral("Guide"));
    window->setWindowTitle(Said(Msg::GuideTitle));
    // A window of its own, beside the lesson, with the buttons of a window.
    window->setWindowFlag(Qt::WindowMinMaxButtonsHint);
    auto* text = new GuideBrowser(window);
    // Kept always on so the viewport width that GuideBrowser measures does not change when the
    // text turns out long.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setObjectName(QStringLiteral("GuideText"));
    text->setFont(SystemFontAt(text, zoom));
    // Links outside the guide open in the system's browser.
    text->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    layout->addWidget(buttons);
    window->resize(ShareOfScreen(parent, 0.6, 0.8));
    // Laid out at its size first, so that the pictures are fitted to the page.
    layout->activate();
    text->setSource(GuideSource(CurrentLanguage()), QTextDocument::MarkdownResource);
    Present(window);
    return window;
}

QWidget* ShowAbout(QWidget* parent, double zoom)
{
    if (auto* open = Existing<QMessageBox>(parent, "About")) {
        Present(open);
        return open;
    }
    auto* box = new QMessageBox(
        QMessageBox::NoIcon, Said(Msg::AboutTitle), AboutText(), QMessageBox::Close, parent);
    box->setObjectName(QStringLiteral("About"));
    box->setTextFormat(Qt::RichText);
    box->setIconPixmap(ProgramIcon().pixmap(64));
    box->setFont(SystemFontAt(box, zoom));
    // Unlike the other two, this box is deleted on close, so a later call builds it anew.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Modeless, so the main window stays usable while it is open.
    box->setWindowModality(Qt::NonModal);
    Present(box);
    return box;
}
