/*
 * Finds out what a player could see and tap, by walking the shown nodes from the root of the
 * scenes. Find turns a dotted name into nodes, and NameOf makes such a name for a node. Whether
 * something can be tapped is decided by a hit test at real points, so a control covered by
 * something else does not count. Controls, Screens and Texts gather their lists in the order of
 * the walk, parents before children.
 */
#include "playtest/Sight.h"

#include <cctype>

#include "engine/core/Strings.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/screen/UIBase.h"
#include "playtest/Script.h"

namespace wk::Sight {
namespace {

/// A group that has faded out and takes no input is as good as switched off.
bool IsInSight(const Node& node) { return node.IsShown() && (node.alpha > 0 || node.takesInput); }

// A node out of sight hides all that is below it. `parent` itself is neither checked nor visited.
void ForEachShownBelow(const Node& parent, const std::function<void(Node&)>& visit) {
    for (const auto& child : parent.Children()) {
        if (!IsInSight(*child)) continue;
        visit(*child);
        ForEachShownBelow(*child, visit);
    }
}

/// The nodes below any of `scopes` that one piece of a name, "button" or "button[2]", stands for.
std::vector<Node*> FindStep(const std::vector<Node*>& scopes, std::string_view step) {
    const std::string_view name = step.substr(0, step.find('['));
    std::vector<Node*> found;
    for (const Node* scope : scopes) {
        ForEachShownBelow(*scope, [&](Node& node) {
            // Scopes can lie inside each other, so one node may turn up twice; counting it twice
            // would shift the indexes.
            if (node.name == name && std::ranges::find(found, &node) == found.end()) found.push_back(&node);
        });
    }
    if (name == step) return found;
    // Cuts out what is between the brackets: "button[2]" has 9 letters and its name 6, which
    // leaves 9 - 6 - 2 = 1 letter from position 7. The shape of the step is checked just below.
    const auto index = ParseInt(step.substr(name.size() + 1, step.size() - name.size() - 2));
    if (!step.ends_with(']') || !index || *index < 0) throw Failure(fmt::format("{} has a bad index", step));
    // An index past the end finds nothing, while a malformed one throws.
    return *index < std::ssize(found) ? std::vector{found[*index]} : std::vector<Node*>{};
}

/// Classes start with a capital, fields do not.
bool IsNamedAfterClass(const Node& node) {
    return !node.name.empty() && std::isupper(static_cast<unsigned char>(node.name.front())) && node.Get<Component>();
}

/// Curtains and notices stay switched on between their uses, with nothing to show.
bool ShowsAnything(const Node& node) {
    if (!IsInSight(node)) return false;
    return std::ranges::any_of(node.Graphics(), &Graphic::IsEnabled) ||
           std::ranges::any_of(node.Children(), [](const auto& child) { return ShowsAnything(*child); });
}

bool IsScreen(const Node& node) {
    // A name alone is not enough: a screen that is switched on but draws nothing is left out.
    if (!IsNamedAfterClass(node) || !ShowsAnything(node)) return false;
    const bool isKitView = node.sorting && node.sorting->layer == SortingLayer::System;
    return node.Get<UIBase>() || node.name.ends_with("UI") || node.name.ends_with("Popup") || isKitView;
}

// The order matters, as TapPoint takes the first point that works: the node's own centre, then
// nine points over its visible part, then the centres of the live graphics in it. The nine help
// when something covers the middle, the graphics when the node's own rectangle is not where its
// picture is.
std::vector<Vec2> CandidatePoints(const Node& node) {
    const Rect visible = node.WorldRect().Intersection(Camera::Main().View());
    std::vector<Vec2> points{node.WorldRect().Centre()};
    if (!visible.IsEmpty()) {
        for (const float y : {0.5f, 0.15f, 0.85f}) {
            for (const float x : {0.5f, 0.15f, 0.85f}) points.push_back(visible.At({x, y}));
        }
    }
    for (const Graphic* graphic : node.GetAllInChildren<Graphic>()) {
        if (graphic->raycastTarget && graphic->IsLive()) points.push_back(graphic->node().WorldRect().Centre());
    }
    return points;
}

}  // namespace

std::vector<Node*> Find(std::string_view name) {
    std::vector<Node*> found{&Scenes::Root()};
    // Each step searches at any depth below the last finds, so "Shop.button" need not name the
    // nodes in between. Once a step finds nothing, the result stays empty.
    for (const std::string& step : Split(name, '.')) found = FindStep(found, step);
    return found;
}

std::string NameOf(const Node& node) {
    // A node without a name goes by its nearest named ancestor.
    if (node.name.empty()) return node.Parent() ? NameOf(*node.Parent()) : "";
    const Node* owner = &node;
    while (owner && !IsNamedAfterClass(*owner)) owner = owner->Parent();
    std::string name = owner && owner != &node ? owner->name + '.' + node.name : node.name;
    // Asks Find what the name would give, so that the index counts in the same order. The second
    // of three buttons in ShopUI becomes "ShopUI.button[1]", and a lone one "ShopUI.button".
    const std::vector<Node*> namesakes = Find(name);
    if (namesakes.size() < 2) return name;
    return fmt::format("{}[{}]", name, std::ranges::find(namesakes, &node) - namesakes.begin());
}

bool IsControl(const Node& node) {
    return std::ranges::any_of(node.GetAll<PointerHandler>(), &PointerHandler::TakesPresses);
}

// A control is reached only if the press would go to that very node, and not to a control on top
// of it or inside it. Other nodes are judged more loosely, since they take no presses themselves.
bool Reaches(Vec2 world, Node& node) {
    if (!Camera::Main().View().Contains(world)) return false;
    Node* hit = HitTest(world);
    if (IsControl(node)) {
        const PointerHandler* handler = hit ? PressHandlerOf(hit) : nullptr;
        return handler && &handler->node() == &node;
    }
    // An empty hit is fine for a mere picture that has nothing to do with taps, but not for a node
    // that holds a handler or lies on one.
    if (!hit) return !node.GetInChildren<PointerHandler>() && !PressHandlerOf(&node);
    // A picture or a label is reached through the control or the panel that it lies on.
    const PointerHandler* handler = PressHandlerOf(hit);
    return hit->IsUnder(node) || node.IsUnder(*hit) || (handler && handler == PressHandlerOf(&node));
}

std::optional<Vec2> TapPoint(Node& node) {
    for (const Vec2 point : CandidatePoints(node)) {
        if (Reaches(point, node)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> LiveTapPoint(Node& node) {
    const auto* button = node.Get<Button>();
    // A button that is not interactable may still be hit, but it offers the player nothing, so it
    // is no choice.
    return button && !button->interactable ? std::nullopt : TapPoint(node);
}

// An empty list means that no shown control can be tapped at this moment. The nodes are plain
// pointers into the scene, so use the list before the scene changes.
std::vector<Control> Controls() {
    std::vector<Control> controls;
    ForEachShownBelow(Scenes::Root(), [&](Node& node) {
        if (const auto point = IsControl(node) ? LiveTapPoint(node) : std::nullopt) controls.push_back({&node, *point});
    });
    return controls;
}

std::vector<std::string> Screens() {
    std::vector<std::string> screens;
    ForEachShownBelow(Scenes::Root(), [&](const Node& node) {
        if (IsScreen(node)) screens.push_back(node.name);
    });
    return screens;
}

std::vector<std::string> Texts(const Node& under) {
    std::vector<std::string> texts;
    const auto collect = [&](const Node& node) {
        const Text* text = node.Get<Text>();
        const std::string plain(text && text->IsEnabled() ? Trim(text->PlainText()) : "");
        if (!plain.empty()) texts.push_back(plain);
    };
    // The walk visits only what is below, so `under` needs its own turn; it is read even when it
    // is out of sight.
    collect(under);
    ForEachShownBelow(under, collect);
    return texts;
}

}  // namespace wk::Sight
