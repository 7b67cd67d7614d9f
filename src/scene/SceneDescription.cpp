#include "scene/SceneDescription.h"

#include "scene/Number.h"

namespace {

std::string Metres(const SceneState& s, float value)
{
    return FormatFixed(value * s.MetresPerUnit, 2) + " m";
}

std::string Place(const SceneState& s, float x, float y)
{
    return Metres(s, x) + ", " + Metres(s, y);
}

std::string ShotState(const SceneState& s)
{
    if (s.Shot)
        return s.Hit ? "The last shot hit the target." : "The shot has not hit the target.";
    return s.Hit ? "The arrow is on the bow. The last shot hit the target."
                 : "The arrow is on the bow.";
}

std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

} // namespace

std::string DescribeScene(const SceneState& s, const std::string& message)
{
    std::string text = "Arrow head at " + Place(s, s.HeadX, s.HeadY) + ". Target at "
        + Place(s, s.TargetX, s.TargetY) + ". " + ShotState(s);
    if (!message.empty())
        text += " Message: " + OneLine(message);
    return text;
}
