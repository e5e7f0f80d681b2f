/*
 * Holds the small rules that the smash mode's classes share: access to the manager, the cost of a
 * blow, bounce and random directions, and the impact sounds.
 */
#include "battle/smash/SmashRules.h"

#include "foundation/Shortcuts.h"
#include "foundation/util/ListExtension.h"

namespace wk {

SmashManager& Smash() { return *Game().smashManager; }

std::optional<int> ImpactDameage(Vec2 relativeVelocity, int powerDameage, int dameage) {
    constexpr int kMostDameage = 20;
    const float speed = std::max(std::abs(relativeVelocity.x), std::abs(relativeVelocity.y));
    const auto threshold = static_cast<float>(powerDameage);
    if (speed < threshold) return std::nullopt;
    // With a velocity of (3, -12), a powerDameage of 5 and a dameage of 4, the speed is 12 and 12
    // / 5 * 4 = 9.6 is cut to 9. The divisor powerDameage has to be above zero.
    return std::min(kMostDameage, static_cast<int>(speed / threshold * static_cast<float>(dameage)));
}

Vec2 UltimateBounce(Vec2 direction, Vec2 centre, Vec2 contact) {
    return Reflect(direction, Normalized(centre - contact));
}

Vec2 RandomVector2(float angle, float angleMin) {
    // The default of 360 radians is some 57 full turns, so the result can point in any direction.
    const float radians = (angle + angleMin) * Random::Value();
    return {std::cos(radians), std::sin(radians)};
}

void PlayTouchSound() { PlaySound(ListExtension::GetRandom(Clips().touchAudioClips)); }

void PlayImpactSounds() {
    PlayTouchSound();
    PlaySound(Clips().vaChamAudioClip);
}

}  // namespace wk
