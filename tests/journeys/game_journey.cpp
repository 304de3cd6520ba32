/*
 * Brings a game to a chosen stage and reads back what the server was told about it. The stage is
 * saved to the account, the lesson is opened at the game, and the start report shows that it has
 * begun.
 */
#include "journeys/game_journey.h"

#include "core/account/account_manager.h"
#include "driver/play.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::test {

void GameJourney::Open() {
  UntilStageStarts([this] { OpenLesson(*this, game.step, game.lesson, driver::kGamePosition); });
}

void GameJourney::OpenAt(int stage) {
  // Signing in comes before saving, so that the stage is kept for the account that then opens the
  // game.
  EnterAsGuest(*this);
  Container::AccountManager::Instance().SaveGameStage(game.step, game.lesson, stage);
  Open();
}

void GameJourney::PassGuide(int stage) {
  OpenAt(stage);
  Until("Guide/Close");
  while (Shows("Guide/Close")) Tap("Guide/Close");
}

void GameJourney::UntilStageStarts(const std::function<void()>& cause) {
  // Only requests after this count, so the start of an earlier stage cannot end the wait. A
  // position is kept rather than an iterator, which a growing list could make invalid.
  const std::size_t before = Requests().size();
  cause();
  const auto is_start = [](const driver::Request& request) { return request.path == "/study/start"; };
  Until([&] { return std::any_of(Requests().begin() + before, Requests().end(), is_start); },
        "a stage to start");
}

int GameJourney::Hearts() { return Container::CommonUI::Instance().GetCurHeart(); }
// These three need at least one such report, as they read the last.
int GameJourney::StartedStage() const { return BodiesSentTo("/study/start").back()["stage"].AsInt(); }
int GameJourney::SentPoints() const { return BodiesSentTo("/study/end").back()["lpoint"].AsInt(); }
int GameJourney::SentNextStage() const { return BodiesSentTo("/study/end").back()["nextStage"].AsInt(); }

}  // namespace lyrabee::test
