/*
 * Checks the order in which a QuestionLoop asks its levels and the choices that WordStageData
 * draws for them. The loop tests script right and wrong answers and compare the string of levels
 * asked, calling Select, IsLastQuestion, Judge and Advance in that order for each answer. The
 * drawing test repeats its draw, because a single one could pass by luck.
 */
#include <set>

#include "core_support/core_fixture.h"
#include "games/stage_template/question_loop.h"
#include "games/stage_template/stage_data.h"

namespace lyrabee::test {
namespace {

using Kind = QuestionLoop::Kind;

/// Gives the answers ("+" right, "-" wrong) and returns the levels asked, with "!" once the stage is cleared.
std::string Ask(QuestionLoop& loop, std::string_view answers) {
  std::string asked;
  for (const char answer : answers) {
    asked += std::to_string(loop.Select());
    // Has to be read before Judge, which may change the state it depends on.
    const bool last = loop.IsLastQuestion();
    loop.Judge(answer == '+');
    loop.Advance();
    EXPECT_EQ(loop.IsCleared(), last && answer == '+') << asked;
  }
  return loop.IsCleared() ? asked + "!" : asked;
}

TEST(QuestionLoop, AsksEachOnceAndThenTheMissedInTurn) {
  const struct {
    Kind kind;
    int count;
    const char* answers;
    const char* asked;
  } cases[] = {
      {Kind::kWords, 4, "++++", "0123!"},
      {Kind::kWords, 4, "+-+--++", "0123131!"},
      {Kind::kWords, 4, "---+-++-+", "012301200!"},
      {Kind::kWords, 1, "--+", "000!"},
      {Kind::kSentences, 3, "+++", "012!"},
      {Kind::kSentences, 3, "-++-+", "00122!"},
      {Kind::kSentences, 3,
       "--+--"
       "--+-+",
       "00122"
       "00200!"},
  };
  // For words, "+-+--++" misses 1 and 3, then misses 1 again, which puts it behind 3 and gives
  // 0123131. Sentences repeat a missed level at once, as 0 and 2 in "-++-+", and only a second
  // miss puts the level off until the others are through.
  for (const auto& [kind, count, answers, asked] : cases) {
    QuestionLoop loop(kind);
    loop.Reset(count);
    EXPECT_EQ(Ask(loop, answers), asked) << answers;
  }
}

TEST(QuestionLoop, ARetryForgetsTheMissedButNotAPendingSecondTry) {
  QuestionLoop loop(Kind::kSentences);
  loop.Reset(3);
  Ask(loop, "---");
  loop.Reset(3);
  // The misses before the reset were 0, 0 and 1, so a second try was pending. It still is: the
  // first miss of level 0 counts as the second one, and 1 and 2 come before 0 returns.
  EXPECT_EQ(Ask(loop, "-+++"), "0120!");
}

Container::LessonData LessonOf(const std::vector<std::string>& words) {
  Container::LessonData lesson;
  for (const std::string& word : words) lesson.WordList.push_back({.Word = word});
  return lesson;
}

using StageData = CoreFixture;

TEST_F(StageData, NoWordStandsBesideItselfThoughTwoLessonsHaveIt) {
  const auto before = LessonOf({"cat", "hat", "cat", "bus"});
  WordStageData data;
  std::set<std::string> seen;
  for (int run = 0; run < 20; ++run) {
    ASSERT_TRUE(data.Draw(LessonOf({"cat", "hat", "map"}), &before));
    ASSERT_EQ(data.QuestionCount(), 3);
    std::set<std::string> asked;
    for (int level = 0; level < 3; ++level) {
      const auto choices = data.DrawChoices(level, level);
      EXPECT_EQ(choices[level].Word, data.Question(level).Word);
      // A set of three shows that no word is repeated, though both lessons have cat and hat.
      EXPECT_EQ((std::set{choices[0].Word, choices[1].Word, choices[2].Word}).size(), 3);
      asked.insert(data.Question(level).Word);
      for (const auto& choice : choices) seen.insert(choice.Word);
    }
    EXPECT_THAT(asked, testing::ElementsAre("cat", "hat", "map"));
  }
  // Only the earlier lesson has this word, so wrong choices come from there too.
  EXPECT_TRUE(seen.contains("bus"));
  // Three entries, but only two different words.
  EXPECT_FALSE(data.Draw(LessonOf({"cat", "hat", "cat"}), nullptr));
}

}  // namespace
}  // namespace lyrabee::test
