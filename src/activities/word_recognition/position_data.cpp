/*
 * Keeps a registry of the place sets that are awake and answers from the one that PickSet drew at
 * random. PickSet has to run before the positions are asked for, and PickFalsePosition before
 * FalsePosition.
 */
#include "activities/word_recognition/position_data.h"

#include "engine/app.h"
#include "engine/random.h"

namespace lyrabee::ListenAndChoose {
namespace {

struct Registry {
  std::vector<Ref<PositionData>> sets;
  Ref<PositionData> picked;
  Vec2 false_position;
};

}  // namespace

void PositionData::OnWake() { App::Local<Registry>().sets.emplace_back(this); }

void PositionData::OnDestroy() { std::erase(App::Local<Registry>().sets, Ref<PositionData>(this)); }

void PositionData::PickSet() {
  auto& registry = App::Local<Registry>();
  if (!registry.sets.empty()) registry.picked = Random::Pick(registry.sets);
}

Vec2 PositionData::PositionOf(int number) {
  const auto& picked = App::Local<Registry>().picked;
  return picked && number >= 0 && number < kPlaceCount ? picked->positions_[number] : Vec2{};
}

void PositionData::PickFalsePosition(int true_number) {
  // The step is 1 or 2 and wraps around, so a valid number never meets itself: 2 with a step of 1
  // gives 0.
  const int other = (true_number + Random::Range(1, kPlaceCount)) % kPlaceCount;
  App::Local<Registry>().false_position = PositionOf(other);
}

Vec2 PositionData::FalsePosition() { return App::Local<Registry>().false_position; }

}  // namespace lyrabee::ListenAndChoose
