#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/gfx/Graphic.h"
#include "engine/gfx/Picture.h"

namespace wk {

/// A value drawn anew for each particle.
struct Spread {
    float min = 0;
    float max = min;
};

/// Lengths are canvas pixels, in the world as in the interface.
struct Emitter {
    /// One is drawn for each particle, and so is one of the colours.
    std::vector<std::string> pictures;
    std::vector<Color> colors{kWhite};
    /// Particles sent out at the start.
    int burst = 0;
    /// Particles a second, for `duration` seconds or, when that is 0, until stopped.
    float rate = 0;
    float duration = 0;
    Spread life{1};
    /// The longer side.
    Spread size{40};
    /// The share of the size that is left at the end.
    float endScale = 1;
    Spread speed;
    /// Degrees anticlockwise from the right.
    Spread direction{0, 360};
    /// Degrees a second; a particle that spins starts at any angle.
    Spread spin;
    /// The box in which particles are born.
    Vec2 area;
    float gravity = 0;
    /// How fast the speed dies away, a second.
    float drag = 0;
    /// The share of the life spent fading out.
    float fade = 0.3f;
    Blend blend = Blend::Normal;
};

class ParticleSystem : public Graphic {
public:
    std::vector<Emitter> emitters;
    bool playsOnEnable = false;
    TimeBase timeBase = TimeBase::Game;

    void Play();
    /// Sends out no more; those on their way live on.
    void Stop();
    void Clear();
    bool IsPlaying() const;

    void Draw(Painter& painter, const Affine& toWorld, Color tint) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        const Emitter* emitter;
        const Picture* picture;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float life;
        float age = 0;
    };

    void Emit(const Emitter& emitter, int count);
    float Pick(Spread spread) { return random_.Range(spread.min, spread.max); }

    std::vector<Particle> particles_;
    /// Its own numbers, so that decoration never changes what the game draws.
    RandomGenerator random_{static_cast<std::uint64_t>(InstanceId())};
    float time_ = 0;
    bool isEmitting_ = false;
};

}  // namespace wk
