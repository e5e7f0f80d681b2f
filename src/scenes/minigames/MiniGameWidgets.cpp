/*
 * Widgets that more than one mini game screen needs: the main monster, a counter with an icon, a
 * hand that gives a hint, and the frame and upper part of a result popup. They are put together
 * from the general kit and mostly return the one part that the caller will change later.
 */
#include "scenes/minigames/MiniGameWidgets.h"

namespace wk {

namespace ui {

SkeletonAnimation* MainMonster(Of parent, std::string name, Vec2 at, float scale) {
    Node& node = parent.node.AddChild(std::move(name), at);
    node.SetScale(scale);
    auto& view = node.Add<SkeletonAnimation>();
    // Takes the first entry as a starting look, so the monster data must hold at least one.
    MonsterMainData::Get().monsterMainInfors.front().ApplyTo(view);
    return &view;
}

SkeletonAnimation* MainMonster(Of parent, std::string name, Vec2 at, float scale, MainMonsterName monster,
                               std::string_view animation) {
    SkeletonAnimation* view = MainMonster(parent, std::move(name), at, scale);
    for (const MonsterMainInfor& infor : MonsterMainData::Get().monsterMainInfors) {
        // The shorter form has already applied the first entry, so a monster that is missing from
        // the data leaves that look in place.
        if (infor.mainMonsterName == monster) infor.ApplyTo(*view);
    }
    view->SetAnimation(animation, true);
    return view;
}

Text* IconCounter(Of parent, std::string name, std::string_view icon, const Place& place) {
    // The sizes follow from the height. At 76 the icon is 98.8 square, and a width of 250 leaves
    // 151.2 for the value.
    const float height = place.size.y;
    wk::Image* pill = Pill(parent, "counter", {place.at, place.size, place.anchor, kSmoke});
    Image(pill, "icon", icon, {.at = {height / 3, 0}, .size = Vec2{height, height} * 1.3f, .anchor = kLeft});
    return Label(pill, std::move(name),
                 {.at = {height * 0.4f, 0},
                  .size = {place.size.x - height * 1.3f, height},
                  .fontSize = height * 0.66f,
                  .style = TextStyle::Light});
}

Node* HandHint(Of parent, std::string term, const Place& place) {
    Node* hint = Group(parent, "handTouchObject", place);
    Label(hint, "advice",
          {.at = {-90, 0}, .size = {600, 110}, .term = std::move(term), .fontSize = 72, .style = TextStyle::Outlined});
    Pulse(Image(hint, "hand", "ui/hand", {.at = {310, 0}, .size = {190, 200}}), 0.14f, 0.7f);
    return Hidden(hint);
}

PopupOptions ResultPopup(std::string title, Paint paint) {
    return {.size = {900, 940}, .title = std::move(title), .paint = paint, .at = {0, 250}};
}

wk::Image* ResultShowcase(Of panel, std::string_view picture, const ImageOptions& options, float rays) {
    // The rays come first so that the picture is drawn in front of them, and they share its
    // centre.
    Rays(panel, options.at, rays);
    wk::Image* showcase = Image(panel, "showcase", picture, options);
    Pill(panel, "values", {.at = {0, -80}, .size = {760, 250}, .color = kSand});
    return showcase;
}

}  // namespace ui

}  // namespace wk
