#pragma once

#include "support/FakeSolutionWindow.h"

#include "draw/Canvas.h"
#include "draw/Celebrate.h"
#include "draw/ImageCanvas.h"
#include "draw/SceneRenderer.h"
#include "scene/Aim.h"
#include "scene/Flight.h"
#include "scene/Number.h"
#include "scene/SceneState.h"
#include "solutions/Solutions.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// A canvas that hands every call on to another one and counts the calls that carry a
// coordinate, radius or angle that is not a finite number.
class ProbeCanvas : public Canvas {
public:
    explicit ProbeCanvas(Canvas& target)
        : target_(target)
    { }

    int NonFinite = 0;

    void SetUserScale(float left, float top, float right, float bottom) override
    {
        Note({ left, top, right, bottom });
        target_.SetUserScale(left, top, right, bottom);
    }
    void ClearCanvas() override { target_.ClearCanvas(); }
    void DrawLine(float x1, float y1, float x2, float y2, Rgb colour) override
    {
        Note({ x1, y1, x2, y2 });
        target_.DrawLine(x1, y1, x2, y2, colour);
    }
    void DrawBox(float x1, float y1, float x2, float y2, Rgb colour) override
    {
        Note({ x1, y1, x2, y2 });
        target_.DrawBox(x1, y1, x2, y2, colour);
    }
    void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override
    {
        Note({ x1, y1, x2, y2 });
        target_.FillBox(x1, y1, x2, y2, colour);
    }
    void DrawEllipse(float x, float y, float r, Rgb colour, float aspect) override
    {
        Note({ x, y, r, aspect });
        target_.DrawEllipse(x, y, r, colour, aspect);
    }
    void DrawArc(float x, float y, float r, Rgb colour, float start, float end) override
    {
        Note({ x, y, r, start, end });
        target_.DrawArc(x, y, r, colour, start, end);
    }
    void SetPoint(float x, float y, Rgb colour) override
    {
        Note({ x, y });
        target_.SetPoint(x, y, colour);
    }

private:
    // Counts the call and passes the settings in force on to the target.
    void Note(std::initializer_list<float> values)
    {
        if (!std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); }))
            ++NonFinite;
        target_.PenWidth = PenWidth;
        target_.DashStyle = DashStyle;
        target_.FillMode = FillMode;
        target_.FillColor = FillColor;
    }

    Canvas& target_;
};

// How a flight ended.
enum class FlightEnd { Hit, Ground, PastRight, CounterFull, OffRange };

// The road of the main window at the level of the plain procedures that its handlers call,
// on a QImage canvas with the scene units of the window's canvas. Faults lists the first
// redraws that left an arrow of the wrong length, let an undefined coordinate reach the
// canvas, or lost the background.
//
// The picture is a tenth of the window's width and height: clipping and skipping do not depend
// on its size, and a flight of 32767 full redraws stays short.
class WindowRoad {
public:
    static constexpr int WidthPx = 64, HeightPx = 54;
    // More steps than any flight can take: the step counter stops it at 32767.
    static constexpr int StepGuard = 40000;

    SceneState S;
    ImageCanvas Image { WidthPx, HeightPx };
    ProbeCanvas Picture { Image };
    FakeSolutionWindow W;
    std::vector<std::string> Readouts; // every caption of Label2 and Label4
    std::vector<std::string> Faults;
    int Steps = 0; // steps of the last flight
    int UndrawableHeads = 0; // redraws whose head had left the range of numbers

    WindowRoad(const std::string& angle, const std::string& speed)
    {
        W.angleText = angle;
        W.speedText = speed;
        // The window's load event.
        S.MetresPerUnit = 0.01f;
        S.CanvasWidth = 9615;
        S.CanvasHeight = 8175;
        Picture.SetUserScale(0, S.CanvasHeight, S.CanvasWidth, 0);
        DrawBackground(Picture, S);
        ResetArrow(S);
        S.TargetX = StartTargetX;
        S.TargetY = StartTargetY;
        Redraw();
    }

    // RESET.
    void Reset()
    {
        S.TimeStep = 0.15f;
        LockSolutions();
        S.TrailX.fill(0);
        S.TrailY.fill(0);
        HideLabel7();
        S.Shot = false;
        S.GeometryOn = false;
        S.Dragging = false;
        ResetArrow(S);
        Redraw();
        Readouts.push_back(FormatFixed(S.TargetX * S.MetresPerUnit, 2) + "  "
            + FormatFixed(S.TargetY * S.MetresPerUnit, 2));
        Readouts.push_back(FormatGeneral(S.HeadX * S.MetresPerUnit) + "  "
            + FormatGeneral(S.HeadY * S.MetresPerUnit));
        UpdateAimPoint(S);
    }

    // ADJUST.
    void Adjust()
    {
        S.Shot = false;
        W.EnableMenuItem("Geometry", true);
        HideLabel7();
        ResetArrow(S);
        ComputeAim(S, W.angleText, W.speedText);
        Redraw();
        if (S.GeometryOn)
            ShowGeometry(Picture, S, W);
    }

    // SHOOT, unpaced: the flight from the home position with the last aim's velocity.
    FlightEnd Shoot()
    {
        LockSolutions();
        ResetArrow(S);
        FlightProgress progress;
        BeginFlight(S, progress);
        HideLabel7();
        Steps = 0;
        do {
            StepArrow(S);
            Redraw();
            RecordStep(S, progress);
            for (std::int16_t i = 0; i < progress.TrailCount; ++i)
                Picture.SetPoint(S.TrailX[i], S.TrailY[i], { 0, 0, 0 });
            if (HeadHitsTarget(S)) {
                S.Hit = true;
                Celebrate(Picture, S, ShotBodyX, ShotBodyY, [](std::int16_t) {});
                return FlightEnd::Hit;
            }
            if (++Steps > StepGuard) {
                AddFault("the flight did not end");
                break;
            }
        } while (FlightGoesOn(S));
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
        GeometryClick(Picture, S, W);
        MotionClick(Picture, S, W);
        BestAngleClick(S, W);
        AngleClick(S, W);
        ShowVelocityDiagram(Picture, S, W);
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

    void LockSolutions()
    {
        W.ShowMessage(false);
        for (const char* item : { "Motion", "Angle", "BestAngle", "Geometry" })
            W.EnableMenuItem(item, false);
    }

    void HideLabel7()
    {
        for (int i = 0; i < 8; ++i)
            W.ShowLabel7(i, false);
    }

    // DrawScene, then what every redraw must leave: an arrow of ArrowLength when its head is a
    // place on the plane; when it is not, a picture whose background still stands.
    void Redraw()
    {
        const int before = Picture.NonFinite;
        DrawScene(Picture, S, S.TailX, S.TailY, S.HeadX, S.HeadY);
        if (!std::isfinite(S.HeadX) || !std::isfinite(S.HeadY)) {
            ++UndrawableHeads;
            const QRgb sky = PixelAt(0, 0);
            const bool skyStands = qRed(sky) == qGreen(sky) && qRed(sky) < 255 && qBlue(sky) == 255;
            const bool meadowStands = PixelAt(WidthPx - 1, HeightPx - 1) == qRgb(0, 255, 155);
            if (!skyStands || !meadowStands)
                AddFault("the background was lost under an arrow out of range");
            return;
        }
        if (Picture.NonFinite != before)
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
};
