/*
 * Loads the avatar pictures and keeps the player's choice as an index in the preference store.
 */
#include "data/AvatarUserDatas.h"

#include "engine/core/Random.h"
#include "engine/gfx/Picture.h"
#include "engine/store/Assets.h"
#include "engine/store/Preferences.h"

namespace wk {

AvatarUserDatas AvatarUserDatas::Load() {
    return Assets::Load("data/avatars.json", [](const Json& json) {
        AvatarUserDatas datas;
        for (const Json& name : json["avatarSprites"].Items())
            datas.avatarSprites.push_back(Pictures::Get(name.String()));
        // Also guarantees that the random picks below have a list to draw from.
        if (datas.avatarSprites.size() < kFewest) throw JsonError("too few avatars");
        return datas;
    });
}

const Picture* AvatarUserDatas::GetSprite(int index) const {
    if (index < 0 || index >= std::ssize(avatarSprites)) {
        // Saving the replacement makes later calls with the stored index return the same picture
        // instead of drawing anew.
        index = Random::Index(avatarSprites);
        SaveAvatarUser(index);
    }
    return avatarSprites.at(static_cast<std::size_t>(index));
}

// The drawn index is in range, so the player's saved choice stays untouched.
const Picture* AvatarUserDatas::GetSpriteRandom() const { return GetSprite(Random::Index(avatarSprites)); }

int AvatarUserDatas::GetIndexAvatar() { return Prefs().GetInt(avatarUserIndex); }

void AvatarUserDatas::SaveAvatarUser(int index) { Prefs().SetInt(avatarUserIndex, index); }

}  // namespace wk
