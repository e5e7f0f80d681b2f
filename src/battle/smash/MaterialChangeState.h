#pragma once

#include "engine/gfx/Sprite.h"

namespace wk {

/// The marks laid over one piece of the monster's body, for each of its three looks.
struct MaterialChangeState {
    Sprite* material = nullptr;
    /// Null leaves the piece clean.
    const Picture* defaultTexture = nullptr;
    const Picture* dirtyTexture = nullptr;
    const Picture* bloodTexture = nullptr;

    void SetDefault() const { material->picture = defaultTexture; }
    void SetDirty() const { material->picture = dirtyTexture; }
    void SetBlood() const { material->picture = bloodTexture; }
};

}  // namespace wk
