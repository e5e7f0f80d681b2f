/*
 * Turns the state of the phone and its screen into JSON for a program and into text for a person.
 * Sight supplies the screens, controls and texts, and the Phone supplies the events and
 * preferences. What is on screen is asked for only while the game is running.
 */
#include "playtest/Report.h"

#include <fmt/format.h>

#include <iostream>

#include "engine/gfx/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "playtest/Phone.h"
#include "playtest/Sight.h"

namespace wk {
namespace {

/// Left, top, width and height on the reference canvas.
Json CanvasRectangle(const Node& node) {
    const Rect world = node.WorldRect();
    // The corner at {0, 1} is the top left, as height grows upwards in the world and downwards on
    // the screen. Screen points are fractions of the picture, so scaling them by the reference
    // size gives the same units at any window size.
    const Vec2 topLeft = Camera::Main().WorldToScreen(world.At({0, 1})) * Canvas::kReferenceSize;
    const Vec2 size = Camera::Main().WorldToScreen(world.At({1, 0})) * Canvas::kReferenceSize - topLeft;
    Json rectangle = Json::Array();
    for (const float value : {topLeft.x, topLeft.y, size.x, size.y})
        rectangle.Add(static_cast<int>(std::lround(value)));
    return rectangle;
}

Json ControlList() {
    Json list = Json::Array();
    for (const auto& control : Sight::Controls()) {
        list.Add(Json::Object({{"name", Sight::NameOf(*control.node)}, {"rectangle", CanvasRectangle(*control.node)}}));
    }
    return list;
}

}  // namespace

Json ToJson(const std::vector<std::string>& texts) { return Json::Array({texts.begin(), texts.end()}); }

Json ToJson(const Preferences::Value& value) { return Preferences::ToJson(value); }

Json Dump(Phone& phone) {
    std::vector<Json::Member> prefs;
    for (const auto& [key, value] : phone.ReadPreferences()) prefs.push_back({key, ToJson(value)});
    const bool isRunning = phone.IsRunning();
    // The keys are the same whether or not the game is running, with empty lists for what needs a
    // screen, so a reader need not test for them.
    return Json::Object({{"screens", isRunning ? ToJson(Sight::Screens()) : Json::Array()},
                         {"texts", isRunning ? ToJson(Sight::Texts(Scenes::Root())) : Json::Array()},
                         {"controls", isRunning ? ControlList() : Json::Array()},
                         {"events", ToJson(phone.events)},
                         {"prefs", Json::Object(std::move(prefs))}});
}

std::string DescribeScreen(const Phone& phone) {
    if (!phone.IsRunning()) return "  nothing is on screen\n";
    std::vector<std::string> controls;
    for (const auto& control : Sight::Controls()) controls.push_back(Sight::NameOf(*control.node));
    // When nothing can be tapped, this names whatever lies at the middle of the view, which is
    // likely to be what covers the controls. If nothing is hit there either, the list stays empty.
    if (const Node* cover = controls.empty() ? HitTest(Camera::Main().View().Centre()) : nullptr) {
        controls.push_back(fmt::format("none; {} takes the taps", Sight::NameOf(*cover)));
    }
    return fmt::format("  screens: {}\n  controls: {}\n  texts: {}\n", fmt::join(Sight::Screens(), " "),
                       fmt::join(controls, " "), ToJson(Sight::Texts(Scenes::Root())).Dump());
}

// Without the flush, a reader waiting on a pipe could be left without the line.
void Print(const Json& json) { std::cout << json.Dump() << '\n' << std::flush; }

}  // namespace wk
