// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/InstrumentUi.h"
#include "ui/Toolkit.h"

#include "commands/InstrumentCommands.h"
#include "scene/InstrumentText.h"
#include "scene/Lab.h"
#include "ui/CanvasWidget.h"
#include "ui/Form1.h"
#include "ui/GraphsWindow.h"
#include "ui/SaveFile.h"
#include "ui/Settings.h"
#include "ui/ShotsWindow.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QLabel>

namespace {

// Gives the said text of a message as a QString, for the save dialog's title and file filter.
QString Text(const Message& text)
{
    return Said(text);
}

// Builds the dot read-out as a hidden child of the canvas, so it is drawn over the picture and
// moves with it.
QLabel* MakeDotReadout(Form1& form)
{
    auto* label = new QLabel(form.Ui.Picture1);
    label->setObjectName(QStringLiteral("DotReadout"));
    label->setTextFormat(Qt::PlainText);
    // The font of the canvas's small labels; the form is zoomed already.
    SetDesignFont(label, DesignFontOf("Label10"), form.Zoom());
    // On a pale ground of its own: it stands over trails, sky and meadow alike.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 225));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    label->setPalette(palette);
    // Presses and hovering over the label pass through to the canvas beneath, so a dot under the
    // read-out can still be reached.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAccessibleDescription(Said(Msg::NameDotReadout));
    label->hide();
    KeepTextWholeWhenShown(label);
    return label;
}

void WireCanvas(Form1& form)
{
    CanvasWidget* canvas = form.Ui.Picture1;
    canvas->Hover = [&form, canvas](float x, float y) {
        // Computed at every hover from the canvas's current Scale, so the reach stays DotReachPx
        // logical pixels whatever the zoom.
        const auto reach = static_cast<float>(canvas->Scale().FromPixelsW(DotReachPx));
        form.Handle(LessonEvent::Hovering(x, y, reach));
    };
    canvas->HoverEnd = [&form] { form.Handle(LessonEvent::Of(LessonEvent::Kind::HoverEnd)); };
    // Returns whether the key was used: Home, End, comma and period step the cursor; any other key
    // gives false and is left to others.
    canvas->OtherKey = [&form](int key) {
        switch (key) {
        case Qt::Key_Home:
            return form.Handle(LessonEvent::CursorKey(CursorStep::First));
        case Qt::Key_End:
            return form.Handle(LessonEvent::CursorKey(CursorStep::Last));
        case Qt::Key_Comma:
            return form.Handle(LessonEvent::CursorKey(CursorStep::Back));
        case Qt::Key_Period:
            return form.Handle(LessonEvent::CursorKey(CursorStep::Forward));
        default:
            return false;
        }
    };
}

// The Lab menu: each world's item chooses its gravity, Air Resistance switches the drag; both
// remembered for the next run.
void WireLabMenu(Form1& form)
{
    const DesktopMenus& menus = form.Menus;
    for (const World world : Worlds) {
        // One connection for each world, with the world captured by value, so each item sends its
        // own gravity.
        QObject::connect(menus.Item(ItemOf(world)), &QAction::triggered, &form, [&form, world] {
            form.Handle(LessonEvent::GravityOf(world));
            // The choice is stored for the next run only while the form remembers changes;
            // otherwise it lasts this run alone.
            if (form.RemembersChanges())
                RememberGravity(world);
        });
    }
    QObject::connect(
        menus.Item(MenuItem::AirResistance), &QAction::triggered, &form, [&form](bool on) {
            form.Handle(LessonEvent::Switched(LessonEvent::Kind::AirResistance, on));
            if (form.RemembersChanges())
                RememberAirResistance(on);
        });
}

} // namespace

// Only the Lab items and the instrument's View items are wired here; ShotsTable and GraphsView
// stay null, since the Show functions keep their windows in form.Tools.
InstrumentControls AddInstrumentItems(Form1& form)
{
    InstrumentControls c;
    // The items are the View menu's, built from the menu table with the desktop's menus.
    const DesktopMenus& menus = form.Menus;
    c.View = menus.View;
    c.KeepTrails = menus.Item(MenuItem::KeepTrails);
    c.ClearTrails = menus.Item(MenuItem::ClearTrails);
    c.Grid = menus.Item(MenuItem::Grid);
    c.Shots = menus.Item(MenuItem::Shots);
    c.SavePicture = menus.Item(MenuItem::SavePicture);
    c.CopyPicture = menus.Item(MenuItem::CopyPicture);
    c.Vectors = menus.Item(MenuItem::Vectors);
    c.Graphs = menus.Item(MenuItem::Graphs);
    // The shortcuts work while the menu is closed: the window holds them too.
    form.addAction(c.SavePicture);
    form.addAction(c.CopyPicture);
    c.DotReadout = MakeDotReadout(form);

    // Toggled, not triggered: a check set by code as well as by the user reaches the lesson, so
    // the lesson and the item agree.
    QObject::connect(c.KeepTrails, &QAction::toggled, &form, [&form](bool on) {
        form.Handle(LessonEvent::Switched(LessonEvent::Kind::KeepTrails, on));
        if (form.RemembersChanges())
            RememberKeepTrails(on);
    });
    QObject::connect(c.ClearTrails, &QAction::triggered, &form,
        [&form] { form.Handle(LessonEvent::Of(LessonEvent::Kind::ClearTrails)); });
    QObject::connect(c.Grid, &QAction::toggled, &form, [&form](bool on) {
        form.Handle(LessonEvent::Switched(LessonEvent::Kind::Grid, on));
        if (form.RemembersChanges())
            RememberGrid(on);
    });
    QObject::connect(c.Vectors, &QAction::toggled, &form, [&form](bool on) {
        form.Handle(LessonEvent::Switched(LessonEvent::Kind::Vectors, on));
        if (form.RemembersChanges())
            RememberVectors(on);
    });
    QObject::connect(c.Shots, &QAction::triggered, &form, [&form] { ShowShots(form); });
    QObject::connect(c.Graphs, &QAction::triggered, &form, [&form] { ShowGraphs(form); });
    QObject::connect(c.SavePicture, &QAction::triggered, &form, [&form] {
        // The dialog does not block; the picture is saved only when a file is chosen, and
        // cancelling saves nothing.
        AskWhereToSave(&form, Text(InstrumentTexts::SavePicture), QStringLiteral("bowshot.png"),
            Text(InstrumentTexts::PngFiles), QStringLiteral("png"),
            [&form](const QString& path) { SavePictureAs(form, path); });
    });
    QObject::connect(
        c.CopyPicture, &QAction::triggered, &form, [&form] { CopyPictureToClipboard(form); });
    WireCanvas(form);
    WireLabMenu(form);
    return c;
}

void ShowShots(Form1& form)
{
    // A reference into form.Tools, so the window made on the first call is the one found on later
    // calls.
    ShotsWindow*& window = form.Tools.ShotsTable;
    if (!window) {
        // Parented to the form and sharing its error box; it reads the measure's shots from the
        // form's state.
        window = new ShotsWindow(
            form.S.Measure.Shots, [&form](const std::string& why) { form.ShowError(why); }, &form);
    }
    // Zoom and contents are renewed at each opening, so a window reopened after a zoom or new
    // shots shows them.
    window->SetZoom(form.Zoom());
    window->Refresh();
    window->show();
    window->raise();
    window->activateWindow();
}

void ShowGraphs(Form1& form)
{
    GraphsWindow*& window = form.Tools.GraphsView;
    if (!window) {
        window = new GraphsWindow(
            form.S.Measure, [&form](const std::string& why) { form.ShowError(why); }, &form);
    }
    window->SetZoom(form.Zoom());
    window->show();
    window->raise();
    window->activateWindow();
}

void SavePictureAs(Form1& form, const QString& path)
{
    // Encoded into memory first, then written whole; WriteWhole returns an empty string on
    // success, else the message shown.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    form.Ui.Picture1->Image().save(&buffer, "PNG");
    const std::string error = WriteWhole(path, png);
    if (!error.empty())
        form.ShowError(error);
}

void CopyPictureToClipboard(Form1& form)
{
    // The same image as saving, put on the clipboard as a picture.
    QApplication::clipboard()->setImage(form.Ui.Picture1->Image());
}
