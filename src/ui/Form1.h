#pragma once

#include "scene/SceneState.h"
#include "solutions/SolutionWindow.h"
#include "ui/EventPump.h"
#include "ui/Form1Controls.h"

#include <QMainWindow>

class Canvas;

// The main window: owns the one scene state for the whole run, the controls and the event
// pump, runs the start-up and wires each event to its procedure. It is also the window that
// the worked solutions talk to.
class Form1 : public QMainWindow, public SolutionWindow {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

    SceneState S;
    Form1Controls Ui;
    EventPump Pump;
    // Each flight step is shown for its physical time (0.015 s); off, the flight runs as fast
    // as stepping and drawing allow.
    bool PacedFlight = true;

    // The picture of the canvas Picture1.
    Canvas& Picture();

    void SetMessage(const std::string& caption) override;
    void ShowMessage(bool visible) override;
    bool MessageVisible() const override;
    void SetLabel7(int index, const std::string& caption) override;
    void ShowLabel7(int index, bool visible) override;
    void MoveLabel7(int index, float left, float top) override;
    float Label7Width(int index) const override;
    float Label7Height(int index) const override;
    void EnableMenuItem(const std::string& name, bool enabled) override;
    std::string AngleText() const override;
    std::string SpeedText() const override;
    void ShowError(const std::string& text) override;
    void WaitMs(std::int16_t ms) override;
    void SetBusyPointer(bool busy) override;
    void FocusAdjust() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormLoad();
    void WireCommands();
    void WireMenus();
};
