// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "qtcanvas/ImageCanvas.h"
#include "scene/SceneState.h"
#include "support/LessonDriver.h"
#include "support/SolutionsFixture.h"

#include <QColor>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// A canvas that hands every call on to another one and counts the calls that carry a
// coordinate, radius or angle that is not a finite number.
class ProbeCanvas : public Canvas {
public:
    explicit ProbeCanvas(Canvas& target)
        : target_(target)
    { }

    int NonFinite = 0;

    void Draw(const DrawCall& call) override
    {
        const std::vector<float> args = Arguments(call);
        if (!std::all_of(args.begin(), args.end(), [](float v) { return std::isfinite(v); }))
            ++NonFinite;
        target_.Draw(call);
    }

private:
    Canvas& target_;
};

// How a flight ended.
enum class FlightEnd { Hit, Ground, PastRight, CounterFull, OffRange };

// The lesson on a QImage canvas with the scene units of the window's canvas, the angle and
// speed typed into its fields. Faults lists the first redraws that left an arrow of the wrong
// length, let an undefined coordinate reach the canvas, or lost the background.
//
// The picture is a tenth of the window's width and height: clipping and skipping do not depend
// on its size, and a flight of 32767 full redraws stays short.
class HostileRoad {
public:
    static constexpr int WidthPx = 64, HeightPx = 54;

    ImageCanvas Image { WidthPx, HeightPx };
    ProbeCanvas Picture { Image };
    LessonDriver Program { &Picture };
    SceneState& S = Program.Scene();
    std::vector<std::string> Faults;
    int Steps = 0; // steps of the last flight
    int UndrawableHeads = 0; // redraws whose head had left the range of numbers

    HostileRoad(const std::string& angle, const std::string& speed)
    {
        CheckRedraw();
        Program.Type(0, angle);
        Program.Type(1, speed);
    }

    void Reset()
    {
        Program.Press(Control::Command1);
        CheckRedraw();
    }

    void Adjust()
    {
        Program.Press(Control::Command4);
        CheckRedraw();
    }

    // SHOOT, unpaced: every step is checked where the window would handle events, once the
    // step before has been drawn.
    FlightEnd Shoot()
    {
        Steps = 0;
        Program.onFlightStep = [this] {
            if (Steps++ > 0)
                CheckRedraw();
        };
        Program.Press(Control::Command2);
        Program.onFlightStep = nullptr;
        if (!S.Hit)
            CheckRedraw();
        if (S.Hit)
            return FlightEnd::Hit;
        if (!std::isfinite(S.HeadX) || !std::isfinite(S.HeadY))
            return FlightEnd::OffRange;
        if (S.StepCount == std::numeric_limits<std::int16_t>::max())
            return FlightEnd::CounterFull;
        return S.HeadY < 0 ? FlightEnd::Ground : FlightEnd::PastRight;
    }

    // Every item of the Solutions menu and the velocity diagram, on the scene that an ADJUST
    // has just aimed.
    void WorkSolutions()
    {
        for (Control item : { Control::Geometry, Control::Motion, Control::BestAngle,
                 Control::Angle, Control::VelocityDiagram })
            Program.Press(item);
    }

    // The first caption, message or box text that shows an undefined number, or the first
    // label placed at a place that is not a number; empty when there is none.
    std::string UndefinedShown() const
    {
        const RecordingDisplay& d = Program.display;
        for (const auto& [label, caption] : d.captions) {
            if (ShowsUndefined(caption))
                return caption;
        }
        for (const std::string& text : d.errors) {
            if (ShowsUndefined(text))
                return text;
        }
        for (const auto& [label, shown] : d.labels) {
            if (!std::isfinite(shown.left) || !std::isfinite(shown.top))
                return "a label placed at " + std::to_string(shown.left) + ", "
                    + std::to_string(shown.top);
        }
        return {};
    }

    // The colour of a logical pixel of the picture.
    QRgb PixelAt(int x, int y) const { return Image.Image().pixel(x, y); }

private:
    static constexpr std::size_t FaultsKept = 20;

    void AddFault(const std::string& fault)
    {
        if (Faults.size() < FaultsKept)
            Faults.push_back(fault);
    }

    // What every redraw must leave: an arrow of ArrowLength and no coordinate that is not a
    // number handed to the canvas when its head is a place on the plane; when it is not, a
    // picture whose background still stands.
    void CheckRedraw()
    {
        const bool undefinedDrawn = Picture.NonFinite != nonFiniteSeen_;
        nonFiniteSeen_ = Picture.NonFinite;
        if (!std::isfinite(S.HeadX) || !std::isfinite(S.HeadY)) {
            ++UndrawableHeads;
            const QRgb sky = PixelAt(0, 0);
            const bool skyStands = qRed(sky) == qGreen(sky) && qRed(sky) < 255 && qBlue(sky) == 255;
            const bool meadowStands = PixelAt(WidthPx - 1, HeightPx - 1) == qRgb(0, 255, 155);
            if (!skyStands || !meadowStands)
                AddFault("the background was lost under an arrow out of range");
            return;
        }
        if (undefinedDrawn)
            AddFault("a coordinate that is not a number reached the canvas");
        const double dx = static_cast<double>(S.TailX) - S.HeadX;
        const double dy = static_cast<double>(S.TailY) - S.HeadY;
        const double length = std::sqrt(dx * dx + dy * dy);
        // The tail is stored as float: near a far head its spacing limits the length.
        const float far = std::max({ std::abs(S.HeadX), std::abs(S.HeadY), 1.0f });
        const double spacing = std::nextafter(far, std::numeric_limits<float>::infinity()) - far;
        if (!(std::abs(length - S.ArrowLength) <= 1e-3 + 2 * spacing)) {
            AddFault("arrow of length " + std::to_string(length) + " with head at ("
                + std::to_string(S.HeadX) + ", " + std::to_string(S.HeadY) + ")");
        }
    }

    int nonFiniteSeen_ = 0;
};

} // namespace

Q_DECLARE_METATYPE(FlightEnd)

// Whatever a pupil types into the angle and speed fields, the lesson runs RESET, ADJUST,
// SHOOT and every worked solution to their end, on a QImage canvas.
class TestHostileInputs : public QObject {
    Q_OBJECT

private slots:
    void road_data();
    void road();
};

void TestHostileInputs::road_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<FlightEnd>("end");

    auto row = [](const char* name, const char* angle, const char* speed, FlightEnd end) {
        QTest::newRow(name) << QString::fromUtf8(angle) << QString::fromUtf8(speed) << end;
    };
    using enum FlightEnd;

    row("the default shot", "45", "20", Ground);
    row("the best angle of Problem 2 hits", "51.19", "24.43", Hit);

    // Magnitudes beyond, at and below what a double or a float holds.
    row("angle 1e999 reads as infinity", "1e999", "20", OffRange);
    row("angle -1e999", "-1e999", "20", OffRange);
    row("angle 1e-400 reads as 0", "1e-400", "20", Ground);
    row("angle 1e38", "1e38", "20", Ground);
    row("angle 3.5e38, beyond every float", "3.5e38", "20", Ground);
    row("speed 1e999 reads as infinity", "45", "1e999", OffRange);
    row("speed -1e999", "45", "-1e999", OffRange);
    row("speed 1e-400 reads as 0", "45", "1e-400", Ground);
    row("speed 1e-300, the diagram's scale overflows", "45", "1e-300", Ground);
    row("speed 1e38 leaves the field in one step", "45", "1e38", PastRight);
    row("speed 3.5e38 puts the head beyond every float", "45", "3.5e38", OffRange);
    row("angle and speed 1e38", "1e38", "1e38", Ground);
    row("angle and speed 3.5e38", "3.5e38", "3.5e38", OffRange);
    row("angle and speed 1e999", "1e999", "1e999", OffRange);
    row("angle and speed -1e999", "-1e999", "-1e999", OffRange);
    row("angle 0 times speed infinity is not a number", "0", "1e999", OffRange);
    row("angle infinity times speed 0 is not a number", "1e999", "0", OffRange);
    row("exponents beyond every double", "1e-99999999999", "1e+99999999999", OffRange);
    row("negative zeros", "-1e-400", "-0", Ground);
    row("a backward shot runs to minus infinity", "180", "1e38", OffRange);
    row("speed 1e300 flies beyond every float", "45", "1e300", OffRange);
    row("four hundred nines read as infinity", "45", std::string(400, '9').c_str(), OffRange);

    // Texts that hold no number, or more than one.
    row("signs alone", "-", "+", Ground);
    row("exponents alone", "e5", "E-3", Ground);
    row("exponents without digits", "5e", "20e+", Ground);
    row("several periods", "1.2.3", "2..5", Ground);
    row("periods alone", ".", ".", Ground);
    row("sign, period and exponent alone", "+.e", "-.E", Ground);
    row("blanks and tabs inside", "\t4 5\t", " 2\t0 ", Ground);
    row("empty texts", "", "", Ground);
    row("blanks and tabs only", "   ", "\t\t", Ground);
    row("letters", "abc", "xyz", Ground);
    row("nan and inf spelled out", "nan", "inf", Ground);
    row("decimal commas read as points", "4,5", "2,0e1", Ground);
    row("minus sign and digits from outside ASCII",
        "\u2212"
        "45",
        "\uff12\uff10", Ground);
    row("leading zeros and long fractions", "0000000000000000000000045",
        "20.000000000000000000000000001", Ground);

    // Angles around the vertical and beyond a turn.
    row("angle 90", "90", "20", Ground);
    row("angle 90.00023, tail straight below the head", "90.00023", "20", Ground);
    row("angle -90", "-90", "20", Ground);
    row("angle -90.00023", "-90.00023", "20", Ground);
    row("angle 180 shoots backwards", "180", "20", Ground);
    row("angle 270 shoots down", "270", "20", Ground);
    row("angle 720", "720", "20", Ground);
    row("angle -3600", "-3600", "20", Ground);

    // Speeds from none to far beyond the field.
    row("speed 0 drops the arrow", "45", "0", Ground);
    row("speed -20 shoots down and back", "45", "-20", Ground);
    row("speed 1e6", "45", "1e6", PastRight);
    row("speed 1e9", "45", "1e9", PastRight);
    row("angle 90 speed 0", "90", "0", Ground);
    row("angle 90 speed 1e9", "90", "1e9", PastRight);
    row("angle 90.00023 speed 1e9 fills the step counter", "90.00023", "1e9", CounterFull);
    row("angle 90 speed 1e999", "90", "1e999", OffRange);
}

void TestHostileInputs::road()
{
    QFETCH(QString, angle);
    QFETCH(QString, speed);
    QFETCH(FlightEnd, end);

    HostileRoad road(angle.toStdString(), speed.toStdString());
    road.Reset();
    road.Adjust();
    const FlightEnd ended = road.Shoot();
    const int flightSteps = road.Steps;
    const int undrawableHeads = road.UndrawableHeads;
    // After a shot only RESET leads on.
    road.Reset();
    road.Adjust();
    const int undefinedBefore = road.Picture.NonFinite;
    road.WorkSolutions();
    const int penWidth = road.Picture.PenWidth;
    const Dash dash = road.Picture.DashStyle;
    road.Adjust(); // with the construction on, ADJUST draws it again

    QVERIFY2(road.Faults.empty(), road.Faults.empty() ? "" : road.Faults.front().c_str());
    QCOMPARE(ended, end);
    QVERIFY(flightSteps <= std::numeric_limits<std::int16_t>::max());
    // A head that has left the range of numbers cannot come back: the flight ends with it.
    QCOMPARE(undrawableHeads, end == FlightEnd::OffRange ? 1 : 0);
    // The solutions leave out what they cannot place, rather than hand it to the canvas.
    QCOMPARE(road.Picture.NonFinite, undefinedBefore);
    QCOMPARE(penWidth, 1);
    QCOMPARE(dash, Dash::Solid);
    const std::string undefined = road.UndefinedShown();
    QVERIFY2(undefined.empty(), undefined.c_str());
}

QTEST_MAIN(TestHostileInputs)
#include "tst_hostile_inputs.moc"
