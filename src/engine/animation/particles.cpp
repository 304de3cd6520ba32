/*
 * Simulates small pictures on each update but draws them from a stored look, which may lag behind.
 * OnUpdate runs Advance, which bears what the stream owes and moves all particles, then drops the
 * dead and lets Show store new looks for Draw. For a stream, those last two wait for an idle step
 * frame. The dead must go before Show, which divides by a life that may be zero.
 */
#include "engine/animation/particles.h"

#include "engine/animation/pacing.h"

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
    // The particle points into setup_.arts, so that list must not change while particles fly.
    particles_.push_back({&Random::Pick(setup_.arts), Random::Pick(setup_.tints), position,
                          heading.Apply({AnyOf(setup_.speed), 0}), AnyOf(setup_.scale), spin,
                          spin == 0 ? 0 : Random::Between(0, 360), AnyOf(setup_.seconds)});
  }
}

// The burst waits for the first update, by when a node that was built while shown has its size.
void Particles::OnEnable() { just_shown_ = true; }

void Particles::OnUpdate() {
  const bool just_shown = std::exchange(just_shown_, false);
  if (just_shown) {
    // Prewarming covers the longest life in whole steps: 2.55 seconds make 25. It precedes the
    // burst, which it would otherwise age.
    const int steps = setup_.prewarm ? static_cast<int>(setup_.seconds.max / kPrewarmStep) : 0;
    for (int i = 0; i < steps; ++i) Advance(kPrewarmStep);
    Burst(setup_.burst);
  }
  Advance(Time::Delta(setup_.unscaled));
  const bool stream = setup_.rate > 0;
  if (just_shown || !stream || IsIdleStepFrame()) {
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    Show(just_shown || !stream);
  }
}

void Particles::Advance(float seconds) {
  if (emitting_) owed_ += setup_.rate * seconds;
  Burst(static_cast<int>(owed_));
  // The fraction carries over, or slow streams would bear nothing: at 25 a second, a step of 0.1
  // owes 2.5 and bears two, and the next bears three.
  owed_ -= std::floor(owed_);

  for (Particle& particle : particles_) {
    // Dividing slows a particle without turning it back, however long the step: drag 2 over 0.1
    // seconds takes 600 to 500.
    particle.velocity =
        (particle.velocity + setup_.gravity * seconds) / static_cast<float>(1 + setup_.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
}

void Particles::Show(bool every_one) {
  const bool stream = setup_.rate > 0;
  const Affine to_screen = kScreenFromWorld * GetNode().WorldTransform() * kYDown;
  for (Particle& particle : particles_) {
    const Affine placement = Placement(particle);
    const float alpha = Alpha(particle);
    // Changes are measured against the stored look, not the last frame, so slow drift adds up
    // until it is seen.
    const bool seen = !particle.has_shown || std::abs(alpha - particle.shown_alpha) >= kLeastSeenFade ||
                      PixelsMoved(to_screen * particle.shown, to_screen * placement,
                                  Rect::Around({}, particle.art->Size())) >= kLeastSeenMove;
    if (!every_one && !seen) continue;
    // A stream's upright particles keep to whole pixels, as slow scenery does.
    particle.shown =
        stream ? OnWholePixels(to_screen, placement, Rect::Around({}, particle.art->Size())) : placement;
    particle.shown_alpha = alpha;
    particle.has_shown = true;
  }
}

Affine Particles::Placement(const Particle& particle) const {
  const float scale =
      particle.scale * Lerp(1, static_cast<float>(setup_.growth), particle.age / particle.life);
  // Motion is reckoned with y up and the canvas has y down, hence both minus signs.
  return Affine::Translation(particle.position * Vec2{1, -1}) * Affine::Rotation(-particle.rotation) *
         Affine::Scaling({scale, scale});
}

float Particles::Alpha(const Particle& particle) {
  const float t = particle.age / particle.life;
  // Full between 0.08 and 0.65 of a life: at 0.04 the first ramp gives 0.5, at 0.825 the second
  // does.
  return Clamp01(std::min(t / kFadeIn, (1 - t) / kFadeOut));
}

void Particles::Draw(Canvas& canvas) const {
  for (const Particle& particle : particles_) {
    if (!particle.has_shown) continue;  // Born since the last step of a stream.
    canvas.Draw(platform::DrawPicture{.artwork = particle.art->Artwork(),
                                      .destination = Rect::Around({}, particle.art->Size()),
                                      .tint = particle.tint * Tint()},
                particle.shown, particle.shown_alpha);
  }
}

}  // namespace lyrabee
