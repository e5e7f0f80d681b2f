/*
 * Looks a part's picture up in the catalogue and fits a UI image to it; an image without a picture
 * is hidden.
 */
#include "dressup/monster/PartImage.h"

#include "engine/ui/Image.h"
#include "foundation/Shortcuts.h"

namespace wk {

const Picture* GetSpriteByBodyPart(const BodyPart& part) {
    return Game().allDataMonstersRemoteState.GetSlotDataByBodyPart(part).sprite;
}

void SetPosImage(Image& image, const BodyPart& part) {
    image.picture = GetSpriteByBodyPart(part);
    image.node().SetActive(image.picture != nullptr);
    if (!image.picture) return;
    const Rect& bounds = image.picture->bounds;
    image.node().size = bounds.Size();
    // The pivot is the picture's own origin as a fraction of its size: bounds from -20 to 60 give
    // 20 / 80 = 0.25.
    image.node().pivot = {-bounds.min.x / bounds.Size().x, -bounds.min.y / bounds.Size().y};
}

}  // namespace wk
