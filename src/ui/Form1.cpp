#include "ui/Form1.h"

#include "draw/SceneRenderer.h"
#include "scene/Aim.h"
#include "solutions/Solutions.h"
#include "ui/Accessibility.h"
#include "ui/CanvasWidget.h"
#include "ui/Commands.h"
#include "ui/Form2.h"
#include "ui/InputField.h"
#include "ui/TargetDrag.h"
#include "ui/Toolkit.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int TickIntervalMs = 10;

} // namespace

Form1::Form1()
    : QMainWindow(nullptr, Qt::FramelessWindowHint)
    , Pump(S.Tick, [this](bool run) {
        if (run) {
            Ui.Timer1->setInterval(TickIntervalMs);
            Ui.Timer1->start();
        } else {
            Ui.Timer1->stop();
            Ui.Timer1->setInterval(0);
        }
    })
{
    setObjectName(QStringLiteral("Form1"));
    Ui = BuildForm1Controls(*this);
    WireCommands();
    WireMenus();
    FormLoad();
    MakeAccessible(*this);
}

Form1::~Form1() = default;

Canvas& Form1::Picture()
{
    return Ui.Picture1->Picture();
}

void Form1::FormLoad()
{
    S.MetresPerUnit = 0.01f;
    S.CanvasHeight = static_cast<std::int16_t>(Ui.Picture1->height() * TwipsPerPixel);
    S.CanvasWidth = static_cast<std::int16_t>(Ui.Picture1->width() * TwipsPerPixel);
    if (const QScreen* screen = this->screen())
        setGeometry(screen->geometry());
    // Centred across, one third of the spare height down.
    Ui.Frame3->move((width() - Ui.Frame3->width()) / 2, (height() - Ui.Frame3->height()) / 3);
    Picture().SetUserScale(0, S.CanvasHeight, S.CanvasWidth, 0);
    DrawBackground(Picture(), S);
    ResetArrow(S);
    S.TargetX = StartTargetX;
    S.TargetY = StartTargetY;
    DrawScene(Picture(), S, S.TailX, S.TailY, S.HeadX, S.HeadY);
}

void Form1::WireCommands()
{
    connect(Ui.Command1, &QPushButton::clicked, this, [this] { Command1Click(*this); });
    connect(Ui.Command4, &QPushButton::clicked, this, [this] { Command4Click(*this); });
    connect(Ui.Command2, &QPushButton::clicked, this, [this] { Command2Click(*this); });
    connect(Ui.Command3, &QPushButton::clicked, this, [] { Command3Click(); });
    for (InputField* field : Ui.Text1)
        connect(field, &QLineEdit::textChanged, this, [this] { Text1Change(*this); });
    connect(Ui.Timer1, &QTimer::timeout, this, [this] { Pump.OnTick(); });
    Ui.Picture1->MouseDown = [this](float x, float y) { Picture1MouseDown(*this, x, y); };
    Ui.Picture1->MouseMove = [this](float x, float y) { Picture1MouseMove(*this, x, y); };
    Ui.Picture1->MouseUp = [this](float x, float y) { Picture1MouseUp(*this, x, y); };
}

void Form1::WireMenus()
{
    connect(Ui.Problem, &QAction::triggered, this, [] { ShowProblems(); });
    connect(Ui.Geometry, &QAction::triggered, this, [this] { GeometryClick(Picture(), S, *this); });
    connect(Ui.Motion, &QAction::triggered, this, [this] { MotionClick(Picture(), S, *this); });
    connect(Ui.BestAngle, &QAction::triggered, this, [this] { BestAngleClick(S, *this); });
    connect(Ui.Angle, &QAction::triggered, this, [this] { AngleClick(S, *this); });
    connect(Ui.VelocityDiagram, &QAction::triggered, this,
        [this] { ShowVelocityDiagram(Picture(), S, *this); });
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The window has no close box; a close request from the window system ends the program
    // as QUIT does, whatever runs at the moment.
    event->accept();
    Command3Click();
}

void Form1::SetMessage(const std::string& caption)
{
    SetCaption(Ui.Label9, caption);
}

void Form1::ShowMessage(bool visible)
{
    Ui.Label9->setVisible(visible);
}

bool Form1::MessageVisible() const
{
    return !Ui.Label9->isHidden();
}

void Form1::SetLabel7(int index, const std::string& caption)
{
    SetCaption(Ui.Label7.at(index), caption);
}

void Form1::ShowLabel7(int index, bool visible)
{
    Ui.Label7.at(index)->setVisible(visible);
}

void Form1::MoveLabel7(int index, float left, float top)
{
    Ui.Picture1->PlaceLabel(Ui.Label7.at(index), left, top);
}

float Form1::Label7Width(int index) const
{
    return Ui.Picture1->LabelWidth(Ui.Label7.at(index));
}

float Form1::Label7Height(int index) const
{
    return Ui.Picture1->LabelHeight(Ui.Label7.at(index));
}

void Form1::EnableMenuItem(const std::string& name, bool enabled)
{
    for (QAction* item : { Ui.Geometry, Ui.Motion, Ui.BestAngle, Ui.Angle, Ui.VelocityDiagram }) {
        if (item->objectName().toStdString() == name)
            item->setEnabled(enabled);
    }
}

std::string Form1::AngleText() const
{
    return Ui.Text1[0]->text().toStdString();
}

std::string Form1::SpeedText() const
{
    return Ui.Text1[1]->text().toStdString();
}

void Form1::ShowError(const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(ApplicationTitle), CaptionText(text),
        QMessageBox::Ok, this);
    box.exec();
}

void Form1::WaitMs(std::int16_t ms)
{
    Pump.WaitMs(ms);
}

void Form1::SetBusyPointer(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void Form1::FocusAdjust()
{
    // A command run meanwhile may have disabled ADJUST; it then keeps the focus where it is.
    if (Ui.Command4->isEnabled())
        Ui.Command4->setFocus();
}
