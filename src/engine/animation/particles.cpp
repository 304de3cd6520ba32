#include "engine/animation/particles.h"

#include "engine/canvas.h"
#include "engine/random.h"
#include "engine/time.h"

namespace lyrabee {
namespace {

/// Shares of a particle's life.
constexpr float kFadeIn = 0.08F;
constexpr float kFadeOut = 0.35F;
constexpr float kPrewarmStep = 0.1F;

float AnyOf(Particles::Span span) {
  return Random::Between(static_cast<float>(span.min), static_cast<float>(span.max));
}

}  // namespace

void Particles::Burst(int count) {
  const Rect area = GetNode().LocalRect();
  for (int i = 0; i < count && !setup_.arts.empty(); ++i) {
    const Vec2 position{Random::Between(area.x, area.Max().x), Random::Between(area.y, area.Max().y)};
    const Affine heading = Affine::Rotation(AnyOf(setup_.degrees));
    const float spin = AnyOf(setup_.spin);
    particles_.push_back({&Random::Pick(setup_.arts), Random::Pick(setup_.tints), position,
                          heading.Apply({AnyOf(setup_.speed), 0}), AnyOf(setup_.scale), spin,
                          spin == 0 ? 0 : Random::Between(0, 360), AnyOf(setup_.seconds)});
  }
}

// The burst waits for the first update, by when a node that was built while shown has its size.
void Particles::OnEnable() { just_shown_ = true; }

void Particles::OnUpdate() {
  if (std::exchange(just_shown_, false)) {
    const int steps = setup_.prewarm ? static_cast<int>(setup_.seconds.max / kPrewarmStep) : 0;
    for (int i = 0; i < steps; ++i) Advance(kPrewarmStep);
    Burst(setup_.burst);
  }
  Advance(Time::Delta(setup_.unscaled));
}

void Particles::Advance(float seconds) {
  if (emitting_) owed_ += setup_.rate * seconds;
  Burst(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);

  for (Particle& particle : particles_) {
    particle.velocity =
        (particle.velocity + setup_.gravity * seconds) / static_cast<float>(1 + setup_.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Draw(Canvas& canvas) const {
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    const float scale = particle.scale * Lerp(1, static_cast<float>(setup_.growth), t);
    canvas.Draw(platform::DrawPicture{.artwork = particle.art->Artwork(),
                                      .destination = Rect::Around({}, particle.art->Size()),
                                      .tint = particle.tint * Tint()},
                Affine::Translation(particle.position * Vec2{1, -1}) * Affine::Rotation(-particle.rotation) *
                    Affine::Scaling({scale, scale}),
                Clamp01(std::min(t / kFadeIn, (1 - t) / kFadeOut)));
  }
}

}  // namespace lyrabee
