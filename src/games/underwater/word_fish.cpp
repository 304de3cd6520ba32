/*
 * Slides a word in and out by tweening the node's X, with a beat of the tail timed against each
 * move.
 */
#include "games/underwater/word_fish.h"

#include "core/content/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"

namespace lyrabee::UnderWater {
namespace {

constexpr float kOffScreenX = 2220;
constexpr double kDashSeconds = 0.4;
constexpr double kFlapLead = 0.3;

}  // namespace

void UnderWater_Fish::Show(std::string_view word) {
  ui_.txtWord->SetText(Container::DataManager::Convert_Highlight(word, "c00000", /*IsUGUI=*/false, "FFFFFF"));
  GetNode().SetX(kOffScreenX);
  SetActive(true);
  tween::MoveX(GetNode(), 0, kDashSeconds, {.ease = Ease::kOutSine});
  // The beat starts 0.3 s into the 0.4 s slide, so it overlaps the arrival.
  After(kFlapLead, [this] { Flap(); });
}

void UnderWater_Fish::OutMotion() {
  Flap();
  // Here the beat leads: the slide waits 0.3 s, and Hide follows it, about 0.7 s after the call.
  tween::MoveX(GetNode(), -kOffScreenX, kDashSeconds,
               {.ease = Ease::kOutSine, .delay = kFlapLead, .then = {this, &UnderWater_Fish::Hide}});
}

void UnderWater_Fish::Flap() const { ui_.figure->Play("Flap"); }

}  // namespace lyrabee::UnderWater
