// What is the underwater game's own. All that it has in common with the other games is in game_*_test.cpp.

#include <set>

#include "core/content/data_manager.h"
#include "driver/players/game_moves.h"
#include "engine/scenes.h"
#include "engine/widgets/picture.h"
#include "journeys/game_journey.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::test {
namespace {

using Container::CommonUI;
using Container::DataManager;
using driver::Aim;
using driver::Result;

// Opens the underwater game and lets a test answer by what was heard: LastHeard gives the wording,
// and PopBubble and BuildSentence act on it and return it, so tests can compare the order of
// questions without knowing it beforehand.
class UnderwaterGame : public testing::Test {
 protected:
  static Container::LessonData& Lesson() { return *DataManager::Instance().GetCurLessonData(); }
  static Node& Part(const char* path) { return *Scenes::ActiveRoot().Find(path); }
  // A full tank is 60 seconds, so a fill of 0.5 reads 30.
  static float Oxygen() { return Part("Oxygen/Fill").Get<Picture>()->FillAmount() * 60; }

  std::string LastHeard() const {
    const auto spoken = [](const driver::Sound& sound) { return sound.name.find(':') != std::string::npos; };
    const std::string& name = std::find_if(app.Sounds().rbegin(), app.Sounds().rend(), spoken)->name;
    return name.substr(name.find(':') + 1);
  }

  void UntilAsked(const char* answers) {
    app.Until([answers] { return !driver::Reachable(answers).empty(); }, "a question");
  }

  /// Returns the word that was asked.
  std::string PopBubble(Aim aim) {
    UntilAsked("Choice*");
    // Read before the tap, as the answer may bring sounds of its own.
    std::string word = LastHeard();
    app.Tap(ChoosePicture({app, aim}, driver::Reachable("Choice*"), word));
    return word;
  }

  /// Returns the sentence that was asked.
  std::string BuildSentence(Aim aim) {
    UntilAsked("Piece*");
    std::string sentence = LastHeard();
    driver::Child child(app, aim);
    BuildHeardSentence(child);
    app.Wait(1);
    return sentence;
  }

  void RunOutOfTheLastOxygen(int hearts) {
    // Leaves exactly the given number of hearts, so that the next time-out is the last. The limit
    // of 61 seconds covers a tank that is still full.
    CommonUI::Instance().SubHeart(GameJourney::Hearts() - hearts);
    app.Until([] { return GameJourney::Hearts() <= 0; }, "the oxygen to run out", 61);
  }

  void ExpectOneLoss() {
    app.Until("Result//FailFace");
    const int hearts = GameJourney::Hearts();
    // Longer than a full tank lasts, so a clock that was still running would cost another heart or
    // send a second report.
    app.Wait(65);
    EXPECT_EQ(GameJourney::Hearts(), hearts);
    EXPECT_EQ(app.BodiesSentTo("/study/end").size(), 1);
  }

  GameJourney app{{"underwater", 1, 1}};
};

TEST_F(UnderwaterGame, AMissedWordComesBackLastAndOnlyRightAnswersLiftTheView) {
  app.PassGuide(1);
  const std::string missed = PopBubble(Aim::kWrong);
  for (int right = 0; right < 5; ++right) {
    UntilAsked("Choice*");
    // Still 2700 after the miss, then 270 less for each right answer: 2430, 2160, 1890 and 1620.
    EXPECT_FLOAT_EQ(Part("Sea").Y(), 2700 - 270 * right);
    // After the miss five answers remain, and the missed word must be the last of them.
    EXPECT_EQ(PopBubble(Aim::kRight) == missed, right == 4);
  }
  app.Until("Result//SuccessFace");
  EXPECT_FLOAT_EQ(Part("Sea").Y(), 540);
  EXPECT_EQ(app.SentPoints(), 5);
}

TEST_F(UnderwaterGame, OxygenDrainsOnlyWhileTheChildMayAnswerAndCostsTheBonusWhenItRunsOut) {
  app.PassGuide(1);
  app.Wait(30);
  PopBubble(Aim::kRight);
  const float left = Oxygen();
  UntilAsked("Choice*");
  // The right answer adds ten seconds, and nothing drains until the next question can be answered.
  EXPECT_NEAR(Oxygen(), left + 10, 0.1);

  // With 30 left the tank now holds 40. Waiting 41 seconds empties it, costs two hearts and runs
  // one second into a full tank, which leaves 59.
  app.Wait(left + 11);
  EXPECT_EQ(GameJourney::Hearts(), 4);
  EXPECT_NEAR(Oxygen(), 59, 0.2);
  PopBubble(Aim::kRight);
  UntilAsked("Choice*");
  // 59 + 10 is held at the tank's limit of 60.
  EXPECT_NEAR(Oxygen(), 60, 0.1);
  PopBubble(Aim::kRight);
  EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  EXPECT_EQ(app.SentPoints(), 5);
}

TEST_F(UnderwaterGame, TheHintLeavesTheBubblesInViewAndTheLastTimeOutTakesThemAway) {
  app.PassGuide(2);
  app.Until("Hint/Layer");
  app.Wait(1);
  ASSERT_EQ(driver::Reachable("Choice*").size(), 2);
  for (const char* bubble : {"Choice1", "Choice2"}) {
    EXPECT_FALSE(app.Find("Hint//Board").rect.Overlaps(app.Find(bubble).rect));
  }
  EXPECT_FALSE(app.Shows("Listen"));

  RunOutOfTheLastOxygen(2);
  // An empty result means that the tap hit nothing: the bubbles are gone.
  EXPECT_EQ(app.Tap("Choice1"), "");
  ExpectOneLoss();
  // The count is not held at zero.
  EXPECT_EQ(GameJourney::Hearts(), -2);
}

TEST_F(UnderwaterGame, TheSameWordFromTheLessonBeforeCountsForTheQuestionThatWasAsked) {
  // Opening lesson 3 and then 4 makes 3 the lesson before, which also supplies pictures.
  OpenLesson(app, 1, 3, driver::kGamePosition);
  OpenLesson(app, 1, 4, driver::kGamePosition);
  // Every picture of the earlier lesson is now this lesson's first word, under the number of its second.
  Container::WordData twin = Lesson().WordList[0];
  twin.Index = 1;
  DataManager::Instance().GetBeforeLessonData()->WordList = {twin};
  Lesson().WordList.resize(2);

  bool met_twins = false;
  app.TapWhenReady("Guide/Close");
  // Chance decides which pictures meet, so rounds are repeated until both bubbles show the same
  // word. Either bubble must then count as right.
  for (int round = 0; round < 12 && !met_twins; ++round) {
    for (const char* bubble : {"Choice1", "Choice2"}) {
      std::set<std::string> asked;
      for (int question = 0; question < 2; ++question) {
        UntilAsked("Choice*");
        asked.insert(LastHeard());
        if (WordPictured(app.Find("Choice1")) == WordPictured(app.Find("Choice2"))) {
          met_twins = true;
          app.Tap(bubble);
        } else {
          PopBubble(Aim::kRight);
        }
      }
      // Two questions must be enough to win. A twin judged as wrong would bring its word back and
      // delay this.
      app.Until("Result//SuccessFace");
      EXPECT_EQ(asked.size(), 2);
      Retry(app);
    }
  }
  EXPECT_TRUE(met_twins);
}

TEST_F(UnderwaterGame, ALessonOfOneWordCanBeWon) {
  app.Open();
  Lesson().WordList.resize(1);
  EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  EXPECT_EQ(app.SentPoints(), 2);
}

TEST_F(UnderwaterGame, ASentenceHasTwoTriesAndThenComesBackLast) {
  app.PassGuide(3);
  const std::string first = BuildSentence(Aim::kWrong);
  // One wrong try repeats the sentence, and a second passes on to the next. With three sentences
  // the order is A, A, B, B, C, A.
  EXPECT_EQ(BuildSentence(Aim::kWrong), first);
  const std::string second = BuildSentence(Aim::kWrong);
  EXPECT_NE(second, first);
  EXPECT_EQ(BuildSentence(Aim::kRight), second);
  EXPECT_NE(BuildSentence(Aim::kRight), first);
  EXPECT_EQ(BuildSentence(Aim::kRight), first);
  app.Until("Result//SuccessFace");
  // Three wrong tries at one heart each: 6 - 3.
  EXPECT_EQ(GameJourney::Hearts(), 3);
  EXPECT_EQ(app.SentPoints(), 3);
}

TEST_F(UnderwaterGame, ThreeSentencesWinButTheBonusCountsThemAll) {
  app.OpenAt(3);
  // Makes four sentences out of three. Three right answers still win, but the bonus is four.
  Lesson().SentenceData.push_back(Lesson().SentenceData.front());
  EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  EXPECT_EQ(app.SentPoints(), 3 + 4);
}

TEST_F(UnderwaterGame, ASlotHoldsOneTileAndTheLastTimeOutTakesATileFromTheHand) {
  app.PassGuide(3);
  app.UntilReady("Piece2");
  const auto place = [this](const char* name) { return app.Find(name).rect.Centre(); };
  const auto drop = [&](const char* tile, const char* slot) {
    app.Drag(tile, slot);
    app.Wait(0.6);
    return place(tile);
  };
  const Vec2 home = place("Piece2");
  EXPECT_LT(Distance(drop("Piece1", "Blank1"), place("Blank1")), 1);
  // The slot is taken, so the second tile glides home. Once the first has moved on to Blank2, the
  // same drop holds.
  EXPECT_LT(Distance(drop("Piece2", "Blank1"), home), 1);
  drop("Piece1", "Blank2");
  EXPECT_LT(Distance(drop("Piece2", "Blank1"), place("Blank1")), 1);

  app.Press("Piece1");
  app.Move("Blank3", 0.2);
  RunOutOfTheLastOxygen(1);
  app.Wait(3);
  // The finger lets go only after the game is lost, and the tile it held must set nothing going
  // again.
  app.Release();
  ExpectOneLoss();
  EXPECT_FLOAT_EQ(Part("Diver").Y(), -1200) << "Letting go must not call the sinking diver back.";
}

}  // namespace
}  // namespace lyrabee::test
