#pragma once

namespace wk {

class Image;
struct BodyPart;
struct Picture;

/// The catalogue's picture of the part, or null when the catalogue does not offer it.
const Picture* GetSpriteByBodyPart(const BodyPart& part);
/// Shows the part at its own size and about its own pivot, so that a monster's four line up as a face.
void SetPosImage(Image& image, const BodyPart& part);

}  // namespace wk
