// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "SessionDriver.h"

#include <QRegularExpression>

#include "qtcanvas/ImageCanvas.h"
#include "ui/InputField.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

// More turns than the longest flight (its step counter stops it at 32767) or the longest wait
// can take: a handler still running after that many turns with no event given will not end.
constexpr long long TurnsPerHandler = 40000;
constexpr std::size_t RecentCount = 15;

QWidget* ProblemsWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Form2" && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

bool ShowsNoNumber(const QString& text)
{
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool letter = i < text.size() && text[i].isLetter();
        if (letter && start < 0)
            start = i;
        if (!letter && start >= 0) {
            const QString word = text.mid(start, i - start).toLower();
            if (word == u"nan" || word == u"inf" || word == u"infinity")
                return true;
            start = -1;
        }
    }
    return false;
}

std::string ScenePoint(float x, float y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

void SessionFigures::Add(const SessionFigures& other)
{
    Events += other.Events;
    Turns += other.Turns;
    ArrowsChecked += other.ArrowsChecked;
    ArrowsUnchecked += other.ArrowsUnchecked;
    HeadsOffRange += other.HeadsOffRange;
    AtTop += other.AtTop;
    InFlight += other.InFlight;
    InWait += other.InWait;
    InCelebration += other.InCelebration;
    Shots += other.Shots;
    Hits += other.Hits;
    Demonstrations += other.Demonstrations;
    Boxes += other.Boxes;
    Drops += other.Drops;
    DeepestNesting = std::max(DeepestNesting, other.DeepestNesting);
}

SessionDriver::SessionDriver(Form1Driver& driver, std::uint32_t seed, int events)
    : d_(driver)
    , f_(driver.form)
    , seed_(seed)
    , events_(events)
    , random_(seed)
    , trace_(qEnvironmentVariableIsSet("BOWSHOT_SESSION_TRACE"))
{
    const QList<QLabel*> labels = f_.findChildren<QLabel*>();
    labels_.assign(labels.begin(), labels.end());
}

bool SessionDriver::Run()
{
    PostTurn();
    while (!finished_)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return failure_.empty();
}

void SessionDriver::PostTurn()
{
    QMetaObject::invokeMethod(
        &context_, [this] { Turn(); }, Qt::QueuedConnection);
}

void SessionDriver::Turn()
{
    if (finished_)
        return;
    // The next turn is posted first: an event given now that turns the loop nested inside its
    // handler meets it there.
    PostTurn();
    ++figures_.Turns;
    // The long actions running at a turn: a demonstration and a flight started during it at most.
    const ActionStack& actions = f_.Actions();
    figures_.DeepestNesting
        = std::max(figures_.DeepestNesting, static_cast<long long>(actions.Depth()));
    FlightEnded();
    if (flying_ && !f_.Pace().Celebrating) {
        // A step taken since the last turn has redrawn the scene.
        if (stepsSeen_ >= 0 && f_.S.StepCount != stepsSeen_)
            arrowOffCanvas_ = false;
        stepsSeen_ = f_.S.StepCount;
    }
    Check();
    if (given_ == events_ || !failure_.empty()) {
        // No more events; a message box still open is answered, so that its handler returns.
        if (QApplication::activeModalWidget())
            AnswerBox();
        if (actions.Depth() == 0) {
            finished_ = true;
            return;
        }
        if (++idleTurns_ > TurnsPerHandler * static_cast<long long>(actions.Depth())) {
            for (const std::string& event : RecentEvents())
                qInfo("  %s", event.c_str());
            qFatal("%s", Describe("a handler did not return").c_str());
        }
        return;
    }
    if (gap_ < 0) {
        const Context now = Now();
        gap_ = random_.Gap(
            now == Context::Wait || now == Context::Celebration, now == Context::Flight);
    }
    if (gap_ > 0) {
        --gap_;
        return;
    }
    gap_ = -1;
    Give(Choose());
}

SessionDriver::Context SessionDriver::Now() const
{
    if (QApplication::activeModalWidget())
        return Context::Box;
    // The action on top: a flight runs above a demonstration.
    if (Running(f_.Actions(), LongAction::Flight))
        return f_.Pace().Celebrating ? Context::Celebration : Context::Flight;
    if (Running(f_.Actions(), LongAction::Demonstration))
        return Context::Wait;
    return Context::Top;
}

void SessionDriver::Check()
{
    if (!failure_.empty())
        return;
    const std::string mismatch = model_.Mismatch(f_);
    if (!mismatch.empty())
        return Fail("enabled states: " + mismatch);
    if (f_.S.Dragging != dragging_)
        return Fail(dragging_ ? "the target fell off the mouse" : "the target hangs on the mouse");
    CheckArrow();
    CheckLabels();
}

// The arrow that the last redraw drew: DrawScene draws it from the head and the tail that it
// writes back, so these are the arrow on the canvas until an event moves them without a
// redraw (SHOOT sends the arrow home before the first step, the velocity diagram re-aims it);
// then the check waits for the next redraw. A head beyond the range of floats has no place on
// the canvas and is left out of the picture; its arrow has no length to check.
void SessionDriver::CheckArrow()
{
    const SceneState& s = f_.S;
    if (arrowOffCanvas_) {
        ++figures_.ArrowsUnchecked;
        return;
    }
    if (!std::isfinite(s.HeadX) || !std::isfinite(s.HeadY)) {
        ++figures_.HeadsOffRange;
        return;
    }
    ++figures_.ArrowsChecked;
    if (!std::isfinite(s.TailX) || !std::isfinite(s.TailY))
        return Fail("the arrow's tail is no place, its head at " + ScenePoint(s.HeadX, s.HeadY));
    const double length = std::hypot(double(s.TailX) - s.HeadX, double(s.TailY) - s.HeadY);
    // Head and tail are floats: far from the origin their spacing limits the length.
    const float far = std::max(
        { std::abs(s.HeadX), std::abs(s.HeadY), std::abs(s.TailX), std::abs(s.TailY), 1.0f });
    const double spacing = std::nextafter(far, std::numeric_limits<float>::infinity()) - far;
    if (!(std::abs(length - s.ArrowLength) <= 1e-3 + 2 * spacing)) {
        Fail("the arrow is " + std::to_string(length) + " long from " + ScenePoint(s.TailX, s.TailY)
            + " to " + ScenePoint(s.HeadX, s.HeadY));
    }
}

void SessionDriver::CheckLabels()
{
    // Text in double quotes is what the pupil typed, shown back as typed ("inf" among it).
    static const QRegularExpression quoted(QStringLiteral("\"[^\"]*\""));
    for (const QLabel* label : labels_) {
        if (label->isVisible() && ShowsNoNumber(QString(label->text()).remove(quoted))) {
            return Fail(label->objectName().toStdString() + " shows \""
                + label->text().toStdString() + "\"");
        }
    }
}

std::string SessionDriver::Describe(const std::string& what) const
{
    const std::string seed = std::to_string(seed_);
    return "seed " + seed + ", after event " + std::to_string(given_) + " of "
        + std::to_string(events_) + ": " + what + " (replay: BOWSHOT_SESSION_SEED=" + seed
        + " tst_sessions)";
}

void SessionDriver::Fail(const std::string& what)
{
    if (!failure_.empty())
        return;
    failure_ = Describe(what);
}

std::vector<std::string> SessionDriver::RecentEvents() const
{
    const std::size_t from = log_.size() > RecentCount ? log_.size() - RecentCount : 0;
    return { log_.begin() + static_cast<std::ptrdiff_t>(from), log_.end() };
}

SessionDriver::Kind SessionDriver::Choose()
{
    if (QApplication::activeModalWidget())
        return Kind::AnswerBox;
    std::vector<std::pair<Kind, int>> offer;
    auto add = [&offer](Kind kind, int weight, bool possible = true) {
        if (possible)
            offer.emplace_back(kind, weight);
    };
    const Form1Controls& ui = f_.Ui;
    add(Kind::SpaceOnFocus, 2, SpaceTarget() != nullptr);
    add(Kind::TypeText, 6);
    add(Kind::AppendKeys, 2);
    add(Kind::EraseKeys, 2);
    if (held_) {
        // One pointer: while its button is down on the canvas it can only move and let go.
        add(Kind::MoveHeld, 10);
        add(Kind::MoveToHead, 4);
        add(Kind::Release, 5);
    } else {
        add(Kind::Reset, 5);
        add(Kind::Adjust, 9, ui.Command4->isEnabled());
        add(Kind::Shoot, 8, ui.Command2->isEnabled());
        add(Kind::Geometry, 5, ui.Geometry->isEnabled());
        add(Kind::Motion, 1, ui.Motion->isEnabled());
        add(Kind::BestAngle, 3, ui.BestAngle->isEnabled());
        add(Kind::Angle, 3, ui.Angle->isEnabled());
        add(Kind::Diagram, 3, ui.VelocityDiagram->isEnabled());
        add(Kind::Problems, 1);
        add(Kind::CloseProblems, 1, ProblemsWindow() != nullptr);
        // A press on the target always picks it up, as the target stays on the canvas; each
        // drop withdraws the solutions, so pressing it more often would starve the nested
        // handlers of the demonstration and the error box.
        add(Kind::PressTarget, 2);
        add(Kind::PressBorder, 2);
        add(Kind::PressOff, 3);
        add(Kind::MoveFree, 3);
    }
    int total = 0;
    for (const auto& [kind, weight] : offer)
        total += weight;
    int pick = random_.Below(total);
    for (const auto& [kind, weight] : offer) {
        if (pick < weight)
            return kind;
        pick -= weight;
    }
    return offer.back().first;
}

void SessionDriver::Give(Kind kind)
{
    ++given_;
    ++figures_.Events;
    switch (Now()) {
    case Context::Top:
        ++figures_.AtTop;
        break;
    case Context::Flight:
        ++figures_.InFlight;
        break;
    case Context::Wait:
        ++figures_.InWait;
        break;
    case Context::Celebration:
        ++figures_.InCelebration;
        break;
    case Context::Box:
        break;
    }
    const Form1Controls& ui = f_.Ui;
    switch (kind) {
    case Kind::Reset:
        return Command(ui.Command1, false);
    case Kind::Adjust:
        return Command(ui.Command4, false);
    case Kind::Shoot:
        return Command(ui.Command2, false);
    case Kind::SpaceOnFocus:
        return Space();
    case Kind::Geometry:
    case Kind::Motion:
    case Kind::BestAngle:
    case Kind::Angle:
    case Kind::Diagram:
    case Kind::Problems:
        return ChooseItem(kind);
    case Kind::CloseProblems:
        Note("close the problems window");
        ProblemsWindow()->close();
        return;
    case Kind::TypeText:
    case Kind::AppendKeys:
    case Kind::EraseKeys:
        return Type(kind);
    case Kind::PressTarget:
    case Kind::PressBorder:
    case Kind::PressOff:
        return Press(kind);
    case Kind::MoveFree:
    case Kind::MoveHeld:
    case Kind::MoveToHead:
        return Move(kind);
    case Kind::Release:
        return Release();
    case Kind::AnswerBox:
        return AnswerBox();
    }
}

void SessionDriver::Note(const std::string& what)
{
    static constexpr const char* contexts[]
        = { "", " [in a flight]", " [in a wait]", " [in the celebration]", " [in a box]" };
    log_.push_back("#" + std::to_string(given_) + " " + what + contexts[static_cast<int>(Now())]);
    if (trace_)
        qInfo("%s", log_.back().c_str());
}

void SessionDriver::FlightEnded()
{
    // SHOOT withdraws itself once more when its flight ends, however it ends.
    if (!flying_ || Running(f_.Actions(), LongAction::Flight))
        return;
    flying_ = false;
    stepsSeen_ = -1;
    model_.ShootEnds();
    if (f_.S.Hit)
        ++figures_.Hits;
}
