#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "driver/driver.h"
#include "driver/play.h"
#include "support/scripted_proxy.h"
#include "support/temp_dir.h"

namespace lyrabee::test {

/// What must be there before the app starts and until it has ended.
struct JourneyGround {
  JourneyGround();
  ~JourneyGround();

  TempDir folder;
  /// Stands between app and server if the setup asks for it. A restart brings a new one, with no script.
  std::unique_ptr<ScriptedProxy> proxy;
};

/// The whole app on a fresh data folder, for a test:
///
///     TEST(TrainGame, IsWonByPointerAlone) {
///       Journey app;
///       OpenLesson(app, 1, 3, 4);
///       EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
///       EXPECT_EQ(app.BodiesSentTo("/study/end").back()["lpoint"], 8);
///     }
///
/// A step that cannot be done throws, which fails the test; so does a missing picture, sound or clip. A
/// failed test leaves a picture of its last screen in the build folder's failures/. Lesson packages come from
/// the user's cache, so each is built only once.
class Journey : public JourneyGround, public driver::Driver {
 public:
  struct Setup {
    Settings settings;
    bool with_proxy = false;
    std::uint64_t seed = 1;
    platform::LocalTime now{.year = 2026, .month = 3, .day = 5, .hour = 9, .minute = 7};
  };

  Journey();
  explicit Journey(const Setup& setup);
  ~Journey();

  /// Each text on the screen that holds a Korean letter, with its node's path.
  std::vector<std::string> KoreanTexts() const;
};

}  // namespace lyrabee::test
