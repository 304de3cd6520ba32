/*
 * Builds and runs the short effects of the space game. Beams and blasts animate themselves when
 * their node is switched on and switch it off again at the end, so their controllers just play a
 * sound and activate nodes. The red screen works the other way round: its component sits on a
 * holder that stays on and times the coloured child. The Add functions create the nodes hidden and
 * hand back the controller to fire.
 */
#include "games/space/effects.h"

#include <cmath>
#include <numbers>

#include "core/media/sound_manager.h"
#include "engine/random.h"
#include "engine/sounds.h"
#include "engine/widgets/picture.h"

namespace lyrabee::SpaceInvaders {
namespace {

// Both the fade and the timer that hides the node use this value, so a beam or blast goes off just
// as it turns transparent.
constexpr double kFlashSeconds = 0.5;
// With the flash added, a blast is over at most 0.7 seconds after it was switched on.
constexpr double kLatestBlast = 0.2;
constexpr float kSmallestBlast = 1;
constexpr float kLargestBlast = 2;
constexpr int kBlasts = 4;

void Play(const AudioClip& clip) { Container::SoundManager::Instance().Play(clip); }

}  // namespace

// A fade left from an earlier flash is cancelled before alpha returns to 1, or it would go on
// dimming the new one. Switching off at the end matters too: the next Fire needs an inactive node
// for OnEnable to run again.
void Laser::OnEnable() {
  Node& beam = GetNode();
  tween::Cancel(beam);
  beam.SetAlpha(1);
  tween::Fade(beam, 0, kFlashSeconds);
  After(kFlashSeconds, [this] { SetActive(false); });
}

void LaserController::Fire() const {
  Play(ui_._soundLaser);
  ui_._leftLaser->SetActive(true);
  ui_._rightLaser->SetActive(true);
}

void Explosion::OnEnable() {
  // The node is already active during the random wait, so alpha 0 keeps it out of sight until
  // PlayExplosion.
  GetNode().SetAlpha(0);
  After(Random::Between(0, kLatestBlast), [this] { PlayExplosion(); });
}

// Grows from 0.4 to a random size between 1 and 2 while it fades, then hides so that the manager
// can show it again.
void Explosion::PlayExplosion() {
  Node& blast = GetNode();
  const float size = Random::Between(kSmallestBlast, kLargestBlast);
  blast.SetScale(0.4F);
  blast.SetAlpha(1);
  tween::Fade(blast, 0, kFlashSeconds);
  tween::Scale(blast, size, kFlashSeconds, {.ease = Ease::kOutCubic});
  After(kFlashSeconds, [this] { SetActive(false); });
}

void ExplosionManager::Explosion() const {
  Play(ui_._soundExplosion);
  for (const auto& blast : ui_._explosionList) blast->SetActive(true);
}

// Calls must not overlap, since the timer of the earlier one would hide the screen during the
// later one.
void RedScreen::ViewRedScreen(float time) {
  ui_._redScreen->SetActive(true);
  After(time, [this] { ui_._redScreen->SetActive(false); });
}

LaserController& AddLaserPair(Node& parent, std::string name, Vec2 from, Vec2 to) {
  auto guns = parent.Add(std::move(name));
  const auto beam = [&](const char* side, Vec2 start) -> Node& {
    const Vec2 way = to - start;
    const float length = std::hypot(way.x, way.y);
    // The beam's art points up and atan2 measures from the x axis, hence the 90 degrees taken off.
    // A target straight above gives 90 - 90 = 0, no rotation. The pivot at the lower end keeps the
    // beam's foot at its start, and length / 400 stretches it to reach the target.
    const float degrees = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float> - 90;
    auto laser = guns.Add<Picture>(side, "games/space/laser")
                     .Pivoted(0.5, 0)
                     .At(start)
                     .Rotated(degrees)
                     .Scaled(1, length / 400)
                     .Hidden();
    laser.GetNode().Attach<Laser>();
    return laser.GetNode();
  };
  Node& left = beam("Left", from);
  // Mirrors the start about the target's x: from.x = -300 and to.x = 100 give 500, so both guns
  // are 400 away.
  Node& right = beam("Right", {-from.x + 2 * to.x, from.y});
  return guns.GetNode().Attach<LaserController>(
      {._soundLaser = Sound("games/space/laser"), ._leftLaser = left, ._rightLaser = right});
}

ExplosionManager& AddExplosions(Node& parent, std::string name, float spread) {
  auto group = parent.Add(std::move(name));
  ExplosionManager::Setup setup{._soundExplosion = Sound("games/space/explosion")};
  for (int i = 0; i < kBlasts; ++i) {
    // Steps of 2.4 radians, about 137.5 degrees, spread the blasts around the origin. Even ones
    // are drawn in to 0.4 of the spread in x: the first lies at (0.4 * spread, 0), the second near
    // (-0.74 * spread, 0.47 * spread).
    const float angle = static_cast<float>(i) * 2.4F;
    auto blast =
        group.Add<Picture>("Blast" + std::to_string(i + 1), "games/space/explosion")
            .At(std::cos(angle) * spread * (i % 2 == 0 ? 0.4F : 1.0F), std::sin(angle) * spread * 0.7F)
            .Hidden();
    blast.GetNode().Attach<Explosion>();
    setup._explosionList.emplace_back(blast.GetNode());
  }
  return group.GetNode().Attach<ExplosionManager>(std::move(setup));
}

RedScreen& AddRedScreen(Node& parent) {
  auto holder = parent.Add("RedScreen");
  auto red = holder.Add<Swatch>("Red", Color{0.9F, 0.1F, 0.1F}).Sized(kDesignSize).Faded(0.35F).Hidden();
  // The component goes on the holder, not on the swatch, so that hiding the swatch does not switch
  // off the component that times it.
  return holder.GetNode().Attach<RedScreen>({._redScreen = red.GetNode()});
}

}  // namespace lyrabee::SpaceInvaders
