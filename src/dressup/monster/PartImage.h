#pragma once

namespace wk {

class Image;
struct BodyPart;

/// Shows the part at its own size and about its own pivot, so that a monster's four line up as a face.
void SetPosImage(Image& image, const BodyPart& part);

}  // namespace wk
