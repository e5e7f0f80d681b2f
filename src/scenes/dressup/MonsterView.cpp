/*
 * Assembles a monster as a node tree, with a skeleton for the body and the face parts hung from
 * its head follower, and stores pointers to the parts in the CharacterManager; the UI variant
 * wraps that same tree in a scaled holder.
 */
#include "scenes/dressup/MonsterView.h"

#include "dressup/monster/CharacterManager.h"
#include "dressup/monster/PartSprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"

namespace wk {
namespace {

PartSprite& AddPart(Node& head, const std::string& name) {
    return head.AddChild(name + "Mirror").AddChild(name).Add<PartSprite>();
}

}  // namespace

CharacterManager& BuildMonsterView(Node& parent, std::string name) {
    Node& root = parent.AddChild(std::move(name));
    auto& view = root.Add<CharacterManager>();
    view.bodySA = &root.AddChild("bodySA").Add<SkeletonAnimation>("monster");

    Node& head = view.bodySA->AddFollower("head");
    view.faceSR = &AddPart(head, "faceSR");
    view.faceSR->pivotsOnItself = false;
    view.eyeSR = &AddPart(head, "eyeSR");
    view.mouthSR = &AddPart(head, "mouthSR");
    view.accSR = &AddPart(head, "accSR");
    return view;
}

CharacterManager& BuildMonsterViewInUI(Node& parent, std::string name, Vec2 feetAt, float height) {
    Node& holder = parent.AddChild(name + "Holder", feetAt);
    holder.Add<WorldUnits>();
    // Turns pixels into view units: for a height of 640 the scale is 640 / 5.8, about 110.
    holder.SetScale(height / MonsterView::kHeight);
    CharacterManager& view = BuildMonsterView(holder, std::move(name));
    // Moves the view down by kFeet so that its soles, not its origin, land on the holder's origin.
    view.node().position = {0, -MonsterView::kFeet};
    return view;
}

}  // namespace wk
