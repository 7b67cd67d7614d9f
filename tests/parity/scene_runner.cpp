// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
//
// A table of scenes, each a sequence of commands as a pupil gives them, sent to the lesson on a
// recording display; everything the display is told is printed as text: the status
// sentences, the read-outs, the messages and labels of the worked solutions, the error boxes,
// every step of a flight with its clock and the head's place, the enabled states, and a digest
// of the canvas's calls with the texts of its last picture. The same program built natively and
// compiled to WebAssembly must print the same bytes (tests/parity/compare.sh).
#include "scene/Catalogue.h"
#include "scene/Number.h"
#include "support/LessonDriver.h"

#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Text in the classic locale, floats with 9 significant digits and doubles with 17: enough
// to tell every value from its neighbours.
class Line {
public:
    // The stream is given the classic locale here, so the decimal point and digit grouping do not
    // depend on any global locale. This keeps the text the same in every build and environment.
    Line() { out_.imbue(std::locale::classic()); }
    Line& operator<<(const std::string& text)
    {
        out_ << text;
        return *this;
    }
    Line& operator<<(const char* text)
    {
        out_ << text;
        return *this;
    }
    // An int argument would match this, the float and the double overloads equally and not
    // compile. Callers therefore cast counts and enum values to long long.
    Line& operator<<(long long n)
    {
        out_ << n;
        return *this;
    }
    Line& operator<<(float x)
    {
        // Precision stays set on the stream, so each numeric overload sets its own before writing.
        // A float written after a double in one line still gets 9 significant digits. For example,
        // 0.1f prints as 0.100000001 and 0.1 as 0.10000000000000001.
        out_.precision(9);
        out_ << x;
        return *this;
    }
    Line& operator<<(double x)
    {
        out_.precision(17);
        out_ << x;
        return *this;
    }
    std::string str() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// The recording display with one log of everything it is told, in order. The read-outs are
// numbered 0 (Label2) to 4 (the dot's read-out).
class LoggingDisplay : public RecordingDisplay {
public:
    using RecordingDisplay::RecordingDisplay;

    // One entry per printed line, kept in the order the calls arrived. main prints them after the
    // scene has run.
    std::vector<std::string> log;

    // Every override hands the call to RecordingDisplay first, so the base class records it as
    // before. Only then does the override add its own line to the log.
    void ShowStatus(const std::string& sentence) override
    {
        RecordingDisplay::ShowStatus(sentence);
        log.push_back("status: " + sentence);
    }
    void SetLabel(LessonLabel label, const std::string& caption) override
    {
        RecordingDisplay::SetLabel(label, caption);
        // Label9 is tested first and logged as the message. Labels from Label7First on are logged
        // by their index counted from Label7First. Any other label is logged by its enum value,
        // which is the read-out number 0 to 4.
        if (label == LessonLabel::Label9)
            log.push_back("message: " + caption);
        else if (IsLabel7(label))
            log.push_back("label7 " + std::to_string(Label7Index(label)) + ": " + caption);
        else
            log.push_back("readout " + std::to_string(static_cast<int>(label)) + ": " + caption);
    }
    void ShowLabel(LessonLabel label, bool visible) override
    {
        RecordingDisplay::ShowLabel(label, visible);
        // Visibility is logged only for labels below Label9. Showing or hiding any other label
        // reaches the base class alone.
        if (label < LessonLabel::Label9)
            log.push_back("readout " + std::to_string(static_cast<int>(label))
                + (visible ? " shown" : " hidden"));
    }
    void MoveLabel(LessonLabel label, float left, float top) override
    {
        RecordingDisplay::MoveLabel(label, left, top);
        // The coordinates go through Line's float overload, so they are written with 9 significant
        // digits.
        const bool label7 = IsLabel7(label);
        const long long number = label7 ? Label7Index(label) : static_cast<long long>(label);
        log.push_back(
            (Line() << (label7 ? "label7 " : "readout ") << number << " at " << left << " " << top)
                .str());
    }
    void ShowError(const std::string& text) override
    {
        RecordingDisplay::ShowError(text);
        log.push_back("error: " + text);
    }
    void ShowInformation(const std::string& text) override
    {
        RecordingDisplay::ShowInformation(text);
        log.push_back("information: " + text);
    }

private:
    static bool IsLabel7(LessonLabel label) { return label >= LessonLabel::Label7First; }
    static int Label7Index(LessonLabel label)
    {
        // Label7First itself gives 0 and the label after it gives 1.
        return static_cast<int>(label) - static_cast<int>(LessonLabel::Label7First);
    }
};

// One scene: the lesson started on the designed canvas, then the scene's commands.
struct Window : BasicLessonDriver<LoggingDisplay> {
    // A reference to the display's log, so the scenes, Sample and Press all add to the one log
    // that main prints.
    std::vector<std::string>& log = display.log;

    Window()
    {
        // By default every flight step is sampled. A scene that sets its own onFlightStep calls
        // Sample itself to keep the step lines.
        onFlightStep = [this] { Sample(); };
    }

    // A flight's step: the clock, the head, the vertical speed.
    void Sample()
    {
        const SceneState& s = Scene();
        // The clock is printed in whole microseconds since its epoch; duration_cast truncates any
        // finer part.
        const auto ms
            = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch());
        log.push_back((Line() << "step " << static_cast<long long>(flightSteps) << " at "
                              << static_cast<long long>(ms.count()) << " us: head " << s.HeadX
                              << " " << s.HeadY << ", vy " << s.Vy)
                          .str());
    }

    // A button or menu item, as a pupil can press it: only while it is offered.
    void Press(Control control)
    {
        // A control the display shows as disabled is never passed to the driver. The log records
        // its name instead, so a press at the wrong moment shows up in the printed text rather
        // than acting.
        if (!display.enabled.Of(control)) {
            log.push_back("withdrawn, not pressed: " + std::string(SpecOf(control).Name));
            return;
        }
        BasicLessonDriver::Press(control);
    }
    // RESET, the two inputs typed, ADJUST.
    void Aim(const std::string& angle, const std::string& speed)
    {
        // Both presses go through Window::Press, so a RESET or ADJUST that is withdrawn at that
        // moment is logged, not pressed.
        Press(Control::Command1);
        Type(0, angle);
        Type(1, speed);
        Press(Control::Command4);
    }
    void Shoot() { Press(Control::Command2); }
    void Drag(std::vector<std::pair<float, float>> path)
    {
        // The path needs at least one point. The first point is the press, the last the release,
        // and the points between are moves. With two points there is one Move, to the second
        // point, before the release there.
        Down(path.front().first, path.front().second);
        for (std::size_t i = 1; i < path.size(); ++i)
            Move(path[i].first, path[i].second);
        Up(path.back().first, path.back().second);
    }
};

// The enabled states as one word per control.
std::string EnabledText(const EnabledStates& e)
{
    // Each control adds a space, its name and + or -, so the text reads like " ADJUST+ SHOOT- ..."
    // after the "enabled:" printed by main.
    std::string text;
    const std::pair<const char*, bool> states[] = {
        { "ADJUST", e.Command4 },
        { "SHOOT", e.Command2 },
        { "Geometry", e.Geometry },
        { "Motion", e.Motion },
        { "BestAngle", e.BestAngle },
        { "Angle", e.Angle },
        { "VelocityDiagram", e.VelocityDiagram },
    };
    for (const auto& [name, on] : states)
        text += std::string(" ") + name + (on ? "+" : "-");
    return text;
}

// Every call on the canvas, folded into one number (FNV-1a over the calls' bytes).
std::uint64_t Digest(const std::vector<DrawCall>& calls)
{
    // Everything that changes a call's pixels goes into the hash: the operation byte, the bit
    // pattern of each argument, the colours, the settings and, for text, the words, family and
    // alignment.
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ull;
        }
    };
    for (const DrawCall& c : calls) {
        const auto op = static_cast<std::uint8_t>(c.What);
        // The operation is taken as one byte, so only its low 8 bits count.
        add(&op, 1);
        for (float a : Arguments(c)) {
            std::uint32_t bits;
            // The float's bits are hashed rather than its value, so 0 and -0, or two different
            // NaNs, give different digests. Any difference in the representation between the
            // builds therefore shows.
            std::memcpy(&bits, &a, sizeof bits);
            add(&bits, sizeof bits);
        }
        // PenWidth, DashStyle and FillMode are narrowed to one byte each, so only their low 8 bits
        // count.
        const std::uint8_t colour[]
            = { c.Colour.r, c.Colour.g, c.Colour.b, c.Settings.FillColor.r, c.Settings.FillColor.g,
                  c.Settings.FillColor.b, static_cast<std::uint8_t>(c.Settings.PenWidth),
                  static_cast<std::uint8_t>(c.Settings.DashStyle),
                  static_cast<std::uint8_t>(c.Settings.FillMode) };
        add(colour, sizeof colour);
        if (c.What == DrawCall::Op::Text) {
            const auto align = static_cast<std::uint8_t>(c.Align);
            // Each string is hashed with one byte past its size. This puts the boundary between
            // the text and the family into the digest.
            add(c.Words.Text().data(), c.Words.Text().size() + 1);
            add(c.Words.Family().data(), c.Words.Family().size() + 1);
            add(&align, 1);
        }
    }
    return hash;
}

// The text calls of the last picture (from its last clear on), one a line.
void PrintTexts(const std::vector<DrawCall>& calls)
{
    // `from` ends at the index of the last Clear, or stays 0 when there is none; in that case
    // every text call is printed.
    std::size_t from = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].What == DrawCall::Op::Clear)
            from = i;
    }
    const char* aligns[] = { "left", "centre", "right" };
    for (std::size_t i = from; i < calls.size(); ++i) {
        const DrawCall& c = calls[i];
        if (c.What != DrawCall::Op::Text)
            continue;
        // Args[0] and Args[1] are the anchor and Args[2] the size, printed as "family size at x
        // y". The colour channels are cast so they go through the long long overload.
        std::puts((Line() << "text \"" << c.Words.Text() << "\" " << c.Words.Family() << " "
                          << c.Args[2] << " at " << c.Args[0] << " " << c.Args[1] << " "
                          << aligns[static_cast<std::size_t>(c.Align)] << " rgb "
                          << static_cast<long long>(c.Colour.r) << " "
                          << static_cast<long long>(c.Colour.g) << " "
                          << static_cast<long long>(c.Colour.b))
                      .str()
                      .c_str());
    }
}

// The name is printed as the scene's header, and run drives a fresh Window.
struct Scene {
    const char* name;
    std::function<void(Window&)> run;
};

// A shot paused at its twentieth step, taken on by three single steps, then resumed.
void ShootPausingAndStepping(Window& w)
{
    // This replaces the default onFlightStep, so it calls Sample itself. At the twentieth step it
    // presses Pause.
    w.onFlightStep = [&w] {
        w.Sample();
        if (w.flightSteps == 20)
            w.Key(PaceKey::Pause);
    };
    // `held` counts the calls of onEvents. Calls 1 to 3 press Step and every later call presses
    // Pause.
    int held = 0;
    w.onEvents = [&w, &held] {
        ++held;
        if (held <= 3)
            w.Key(PaceKey::Step);
        else
            w.Key(PaceKey::Pause);
    };
    w.Shoot();
}

// main runs each scene on a new Window, so nothing in the lesson carries over from one scene to
// the next. The language does carry over, because SetLanguage is not tied to a Window; the scenes
// that change it set "en" again before they return.
const std::vector<Scene> scenes {
    { "start-up", [](Window&) {} },
    { "default shot, 45 deg at 20 m/s",
        [](Window& w) {
            w.Aim("45", "20");
            w.Shoot();
        } },
    { "hit, 51.19 deg at 24.43 m/s",
        [](Window& w) {
            w.Aim("51.19", "24.43");
            w.Shoot();
        } },
    { "target dragged up and right, then a shot",
        [](Window& w) {
            w.Drag({ { 6000, 2200 }, { 6500, 2600 }, { 7400, 3100 }, { 8100, 3500 } });
            w.Aim("45", "20");
            w.Shoot();
        } },
    { "target moved by arrow keys, then a hit attempt",
        [](Window& w) {
            w.Aim("45", "20");
            w.KeyMove(-150, 0);
            w.KeyMove(-150, 0);
            w.KeyMove(0, -150);
            w.Aim("40", "25");
            w.Shoot();
        } },
    { "target dragged past the top right corner",
        [](Window& w) {
            w.Drag({ { 6000, 2200 }, { 9000, 6000 }, { 20000, 20000 } });
            w.Aim("60", "30");
            w.Shoot();
        } },
    { "target dragged past the bottom left corner",
        [](Window& w) {
            w.Drag({ { 6000, 2200 }, { 3000, 1000 }, { -500, -500 } });
            w.Aim("10", "5");
            w.Shoot();
        } },
    { "pointer read-out away from the target",
        [](Window& w) {
            w.Drag({ { 2500, 5000 }, { 2600, 5100 }, { 3333, 4444 } });
        } },
    { "geometry",
        [](Window& w) {
            w.Aim("45", "20");
            w.Press(Control::Geometry);
        } },
    { "initial velocity demonstration",
        [](Window& w) {
            w.Aim("45", "20");
            w.Press(Control::Geometry);
            w.Press(Control::Motion);
        } },
    { "best angle",
        [](Window& w) {
            w.Aim("45", "20");
            w.Press(Control::Geometry);
            w.Press(Control::BestAngle);
        } },
    { "possible angles",
        [](Window& w) {
            w.Aim("45", "20");
            w.Press(Control::Geometry);
            w.Press(Control::Angle);
        } },
    { "possible angles with the target dragged out of reach",
        [](Window& w) {
            w.Drag({ { 6000, 2200 }, { 9500, 8000 } });
            w.Aim("45", "5");
            w.Press(Control::Geometry);
            w.Press(Control::Angle);
            w.Press(Control::BestAngle);
        } },
    { "velocity diagram",
        [](Window& w) {
            w.Aim("45", "20");
            w.Press(Control::VelocityDiagram);
        } },
    // The catalogue read by both cores: the same sentences and read-outs in another language.
    { "in German: the default shot, the construction, Problem 1 and the diagram",
        [](Window& w) {
            SetLanguage("de");
            w.Aim("45", "20");
            w.Shoot();
            // The speed is typed with a trailing letter, to show how the catalogue's language
            // handles a text that is only partly a number.
            w.Aim("45", "20.5x");
            w.Press(Control::Geometry);
            w.Press(Control::Motion);
            w.Press(Control::VelocityDiagram);
            SetLanguage("en");
        } },
    { "in Spanish: the best angle and a speed too small for Problem 3",
        [](Window& w) {
            SetLanguage("es");
            w.Aim("45", "5");
            w.Press(Control::Geometry);
            w.Press(Control::BestAngle);
            w.Press(Control::Angle);
            SetLanguage("en");
        } },
    { "velocity diagram of the hit, then the hit",
        [](Window& w) {
            w.Aim("51.19", "24.43");
            w.Press(Control::VelocityDiagram);
            w.Shoot();
        } },
    { "pause, three steps, resume",
        [](Window& w) {
            w.Aim("45", "20");
            ShootPausingAndStepping(w);
        } },
    { "slow motion for the next flights",
        [](Window& w) {
            w.Aim("45", "20");
            w.Key(PaceKey::SlowMotion);
            w.Shoot();
            w.Key(PaceKey::SlowMotion);
        } },
    { "slow motion switched on in flight",
        [](Window& w) {
            w.Aim("51.19", "24.43");
            w.onFlightStep = [&w] {
                w.Sample();
                if (w.flightSteps == 40)
                    w.Key(PaceKey::SlowMotion);
            };
            w.Shoot();
        } },
    { "new aim during a flight",
        [](Window& w) {
            w.Aim("45", "20");
            // The nested Shoot starts a new flight, and its steps call this same handler.
            // flightSteps may reach 50 again in that flight, and the flag keeps the new aim to
            // one.
            bool aimedAgain = false;
            w.onFlightStep = [&w, &aimedAgain] {
                w.Sample();
                if (w.flightSteps == 50 && !aimedAgain) {
                    aimedAgain = true;
                    w.Aim("30", "18");
                    w.Shoot();
                }
            };
            w.Shoot();
        } },
    { "shot during the demonstration",
        [](Window& w) {
            w.Aim("45", "20");
            w.Press(Control::Geometry);
            bool shot = false;
            // onWait runs on every wait the driver records. The flag makes sure the shot comes
            // only on the fortieth, once.
            w.onWait = [&w, &shot](std::int16_t) {
                if (w.waits.size() == 40 && !shot) {
                    shot = true;
                    w.Shoot();
                }
            };
            w.Press(Control::Motion);
        } },
    { "kept trails and the grid, in German",
        [](Window& w) {
            SetLanguage("de");
            // Both switches are turned on before the three shots, so each flight's trail stays on
            // the grid for the next one.
            w.Switch(LessonEvent::Kind::KeepTrails, true);
            w.Switch(LessonEvent::Kind::Grid, true);
            w.Aim("45", "20");
            w.Shoot();
            w.Aim("80", "21");
            w.Shoot();
            w.Aim("20", "35");
            w.Shoot();
            SetLanguage("en");
        } },
    { "nearly straight up, 89.99 deg at 20 m/s",
        [](Window& w) {
            w.Aim("89.99", "20");
            w.Shoot();
        } },
    { "barely moving, 45 deg at 0.01 m/s",
        [](Window& w) {
            w.Aim("45", "0.01");
            w.Shoot();
        } },
    { "far too fast, 45 deg at 1e6 m/s",
        [](Window& w) {
            w.Aim("45", "1e6");
            w.Press(Control::Geometry);
            w.Press(Control::VelocityDiagram);
            w.Shoot();
        } },
    { "flat, 0 deg at 20 m/s",
        [](Window& w) {
            w.Aim("0", "20");
            w.Shoot();
        } },
    { "backwards and down, -120 deg at 15 m/s",
        [](Window& w) {
            w.Aim("-120", "15");
            w.Shoot();
        } },
    { "typed texts read as far as they are numbers",
        [](Window& w) {
            // The angle has spaces and letters, and the speed uses a comma. The last aim types an
            // empty angle and a speed whose second character is the letter O.
            w.Aim(" 5 1 . 1 9xyz", "24,43");
            w.Shoot();
            w.Aim("", "2O");
        } },
    { "speed beyond a float",
        [](Window& w) {
            // 1e39 is a finite double but larger than the largest float, about 3.4e38.
            w.Aim("45", "1e39");
            w.Press(Control::VelocityDiagram);
            w.Shoot();
        } },
};

// The general form of the value as a float, where a float holds it.
std::string AsFloat(double value)
{
    // Casting a finite double beyond the float range is undefined in C++, so such a value is
    // reported in words. Infinities and NaN are in range for the cast and are formatted as floats.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        return "beyond a float";
    return FormatGeneral(static_cast<float>(value));
}

// The reading and writing of numbers on their own, where the C libraries differ most.
void NumberTable()
{
    // 9007199254740993 is 2^53 + 1, exactly halfway between two doubles. The same digits with a
    // nonzero digit far after the point lie just above halfway. Texts are cut to 40 characters on
    // printing, so the 400-digit and 330-zero texts fit one line.
    const std::string texts[] = { "24.43", "0.1", "1e6", "89.99", "4.9406564584124654e-324",
        "2.2250738585072011e-308", "9007199254740993", "9007199254740993.00000000000000000001",
        "1.7976931348623157e308", "1.8e308", "2e-324", "1e-400", "123456789012345678901234567890",
        std::string(400, '9'), "0." + std::string(330, '0') + "1", "-0", "5.e-1", ".5e+1" };
    std::puts("== numbers read");
    for (const std::string& text : texts) {
        const double value = ToNumber(text);
        std::puts((Line() << text.substr(0, 40) << " -> " << value << " | " << FormatFixed(value, 2)
                          << " | " << AsFloat(value))
                      .str()
                      .c_str());
    }
    // 20.25, -20.25 and 0.125 are exact in binary, so writing them with one decimal fewer is a
    // true tie. 0.15, 0.45 and 2.675 are not exact, so their doubles lie slightly off the half.
    // Doubles near 1e15 are 0.125 apart, so 1e15 + 0.25 is exact. 1e300 needs hundreds of digits
    // in fixed form.
    const double ties[] = { 20.25, -20.25, 0.15, 0.45, 2.675, 0.125, 1e15 + 0.25, 1e300 };
    std::puts("== numbers written");
    for (double value : ties)
        std::puts((Line() << value << " -> " << FormatFixed(value, 1) << " | "
                          << FormatFixed(value, 2) << " | " << AsFloat(value))
                      .str()
                      .c_str());
}

} // namespace

int main()
{
    // As the program does: the environment's locale, which must change nothing printed.
    std::setlocale(LC_ALL, "");
    NumberTable();
    for (const Scene& scene : scenes) {
        // A new Window per scene, so each scene starts from the lesson's start-up state.
        Window w;
        scene.run(w);
        // The header is printed after the scene has run, because everything the scene produced is
        // held in the log until now.
        std::printf("== %s\n", scene.name);
        for (const std::string& line : w.log)
            std::puts(line.c_str());
        std::printf("enabled:%s\n", EnabledText(w.display.enabled).c_str());
        // %016llx pads the digest to 16 hex digits, so the lines compare byte for byte.
        std::printf("canvas: %zu calls, digest %016llx\n", w.canvas.calls.size(),
            static_cast<unsigned long long>(Digest(w.canvas.calls)));
        PrintTexts(w.canvas.calls);
    }
    // The count comes last, so a scene missing from one build changes the output.
    std::printf("%zu scenes\n", scenes.size());
    return 0;
}
