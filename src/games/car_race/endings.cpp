/*
 * Builds the pictures that end the stages. Both losses start from AddLossPicture, whose hidden
 * animator swaps the cast for itself in "Ending" and gives the cast back in "Idle", the two states
 * that LossEnding plays; each then adds its own props and movement. The arrest has an animator of
 * its own, handed to the scene together with the loot cards.
 */
#include "games/car_race/endings.h"

#include "games/car_race/scenery.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"

namespace lyrabee::Racing {
namespace {

constexpr double kChangeSeconds = 0.3;

Placed<Animator> AddLossPicture(Node& stage, Node& cast) {
  auto ending = stage.Add<Animator>("Ending").Hidden();
  ending->Define("Idle").Key(cast, Property::kAlpha, {{0, 1}});
  // The cast is gone at 0.3, when the picture starts to appear, and the picture is full at 0.6, so
  // the two do not overlap.
  ending->Define("Ending")
      .Key(cast, Property::kAlpha, {{0, 1}, {kChangeSeconds, 0}})
      .Key(ending, Property::kAlpha, {{kChangeSeconds, 0}, {2 * kChangeSeconds, 1}});
  return ending;
}

Placed<Picture> AddSmoke(Node& parent) {
  return parent.Add<Picture>("Smoke", "games/car_race/engine_smoke")
      .With<Sway>({.offset = {0, 14}, .grow = 0.08, .seconds = 1.2});
}

}  // namespace

Breakdown AddBreakdown(Node& stage, Node& cast) {
  auto ending = AddLossPicture(stage, cast);
  Breakdown breakdown{.ending = {ending}};
  AddSmoke(ending).At(370, 20).Scaled(1.2);
  // The cars all stand on one spot, so a single one may show at a time, as PlayerCar::Choose sees
  // to with its endingCars.
  for (int num = 0; num < kRacingCars; ++num) {
    breakdown.endingCars.push_back(AddRacingCar(ending, num, "Ending").At(0, -200).Scaled(1.2));
  }
  ending.Add<Picture>("Cone", "games/car_race/cone").At(-480, -390).Scaled(1.2);
  auto cone = ending.Add<Picture>("Cone", "games/car_race/cone").At(490, -420).Scaled(1.2);
  // Starts at 0.6, when the picture has finished fading in.
  ending->Define("Ending").Key(cone, Property::kRotation, {{0.6, 0}, {1.4, -20, Ease::kOutElastic}});
  return breakdown;
}

LossEnding AddGetaway(Node& stage, Node& cast) {
  auto ending = AddLossPicture(stage, cast);
  AddSmoke(ending).At(-160, -120);
  AddPoliceCar(ending, "Ending").At(-400, -320).Scaled(0.82);
  auto thief = ending.Add<Puppet>("Thief", {.art = "games/car_race/thief", .state = "Ending"})
                   .At(0, -400)
                   .Scaled(0.66);
  ending->Define("Ending").Key(thief, Property::kX, {{0, 100}, {3, 1200, Ease::kInQuad}});
  return {ending};
}

void AddArrest(Node& stage, WordStageScene& scene) {
  constexpr int kCards = WordStageRules{}.questions;
  auto result = stage.Add<Animator>("Arrest");
  scene.resultAnim = result;
  auto picture = result.Add("Cast").Hidden();
  auto car = AddPoliceCar(picture, "Chosen").At(0, -340).Scaled(0.72);
  auto thief = picture.Add<Puppet>("Thief", {.art = "games/car_race/thief", .state = "Result"})
                   .At(0, -440)
                   .Scaled(0.72);
  auto cage = picture.Add<Picture>("Cage", "games/car_race/cage");

  // Keeps the picture out of sight until "Result" is played.
  result->Define("New State").Key(picture, Property::kActive, {{0, 0}});
  Clip& arrest = result->Define("Result")
                     .Key(picture, Property::kActive, {{0, 1}})
                     .Key(thief, Property::kScale, {{0, 0}, {0.25, 0.72, Ease::kOutBack}})
                     .Key(cage, Property::kY, {{0, 900}, {0.9, -180, Ease::kOutBounce}})
                     .Key(car, Property::kX, {{0.3, -1250}, {1.1, -560, Ease::kOutCubic}});
  // With five cards the middle index is 2, and x runs from -520 to 520 in steps of 260.
  constexpr int kMiddleCard = kCards / 2;
  for (int i = 0; i < kCards; ++i) {
    auto card = kit::PictureCard(picture, "Loot").At(260 * (i - kMiddleCard), 250);
    // The first card pops up at 0.9, as the cage comes to rest, and the next ones 0.25 apart.
    const double due = 0.9 + 0.25 * i;
    arrest.Key(card, Property::kScale, {{due, 0}, {due + 0.35, 0.9, Ease::kOutBack}});
    scene.resultCards.push_back({.node = card, .resultIcon = kit::PictureOn(card)});
  }
}

}  // namespace lyrabee::Racing
