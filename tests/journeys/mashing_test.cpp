// A child mashing the screen: random taps, drags, holds, Escape and Home on every scene, while the server
// now and then fails, stalls or talks nonsense. Nothing may crash or leak (the sanitized run sees to that),
// and a way back to the main map must always be there.
//
// Each scene has a seed of its own; a failure names it, and LYRABEE_MASH_SEED=N repeats it. The long runs
// take new seeds each time, and mash each scene for LYRABEE_MASH_SECONDS of the app's time (300 unless set).

#include <cstdlib>
#include <random>

#include "core/account/account_manager.h"
#include "core/account/global.h"
#include "core/account/shell_types.h"
#include "engine/input.h"
#include "journeys/game_journey.h"
#include "platform/simulated_machine.h"
#include "shell/kit/buttons.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::test {
namespace {

using driver::Target;
using State = Container::Container_Main_State;

/// Of the app's time on each scene, in every test run.
constexpr double kShortRound = 40;
constexpr double kDefaultLongRound = 300;
/// Between looks for the way home. Each burst starts on the scene again.
constexpr double kBurst = 10;
/// While the server stalls, the app gives up on it soon, so that a round is not spent waiting. At other
/// times it waits as long as ever, since the server may be building a lesson's package.
constexpr auto kSilencePatience = std::chrono::milliseconds(300);
/// Home and back, popup buttons and signing in again, each followed by a pause.
constexpr int kStepsHome = 30;
constexpr double kSettleSeconds = 1.5;

struct Place {
  std::string name;
  std::function<void(GameJourney&)> open;
  driver::Game game = driver::kGames[0];
};

void OpenScreen(GameJourney& app, State state) {
  driver::EnterAsGuest(app);
  if (state == State::ScoreBoard) {
    // Its Back leads to the screen that it was opened from, so it is opened from one.
    app.TapWhenReady("MainMap//Scores");
  } else {
    if (state == State::ActMap) driver::OpenLesson(app, 1, 3, 1);
    Container::CommonUI::Instance().MoveHome(state);
  }
  app.Wait(2);
}

std::vector<Place> Places() {
  std::vector<Place> places;
  for (const auto& [name, state] : {std::pair{"MainMap", State::MainMap},
                                    {"LessonMap", State::LessonMap},
                                    {"ActivityMap", State::ActMap},
                                    {"ScoreBoard", State::ScoreBoard},
                                    {"Shelf", State::StoryBook},
                                    {"Gallery", State::SongFolios},
                                    {"Settings", State::Setting},
                                    {"PostBox", State::Post},
                                    {"Ranking", State::Rank}}) {
    places.push_back({name, [state](GameJourney& app) { OpenScreen(app, state); }});
  }
  for (int position = 1; position <= GLOBAL::MAX_LESSON_ACT_COUNT; ++position) {
    if (position == driver::kGamePosition) continue;
    places.push_back({"Activity" + std::to_string(position),
                      [position](GameJourney& app) { driver::OpenLesson(app, 1, 3, position); }});
  }
  for (const driver::Game& game : driver::kGames) {
    for (int stage = 1; stage <= GLOBAL::GAME_STAGE_COUNT; ++stage) {
      places.push_back({std::string(game.name) + "_stage" + std::to_string(stage),
                        [stage](GameJourney& app) { app.OpenAt(stage); }, game});
    }
  }
  return places;
}

std::optional<std::uint64_t> SeedFromEnvironment() {
  const char* seed = std::getenv("LYRABEE_MASH_SEED");
  return seed ? std::optional(std::strtoull(seed, nullptr, 10)) : std::nullopt;
}

double LongRound() {
  const char* seconds = std::getenv("LYRABEE_MASH_SECONDS");
  return seconds ? std::strtod(seconds, nullptr) : kDefaultLongRound;
}

/// The child, and the server's moods.
class Masher {
 public:
  Masher(GameJourney& app, std::uint64_t seed) : app_(app), random_(seed) {}

  void Mash(double seconds) {
    const double end = app_.Time() + seconds;
    while (app_.Time() < end) {
      try {
        Upset();
        MakeAMove();
        app_.Wait(Between(0, 0.6));
      } catch (const driver::Failure&) {
        if (!app_.HasQuit()) throw;
      }
      if (app_.HasQuit()) Restart();  // The way out of a server that has gone for good.
    }
    if (Input::Held()) app_.Release();
  }

  /// With a sound server again, by Home, back and popup buttons alone; by signing in again as the guest
  /// where the server's failures have sent the app back to do so; and by making an avatar where the child
  /// has taken away the last, or through a first start where it has taken away the account.
  void ExpectWayHome() {
    Calm();
    for (int step = 0; step < kStepsHome; ++step) {
      if (app_.HasQuit()) Restart();
      if (AtHome()) {
        // A notice may still come up on arrival.
        app_.Wait(kSettleSeconds);
        if (AtHome()) return;
      } else if (CanPress("Popups//OK")) {
        app_.Tap("Popups//OK");
      } else if (app_.Scene() == GLOBAL::SCENE_LOGIN && CanPress("Board/Guest")) {
        app_.Tap("Board/Guest");
      } else if (app_.Scene() == GLOBAL::SCENE_AVATAR) {
        MakeAvatarStep();
      } else if (app_.Scene() == GLOBAL::SCENE_START) {
        FirstRunStep();
      } else if (step % 2 == 0) {
        app_.Tap(TopLeftFromWorld(kit::kTopLeft));
      } else {
        app_.Key(platform::Key::kBack);
      }
      app_.Wait(kSettleSeconds);
    }
    app_.UntilReady("MainMap//Scores", 0);  // Fails, naming what is in front.
  }

 private:
  /// It shows, and a press would reach it: a popup that covers it must be closed first.
  static bool CanPress(const Target& target) {
    const auto node = target.Find();
    return node && node->pressable;
  }

  /// On the main map, with nothing in front of it.
  static bool AtHome() { return CanPress("MainMap//Scores"); }

  /// One step through the pages of a first start, where the child has taken away the account.
  void FirstRunStep() {
    for (const char* button : {"PermissionGuide//OK", "PushAgreePopup//Cancel", "Onboarding/Close",
                               "Onboarding/Next", "Guide/Next"}) {
      if (CanPress(button)) return void(app_.Tap(button));
    }
  }

  /// One step of choosing an avatar, or of drawing one, naming it and taking it to the island, from whatever
  /// page shows.
  void MakeAvatarStep() {
    if (app_.Shows("IntoMap/Avatar") && app_.Shows("Island/Target")) {
      app_.Drag("IntoMap/Avatar", "Island/Target");
    } else if (CanPress("SetNick/Next")) {
      app_.Tap("SetNick/Next");
    } else if (app_.Shows("Nickname")) {
      app_.Tap("Nickname");
      app_.Type("Bee");
    } else {
      for (const char* button : {"Card1/Choose", "Looks/Next", "Types/Child", "Hub/Draw"}) {
        if (CanPress(button)) return void(app_.Tap(button));
      }
      app_.Key(platform::Key::kBack);
    }
  }

  double Between(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
  int Roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(random_); }
  bool Chance(double odds) { return Between(0, 1) < odds; }

  Vec2 AnyPoint() {
    return {static_cast<float>(Between(0, kDesignSize.x)), static_cast<float>(Between(0, kDesignSize.y))};
  }

  void MakeAMove() {
    const int roll = Roll(100);
    if (roll < 35) {
      app_.Tap(AnyPoint());
    } else if (roll < 70) {
      // Children find the buttons, and press them again and again.
      std::vector<driver::VisibleNode> buttons;
      for (driver::VisibleNode& node : app_.Tree())
        if (node.pressable) buttons.push_back(std::move(node));
      if (buttons.empty()) return;
      const driver::VisibleNode& button = buttons[Roll(static_cast<int>(buttons.size()))];
      for (int again = Chance(0.3) ? Roll(5) : 0; again >= 0; --again) {
        app_.Tap(button);
        app_.Step();
      }
    } else if (roll < 80) {
      app_.Drag(AnyPoint(), AnyPoint(), Between(0.05, 0.8));
    } else if (roll < 86) {
      app_.Press(AnyPoint());
      app_.Wait(Between(0.3, 2));
      app_.Release();
    } else if (roll < 93) {
      app_.Key(platform::Key::kBack);
    } else {
      app_.Tap(TopLeftFromWorld(kit::kTopLeft));  // Home, where a scene has it.
    }
  }

  /// Now and then the server turns bad for a while, and then well again.
  void Upset() {
    if (app_.Time() >= upset_until_ && upset_until_ > 0) Calm();
    if (upset_until_ > 0 || !Chance(0.05)) return;
    const std::vector<Reply> moods = {Reply::Status(500),
                                      Reply::Status(503),
                                      Reply::Body("<html>Down for maintenance</html>"),
                                      Reply::Body(R"({"resultCode":"one","playIdx":[]})"),
                                      Reply::Body("{}"),
                                      Reply::Code(9999, "Not now."),
                                      Reply::ForwardAs(Roll(200)),
                                      Reply::Forward().Cut(),
                                      Reply::HangUp(),
                                      Reply::Stall()};
    const Reply& mood = moods[Roll(static_cast<int>(moods.size()))];
    if (mood.held) app_.Machine().http.limits.silence = kSilencePatience;
    app_.proxy->Always("", mood);
    upset_until_ = app_.Time() + Between(0.5, 4);
  }

  void Calm() {
    app_.proxy->Always("", Reply::Forward());
    app_.proxy->Release();
    app_.Machine().http.limits.silence = platform::HttpLimits{}.silence;
    upset_until_ = 0;
  }

  void Restart() {
    app_.Restart();
    upset_until_ = 0;
  }

  GameJourney& app_;
  std::mt19937_64 random_;
  double upset_until_ = 0;
};

class Mashing : public testing::TestWithParam<std::size_t> {
 protected:
  void Mash(std::uint64_t seed, double seconds) {
    const Place place = Places().at(GetParam());
    std::cout << "Mashing " << place.name << " with seed " << seed << '\n';
    SCOPED_TRACE(testing::Message() << place.name << " with seed " << seed << "; LYRABEE_MASH_SEED=" << seed
                                    << " repeats it");
    GameJourney app(place.game, {.with_proxy = true, .seed = seed});
    Masher child(app, seed);
    for (double mashed = 0; mashed < seconds; mashed += kBurst) {
      place.open(app);
      child.Mash(std::min(kBurst, seconds - mashed));
      child.ExpectWayHome();
      if (testing::Test::HasFailure()) return;
    }
  }
};

TEST_P(Mashing, LeavesAWayHome) { Mash(SeedFromEnvironment().value_or(GetParam() + 1), kShortRound); }

TEST_P(Mashing, FullRoundLeavesAWayHome) {
  Mash(SeedFromEnvironment().value_or(std::random_device()()), LongRound());
}

INSTANTIATE_TEST_SUITE_P(Scenes, Mashing, testing::Range<std::size_t>(0, Places().size()),
                         [](const auto& row) { return Places().at(row.param).name; });

}  // namespace
}  // namespace lyrabee::test
