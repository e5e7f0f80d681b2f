#pragma once

#include <string>

namespace wk {

class Json;
struct Picture;

/// Who a row of the league or the leaderboard belongs to.
struct PlayerInforFakeRanking {
    static constexpr int kUserId = -1;

    /// From 0 up for the invented players.
    int id = 0;
    std::string name;
    /// A region code, or "Other".
    std::string flagName;
    const Picture* flagSprite = nullptr;
    const Picture* flagLeaderboardSprite = nullptr;

    /// The user, under the flag of the device's region.
    static PlayerInforFakeRanking ForUser();
    /// What a row shows: the user's own rows read "Player" in the chosen language, whatever name the profile holds.
    std::string ShownName() const;
    /// With both flags looked up.
    static PlayerInforFakeRanking FromJson(const Json& json);
    Json ToJson() const;

    /// A region that has no flag becomes "Other".
    void LoadFlagSprite();
    void LoadFlagLeaderboardSprite();
};

/// What the save files hold in place of a picture. Readers ignore it and go by the name.
Json PictureReference(const Picture* picture);

}  // namespace wk
