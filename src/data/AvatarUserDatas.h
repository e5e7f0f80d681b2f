#pragma once

#include <vector>

namespace wk {

struct Picture;

/// The avatar pictures, and the player's choice among them.
struct AvatarUserDatas {
    static constexpr const char* avatarUserIndex = "avatarUserIndex";
    /// The duel's lobby shows this many at once.
    static constexpr std::size_t kFewest = 3;

    std::vector<const Picture*> avatarSprites;

    static AvatarUserDatas Load();

    /// An index outside the list is replaced by a random one, which becomes the player's choice.
    const Picture* GetSprite(int index) const;
    const Picture* GetSprite() const { return GetSprite(GetIndexAvatar()); }
    const Picture* GetSpriteRandom() const;

    static int GetIndexAvatar();
    static void SaveAvatarUser(int index);
};

}  // namespace wk
