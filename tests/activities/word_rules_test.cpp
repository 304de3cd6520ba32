/*
 * Tests the rules behind the word activities: how a highlighted word is split into tokens, how
 * questions and choices are drawn, and how sets of positions are picked. The last two run inside
 * an app on a simulated machine and repeat their draws, since they check what holds over many of
 * them.
 */
#include <gmock/gmock.h>

#include <set>

#include "activities/phoneme/word_tokens.h"
#include "activities/word_recognition/position_data.h"
#include "activities/word_recognition/word_data_manager.h"
#include "base/text.h"
#include "engine/app.h"
#include "engine/placed.h"
#include "platform/simulated_machine.h"

namespace lyrabee {
namespace {

using ListenAndChoose::PositionData;

TEST(WordTokens, SplitCentreAndFlyingOrder) {
  struct Case {
    const char* highlight;
    const char* tokens;
    int anchor;
    std::vector<int> flying;
  };
  // Text between two dollar signs is a highlighted token; other letters stand alone, "é" included.
  // An unclosed tail is dropped, as the last "t" of "$c$a$t" is, and without any highlight the
  // whole word becomes the token. Where letters lie between the last two highlights, the anchor is
  // among them and flies first, while its neighbours stay: "c $a$ k $e$" has anchor 2 and flies 2,
  // then 0.
  const std::vector<Case> cases{
      {"c$a$t", "c $a$ t", 1, {0, 2}},
      {"fi$sh$", "f i $sh$", 2, {0, 1}},
      {"c$a$k$e$", "c $a$ k $e$", 2, {2, 0}},
      {"t$a$st$e$s", "t $a$ s t $e$ s", 3, {3, 0, 1, 5}},
      {"$a$b$a$b$a$", "$a$ b $a$ b $a$", 3, {3, 0, 1}},
      {"$c$afé", "$c$ a f é", 0, {1, 2, 3}},
      {"b$e$$e$", "b $e$ $e$", 1, {0, 2}},
      {"$c$a$t", "$c$ a", 0, {1}},
      {"$a$", "$a$", 0, {}},
      {"word", "$word$", 0, {}},
      {"", "$word$", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highlight);
    const auto split = PhonemeIntro::fn_highlightSplit({.Word = "word", .Highlight = c.highlight});
    EXPECT_EQ(text::Join(split.tokens, " "), c.tokens);
    EXPECT_EQ(split.Anchor(), c.anchor);
    EXPECT_EQ(split.FlyingOrder(), c.flying);
  }
}

class WordRules : public testing::Test {
 protected:
  // Must be declared before `app`, which is built on it and has to be destroyed first.
  platform::SimulatedMachine machine;
  App app{machine};
};

TEST_F(WordRules, EveryWordIsAskedBeforeAnyIsAskedAgainAmongDifferentChoices) {
  for (const int word_count : {1, 2, 4, 6}) {
    SCOPED_TRACE(word_count);
    Container::LessonData lesson;
    for (int i = 0; i < word_count; ++i) lesson.WordList.push_back({.Index = i});
    // Three choices are wanted, but a lesson of one or two words can offer only that many
    // different ones.
    const std::size_t choice_count = std::min(word_count, 3);

    ListenAndChoose::WordDataManager questions(3);
    std::set<int> places;
    for (int round = 0; round < 10; ++round) {
      // A fresh set for each round: a word asked twice in a round would leave it short of
      // `word_count`.
      std::set<int> asked;
      for (int question = 0; question < word_count; ++question) {
        questions.InitWord(lesson);
        asked.insert(questions.TrueWord().Index);
        places.insert(questions.TrueWordNumber());
        std::set<int> choices;
        for (int i = 0; i < questions.WordCount(); ++i) choices.insert(questions.GetWord(i).Index);
        EXPECT_EQ(choices.size(), choice_count);
      }
      EXPECT_EQ(asked.size(), word_count);
    }
    // Over all rounds the right answer has stood in every place.
    EXPECT_EQ(places.size(), choice_count);
  }
}

TEST_F(WordRules, PositionSetsArePickedOnlyWhileTheyLive) {
  Node& set = App::Root().Add<PositionData>("Set", {.positions = {Vec2{1, 0}, Vec2{2, 0}, Vec2{3, 0}}});
  PositionData::PickSet();
  // An index past the end of the set gives a zero position.
  EXPECT_EQ(PositionData::PositionOf(3), Vec2{});
  std::set<float> others;
  for (int i = 0; i < 20; ++i) {
    // Position 1, at x = 2, is the one to avoid, so only 1 and 3 may turn up.
    PositionData::PickFalsePosition(1);
    others.insert(PositionData::FalsePosition().x);
  }
  EXPECT_THAT(others, testing::ElementsAre(1, 3));

  set.Destroy();
  app.Step();
  // With the set destroyed and a step run, there is nothing to pick, so even index 0 gives zero.
  PositionData::PickSet();
  EXPECT_EQ(PositionData::PositionOf(0), Vec2{});
}

}  // namespace
}  // namespace lyrabee
