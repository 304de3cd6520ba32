/*
 * Pins down, in tables of inputs and results, how a spoken try is judged and where stars and
 * grades change.
 */
#include <gtest/gtest.h>

#include "activities/story_book/recorder.h"
#include "activities/story_book/result.h"

namespace lyrabee::StoryBook {
namespace {

TEST(StoryScoring, ATryEarnsAPointASecondChanceOrNothing) {
  constexpr std::optional<float> kNoAnswer;
  // The heard value is cut to whole percent, not rounded: 0.499 scores 49, and 0.009 counts as 0
  // and asks for another try. On a second try, 0.0 still earns 50 for two words but nothing for
  // three.
  const struct {
    std::optional<float> heard;
    int words;
    bool second;
    Verdict verdict;
  } cases[] = {
      {0.499F, 3, false, {.score = 49, .earns_point = true}},
      {0.1F, 2, false, {.score = 10, .earns_point = true}},
      {0.009F, 2, false, {.try_again = true}},
      {kNoAnswer, 2, false, {.try_again = true}},
      {0.1F, 3, true, {.score = 10, .earns_point = true}},
      {0.0F, 3, true, {}},
      {kNoAnswer, 3, true, {}},
      {0.0F, 2, true, {.score = 50, .earns_point = true}},
      {0.75F, 1, true, {.score = 75, .earns_point = true}},
      {kNoAnswer, 2, true, {.score = 50}},
  };
  for (int row = 0; const auto& [heard, words, second, verdict] : cases) {
    EXPECT_EQ(JudgeTry(heard, words, second), verdict) << "row " << row++;
  }
}

TEST(StoryScoring, StarsAndGradesChangeAtTheirBounds) {
  for (const auto& [score, stars] : {std::pair{-5, 1}, {0, 1}, {1, 2}, {49, 2}, {50, 3}}) {
    EXPECT_EQ(StarsFor(score), stars) << score;
  }
  // A bound belongs to the lower grade: 50.0 is still "B". For stars it is the other way round, as
  // 50 already gives three.
  for (const auto& [average, grade] :
       {std::pair{25.0F, "C"}, {25.5F, "B"}, {50.0F, "B"}, {50.5F, "A"}, {75.0F, "A"}, {75.5F, "A+"}}) {
    EXPECT_STREQ(GradeFor(average), grade) << average;
  }
}

}  // namespace
}  // namespace lyrabee::StoryBook
