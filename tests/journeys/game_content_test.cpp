/*
 * Plays each game on lesson content that is cut down on the device: few words, unusable sentences,
 * no clips, or nothing left to ask. LessonOnDevice changes the content first, and then a stage is
 * opened on it. A stage with something to ask must run to its end, and one without must show an
 * error and lead back to the map.
 */
#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "driver/play.h"
#include "journeys/game_journey.h"
#include "journeys/lesson_on_device.h"

namespace lyrabee::test {
namespace {

using driver::Aim;
using driver::Result;
using GLOBAL::GAME_STAGE_COUNT;

LYRABEE_FOR_EACH_GAME(GameContent);

constexpr const char* kTooLong = "one/two/three/four/five/six/seven";

// Starts the activity directly, because GameJourney::Open would wait for a stage to be reported as
// started, and here the error popup comes instead.
void ExpectErrorThenMap(GameJourney& app, int stage) {
  Container::AccountManager::Instance().SaveGameStage(app.game.step, app.game.lesson, stage);
  Container::LessonManager::Instance().StartLesson(app.game.step, app.game.lesson, ActivityIndex::Game);
  app.TapWhenReady("ErrorPopup//OK");
  app.Until("ActMap");
}

TEST_P(GameContent, AThinLessonIsPlayedWithWhatItHas) {
  const LessonOnDevice lesson(app);
  lesson.KeepWords(3);
  // Only the second can be played. It has an empty tile, and two that are the same.
  lesson.SetSentences({kTooLong, "the/cat//and/the/dog", "too/short"});
  for (int stage = 1; stage <= GAME_STAGE_COUNT; ++stage) {
    SCOPED_TRACE(stage);
    app.OpenAt(stage);
    EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
    EXPECT_GT(app.SentPoints(), 0);
    // Fewer questions may earn fewer points, so the full score is only the upper limit.
    EXPECT_LE(app.SentPoints(), app.game.points[stage - 1]);
  }
}

TEST_P(GameContent, WithoutItsClipsEveryStageStillEnds) {
  const LessonOnDevice lesson(app);
  lesson.Remove("word/sound");
  lesson.Remove(GLOBAL::DATA_PATH_SENTENCE_SOUND);
  for (int stage = 1; stage <= GAME_STAGE_COUNT; ++stage) {
    app.OpenAt(stage);
    // The result is left open, as the child plays by ear and has no clips to go by. What counts is
    // that one end is reported for each stage.
    Play(app, Aim::kRight);
    EXPECT_EQ(app.BodiesSentTo("/study/end").size(), stage);
  }
}

TEST_P(GameContent, WithoutAQuestionToAskItSaysSoAndGoesHome) {
  const LessonOnDevice lesson(app);
  lesson.SetSentences({kTooLong});
  // The sentence stage goes first, while the words are still whole. Then one word fewer than the
  // game needs stops stage 1 as well.
  ExpectErrorThenMap(app, 3);
  lesson.KeepWords(app.game.fewest_words - 1);
  ExpectErrorThenMap(app, 1);
}

}  // namespace
}  // namespace lyrabee::test
