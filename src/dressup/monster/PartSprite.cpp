#include "dressup/monster/PartSprite.h"

#include "dressup/monster/MonsterData.h"
#include "engine/gfx/Picture.h"
#include "engine/tween/Tween.h"

namespace wk {
namespace {

/// Hats grow from the crown, not from their middle.
constexpr float kHighestPivot = 1.1f;
constexpr float kPopSeconds = 0.2f;

}  // namespace

void PartSprite::SetPicture(const Picture* newPicture) {
    picture = newPicture;
    const float middle = picture && pivotsOnItself ? picture->bounds.Centre().y / kPixelsPerUnit : 0;
    pivot_ = {0, std::min(middle, kHighestPivot)};
    Mirror().position = pivot_;
    // A blink or a pop of the picture before must not finish on this one.
    Tweens::Complete(node());
    Tweens::Complete(Mirror());
}

void PartSprite::Show(const Picture* newPicture, const BodyPart& part) {
    SetPicture(newPicture);
    node().SetActive(true);
    node().position = part.posSet;
    node().SetScale(part.scale);
    Mirror().scale = {part.isDirectRight ? 1 : -1, 1};
}

void PartSprite::PopIn(float direction) {
    Mirror().scale = {direction, 0};
    Tweens::ScaleY(Mirror(), 1, kPopSeconds);
}

void PartSprite::Draw(Painter& painter, const Affine& toWorld, Color tint) {
    Sprite::Draw(painter, toWorld * Affine::Of(-pivot_), tint);
}

}  // namespace wk
