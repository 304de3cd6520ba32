/*
 * Shows a ship of the guide with a random lesson picture and keeps it floating. Ships of one scene
 * draw from a shared word list that the first one shown fills, and each removes the word it takes,
 * so that no two show the same entry. Hiding any ship empties the list, and the next showing draws
 * new words.
 */
#include "games/space/ready_ship.h"

#include "core/content/data_manager.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/widgets/picture.h"

namespace lyrabee::SpaceInvaders {
namespace {

constexpr int kSharedWords = 3;
constexpr double kLatestStart = 1;
constexpr float kBob = 14;

/// What all the ready ships of a scene share.
struct ReadyShips {
  std::vector<Container::WordData> _wordList;
};

std::vector<Container::WordData>& WordList() { return Scenes::Local<ReadyShips>()._wordList; }

}  // namespace

void ReadyShip::OnEnable() {
  auto& words = WordList();
  // Three words serve three ships; a fourth would find the list empty and fill it again, possibly
  // repeating a picture.
  if (words.empty()) {
    const auto lesson = Container::DataManager::Instance().GetCurLessonData();
    if (lesson) words = lesson->GetRandomWordList(kSharedWords, -1);
  }
  GetNode().SetPosition(_defaultPosition);
  TweenDisabled();
  After(Random::Between(0, kLatestStart), [this] { TweenEnabled(); });
  // Without words the ship still floats, with the art it already had.
  if (words.empty()) return;
  const auto picked = words.begin() + Random::Range(0, static_cast<int>(words.size()));
  ui_._sprite->SetArt(picked->spWordImg);
  // Erased after SetArt, because erase invalidates the iterator.
  words.erase(picked);
}

void ReadyShip::OnDisable() { WordList().clear(); }

void ReadyShip::TweenEnabled() const {
  // A duration drawn for each ship keeps them from bobbing in step.
  const double seconds = Random::Between(1.5F, 2);
  tween::MoveY(*ui_.body, kBob, seconds,
               {.ease = Ease::kInOutSine, .passes = tween::kForever, .ping_pong = true});
  tween::Fade(*ui_.body, 0.85F, seconds, {.passes = tween::kForever, .ping_pong = true});
}

// The tweens repeat forever, so they must be cancelled before position and alpha are reset.
void ReadyShip::TweenDisabled() const {
  tween::Cancel(*ui_.body);
  ui_.body->SetPosition({});
  ui_.body->SetAlpha(1);
}

}  // namespace lyrabee::SpaceInvaders
