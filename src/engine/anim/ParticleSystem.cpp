/*
 * Simulates short-lived pictures in the node's own space and draws them. Play sends out each
 * emitter's burst; Update moves and ages the living particles, drops the old ones and then sends
 * out the next share; Draw works out size and fading from a particle's age. Particles point to
 * their emitters, so `emitters` must not change while any are alive.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/ui/Canvas.h"

namespace wk {

void ParticleSystem::Play() {
    time_ = 0;
    isEmitting_ = true;
    for (const Emitter& emitter : emitters) Emit(emitter, emitter.burst);
}

void ParticleSystem::Stop() { isEmitting_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }
bool ParticleSystem::IsPlaying() const { return isEmitting_ || !particles_.empty(); }

void ParticleSystem::OnEnable() {
    if (playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

// Needs at least one picture and one colour to choose from. A count of 0 or less adds nothing.
void ParticleSystem::Emit(const Emitter& emitter, int count) {
    const auto oneOf = [this](const auto& list) { return list[random_.Range(0, static_cast<int>(list.size()))]; };
    for (int i = 0; i < count && node().IsShown(); ++i) {
        const float spin = Pick(emitter.spin);
        particles_.push_back({
            .emitter = &emitter,
            .picture = Pictures::Get(oneOf(emitter.pictures)),
            .color = oneOf(emitter.colors),
            .position = emitter.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
            .velocity = DirectionOf(Pick(emitter.direction)) * Pick(emitter.speed),
            .size = Pick(emitter.size),
            .angle = spin == 0 ? 0 : Pick({0, 360}),
            .spin = spin,
            .life = Pick(emitter.life),
        });
    }
}

void ParticleSystem::Update() {
    const float delta = Time::Delta(timeBase);
    for (Particle& particle : particles_) {
        particle.velocity.y -= particle.emitter->gravity * delta;
        // Dividing keeps a long frame from turning the motion round: drag 3 over 0.5 seconds
        // leaves 0.4 of the speed, where 1 - 1.5 would leave -0.5.
        particle.velocity *= 1 / (1 + particle.emitter->drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    // The flag is cleared here and set again by an emitter that still has something to send. With
    // bursts alone, emission thus ends at the first update, while `IsPlaying` holds until the last
    // particle is gone.
    if (!std::exchange(isEmitting_, false)) return;
    for (const Emitter& emitter : emitters) {
        if (emitter.rate == 0 || (emitter.duration > 0 && time_ >= emitter.duration)) continue;
        // The difference of two rounded totals carries fractions over. At rate 5, going from 0.5
        // to 0.75 seconds sends 3 - 2 = 1, and on to 1.0 sends 5 - 3 = 2.
        Emit(emitter, static_cast<int>((time_ + delta) * emitter.rate) - static_cast<int>(time_ * emitter.rate));
        isEmitting_ = true;
    }
    time_ += delta;
}

void ParticleSystem::Draw(Painter& painter, const Affine& toWorld, Color tint) {
    if (particles_.empty()) return;
    const Affine pixelsToWorld = toWorld * Affine::Scaling(PixelSizeAt(node()));
    for (const Particle& particle : particles_) {
        const Emitter& emitter = *particle.emitter;
        const float progress = particle.age / particle.life;
        const Vec2 natural = particle.picture->bounds.Size();
        // The longer side sets the zoom: a picture of 200 by 100 with size 40 starts at 0.2.
        const float zoom = particle.size * Lerp(1, emitter.endScale, progress) / std::max(natural.x, natural.y);
        Color shown = particle.color * tint;
        // With a fade of 0.25, the particle is opaque up to progress 0.75 and at 0.4 of its alpha
        // at 0.9.
        if (emitter.fade > 0) shown.a *= Clamp01((1 - progress) / emitter.fade);
        const Affine place = Affine::Of(particle.position, particle.angle, {zoom, zoom});
        painter.DrawPicture(*particle.picture, pixelsToWorld * place, shown, emitter.blend);
    }
}

}  // namespace wk
