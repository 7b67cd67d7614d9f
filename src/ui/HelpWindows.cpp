// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/HelpWindows.h"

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
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtGlobal>
#include <QtMath>

#ifndef BOWSHOT_DOC_FROM_BIN
#error "The build names the documentation's folder relative to the program's"
#endif

namespace {

const char* const KeysTitle = "bowshot: Keys";
const char* const GuideTitle = "bowshot: Guide";
const char* const AboutTitle = "About bowshot";
const char* const KeyHeading = "Key";
const char* const DoesHeading = "What it does";
const char* const Description
    = "A teaching program about projectile motion: aim an arrow at a target and learn the "
      "physics of its flight.";
const char* const Copyright = "Copyright (C) 2026 The bowshot developers";
const char* const Licence
    = "This program is free software: you can redistribute it and/or modify it under the terms "
      "of the GNU General Public License as published by the Free Software Foundation, either "
      "version 3 of the License, or (at your option) any later version "
      "(GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.";
const char* const QtVersions = "Built with Qt %1, running on Qt %2.";

// A window of the program that stays open beside the main window until closed.
template <typename T> T* Existing(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void Present(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// A share of the screen that the parent is on.
QSize ShareOfScreen(const QWidget* parent, double across, double down)
{
    const QScreen* screen = parent->screen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    return QSize(qRound(room.width() * across), qRound(room.height() * down));
}

// The guide's text; its screenshots are shrunk to the width of the page when they are wider.
class GuideBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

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
        return image.isNull() ? resource : QVariant(image);
    }
};

} // namespace

const std::vector<KeyHelp>& ProgramKeys()
{
    static const std::vector<KeyHelp> keys {
        { "Tab, Shift+Tab",
            "Moves between the buttons and fields in the order of the layout, "
            "then to the picture." },
        { "Space, Enter",
            "Presses the button that has the focus; Enter in a field presses "
            "ADJUST." },
        { "Alt, F10", "Reaches the menu bar; the arrow keys walk it." },
        { "Alt+P, Alt+S, Alt+V", "Opens Problems, Solutions and Velocity Diagram." },
        { "Alt+W, Alt+H", "Opens the View and Help menus." },
        { "Arrow keys on the picture",
            "Move the target by 0.5 m, with Shift by 0.05 m, as a "
            "drag and a drop do." },
        { "P", "Pauses a flight and resumes it." },
        { ". (period)", "Lets a paused flight take one step." },
        { "S", "Switches flights between real time and a quarter of it." },
        { "Home, End, comma, period on the picture",
            "Walk a cursor along the dots of a paused or finished flight and read out each dot's "
            "time, place and velocity; a period on the last dot of a paused flight steps it." },
        { "Ctrl+S, Ctrl+Shift+C", "Saves the picture as a PNG file; copies it to the clipboard." },
        { "Ctrl+C in the Shots window",
            "Copies the selected shots, or all of them, as tab-separated text." },
        { "F11", "Switches between the whole screen and a window." },
        { "F1", "Opens the guide." },
        { "Escape in the Problems window", "Closes it." },
    };
    return keys;
}

QUrl GuideSource()
{
    const QString installed = QCoreApplication::applicationDirPath()
        + QStringLiteral("/" BOWSHOT_DOC_FROM_BIN "/guide.md");
    if (QFileInfo::exists(installed))
        return QUrl::fromLocalFile(QFileInfo(installed).canonicalFilePath());
    return QUrl(QStringLiteral("qrc:/guide/guide.md"));
}

QString AboutText()
{
    return QStringLiteral("<h3>%1 %2</h3><p>%3</p><p>%4</p><p>%5</p><p>%6</p>")
        .arg(QString::fromLatin1(ApplicationName), QCoreApplication::applicationVersion(),
            QString::fromUtf8(Description).toHtmlEscaped(),
            QString::fromUtf8(Copyright).toHtmlEscaped(),
            QString::fromUtf8(Licence).toHtmlEscaped(),
            QString::fromUtf8(QtVersions)
                .arg(QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion())));
}

QWidget* ShowKeys(QWidget* parent, double zoom)
{
    if (auto* open = Existing<QDialog>(parent, "Keys")) {
        Present(open);
        return open;
    }
    auto* window = new QDialog(parent);
    window->setObjectName(QStringLiteral("Keys"));
    window->setWindowTitle(QString::fromUtf8(KeysTitle));
    window->setFont(SystemFontAt(window, zoom));
    const std::vector<KeyHelp>& keys = ProgramKeys();
    auto* table = new QTableWidget(static_cast<int>(keys.size()), 2, window);
    table->setObjectName(QStringLiteral("KeysTable"));
    table->setHorizontalHeaderLabels(
        { QString::fromUtf8(KeyHeading), QString::fromUtf8(DoesHeading) });
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(true);
    for (int row = 0; row < static_cast<int>(keys.size()); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(keys[row].Key)));
        table->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(keys[row].Does)));
    }
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(table);
    layout->addWidget(buttons);
    window->resize(ShareOfScreen(parent, 0.5, 0.6));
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
    window->setWindowTitle(QString::fromUtf8(GuideTitle));
    // A window of its own, beside the lesson, with the buttons of a window.
    window->setWindowFlag(Qt::WindowMinMaxButtonsHint);
    auto* text = new GuideBrowser(window);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setObjectName(QStringLiteral("GuideText"));
    text->setFont(SystemFontAt(text, zoom));
    text->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    layout->addWidget(buttons);
    window->resize(ShareOfScreen(parent, 0.6, 0.8));
    // Laid out at its size first, so that the pictures are fitted to the page.
    layout->activate();
    text->setSource(GuideSource(), QTextDocument::MarkdownResource);
    Present(window);
    return window;
}

QWidget* ShowAbout(QWidget* parent, double zoom)
{
    if (auto* open = Existing<QMessageBox>(parent, "About")) {
        Present(open);
        return open;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromUtf8(AboutTitle), AboutText(),
        QMessageBox::Close, parent);
    box->setObjectName(QStringLiteral("About"));
    box->setTextFormat(Qt::RichText);
    box->setIconPixmap(ProgramIcon().pixmap(64));
    box->setFont(SystemFontAt(box, zoom));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    Present(box);
    return box;
}
