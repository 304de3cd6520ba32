// What is the dinosaur game's own. All that it has in common with the other games is in game_*_test.cpp.

#include "core/content/data_manager.h"
#include "driver/players/game_moves.h"
#include "journeys/game_journey.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::test {
namespace {

using driver::Aim;
using driver::Result;

class DinoGame : public testing::Test {
 protected:
  // One tap on the picture closes this guide, where GameJourney::PassGuide presses Guide/Close
  // until it is gone. Nothing is awaited afterwards, so a test waits for the first question
  // itself.
  void PassGuide(int stage) {
    app.OpenAt(stage);
    app.Until("Guide/Close");
    app.Tap(Vec2{960, 500});
  }

  static int Hearts() { return Container::CommonUI::Instance().GetCurHeart(); }

  /// Gives one answer in the sentence stage, and returns the sentence that was asked.
  std::string Build(Aim aim) {
    app.UntilReady("Piece1");
    const std::string asked = *child.Heard("sentence:");
    if (aim == Aim::kRight) {
      BuildHeardSentence(child);
    } else {
      // No log starts below its own slot.
      for (int i = 1; app.Shows("Blank" + std::to_string(i)); ++i) {
        app.Drag("Piece" + std::to_string(i), "Blank" + std::to_string(i));
      }
    }
    return asked;
  }

  // Declared before the child, which is built from it.
  GameJourney app{{"dino", 1, 2}};
  driver::Child child{app, Aim::kRight};
};

TEST_F(DinoGame, ADropOutOfReachIsNoAnswerAndAMissedWordComesLast) {
  PassGuide(1);
  app.UntilReady("Choice1");
  const std::string missed = *child.Heard("word:");
  // A child with the wrong aim picks a picture that does not match the word.
  const auto wrong = ChoosePicture({app, Aim::kWrong}, driver::Reachable("Choice*"), missed).path;
  // The dinosaur takes what comes within 486 of (420, 755).
  app.Drag(wrong, Vec2{420 + 495, 755});
  // The drop at x 915 was 495 from the dinosaur, 9 too far, so the hearts stay at 6. The next one,
  // at 895, is 475 away and counts: one miss takes 2.
  app.Wait(4);
  EXPECT_EQ(Hearts(), 6);
  app.Drag(wrong, Vec2{420 + 475, 755});
  app.Wait(3.5);
  EXPECT_EQ(Hearts(), 4);
  EXPECT_NE(child.Heard("word:"), missed);

  EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  EXPECT_EQ(child.Heard("word:"), missed);
  EXPECT_EQ(app.SentPoints(), 5) << "No bonus without all hearts.";
}

// The sentences come in the order first, first, second, third, first. One miss asks the same one
// again, and a second miss puts it behind the other two.
TEST_F(DinoGame, ASecondMissSendsASentenceToTheBack) {
  PassGuide(3);
  const std::string first = Build(Aim::kWrong);
  EXPECT_EQ(Build(Aim::kWrong), first);
  EXPECT_NE(Build(Aim::kRight), first);
  EXPECT_NE(Build(Aim::kRight), first);
  EXPECT_EQ(Build(Aim::kRight), first);
  EXPECT_EQ(Hearts(), 4);
}

TEST_F(DinoGame, EveryLogMovesAgainWhateverSentenceWasLast) {
  PassGuide(3);
  auto& sentences = Container::DataManager::Instance().GetCurLessonData()->SentenceData;
  ASSERT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  // The reference reaches into the loaded lesson, so each retry asks the one sentence that is
  // left, with the words set below.
  sentences.resize(1);
  const std::vector<std::string> longest{"a", "b", "c", "d", "e", "f"};
  // Two words come between two rounds of six, so the four logs that sat out have to return for the
  // last round.
  for (const auto& words : {longest, {"a", "b"}, longest}) {
    sentences[0].SliceInfo = words;
    app.UntilStageStarts([&] { Retry(app); });
    app.UntilReady("Piece1");
    EXPECT_EQ(driver::Reachable("log/Piece*").size(), words.size());
    ASSERT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  }
}

TEST_F(DinoGame, TheListenButtonComesInWithTheFirstQuestionNotBehindTheGuide) {
  for (const int stage : {1, 3}) {
    app.OpenAt(stage);
    app.Until("Guide/Close");
    EXPECT_FALSE(app.Shows("Stage" + std::to_string(stage) + "//Listen")) << stage;
    app.Tap(Vec2{960, 500});
    app.UntilReady("Stage" + std::to_string(stage) + "//Listen");
  }
}

TEST_F(DinoGame, ListeningAfterTheLastAnswerSaysNothing) {
  PassGuide(3);
  for (int i = 0; i < 3; ++i) Build(Aim::kRight);
  app.UntilGone("Piece1");
  child.ForgetSounds();
  // Tap gives the path of what took the press, so the button was still there. Earlier sounds are
  // forgotten, so a sentence heard now could only be a new one.
  EXPECT_TRUE(app.Tap("Listen").ends_with("Listen"));
  app.Until("Result//Next");
  EXPECT_FALSE(child.Heard("sentence:"));
}

}  // namespace
}  // namespace lyrabee::test
