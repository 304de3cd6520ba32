/*
 * Plays the two word activities, the phoneme introduction and word recognition, as a child would,
 * and then works the scene that scores recordings. The fixture opens a lesson, may edit its data
 * in place, and reloads the scene so that it is built from the edited lesson. The log of sounds is
 * the main evidence: Heard filters it, SecondsUntil times the next entry, and Choice learns from
 * it which word is being asked. Sounds are counted from the moment of the call, so the order of
 * taps and waits in a test matters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "activities/phoneme/phoneme_scene.h"
#include "activities/word_recognition/bg.h"
#include "base/text.h"
#include "core/account/lesson_manager.h"
#include "core/content/data_manager.h"
#include "driver/players/game_moves.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "journeys/way_home.h"
#include "platform/simulated_machine.h"

namespace lyrabee::test {
namespace {

using Container::LessonData;
using driver::Aim;
using driver::Result;
using driver::Target;
using driver::VisibleNode;

constexpr int kPhoneme = 1;
constexpr int kRecognition = 2;
constexpr const char* kBoard = "TextArea/Board";
/// A wait ends on a frame, and a sequence has several.
constexpr double kSlack = 0.12;

class Words : public testing::Test {
 protected:
  /// Opens an activity on a lesson that `change` has been at.
  void Open(int step, int position, const std::function<void(LessonData&)>& change = {}) {
    // The scene is already built from the unchanged lesson when this returns, which is why a
    // change needs the reload below.
    OpenLesson(app, step, 3, position);
    if (!change) return;
    change(Lesson());
    Reload();
  }

  // Loads the scene that is showing once more, and takes one step so that callers look at the new
  // one.
  void Reload() {
    Scenes::Load(app.Scene());
    app.Step();
  }

  // A reference into the data manager's current lesson, so edits reach the lesson that a reloaded
  // scene reads.
  static LessonData& Lesson() { return *Container::DataManager::Instance().GetCurLessonData(); }

  /// Through the carousel, up to the first question.
  void OpenGame(int step, int variant = 0) {
    // The variant is drawn anew on each load, so the scene is reloaded until the draw matches. A
    // number that is never drawn would keep the loop going for ever.
    Open(step, kRecognition, [](LessonData& lesson) { lesson.WordList.resize(3); });
    while (Scenes::ActiveRoot().GetInChildren<ListenAndChoose::BG>()->randNum != variant) Reload();
    app.UntilGone("Carousel");
  }

  /// Of the clips whose names begin so.
  std::vector<driver::Sound> Heard(std::string_view prefix) {
    // A copy, so filtering leaves the app's log whole. The log also holds sounds of earlier
    // activities in the same test.
    std::vector<driver::Sound> sounds = app.Sounds();
    std::erase_if(sounds, [prefix](const auto& sound) { return !sound.name.starts_with(prefix); });
    return sounds;
  }

  // The count is taken once, when the lambda is made, so a sound that has already begun does not
  // end the wait. The result is in the app's time.
  double SecondsUntil(std::string_view prefix) {
    const double start = app.Time();
    app.Until([&, before = Heard(prefix).size()] { return Heard(prefix).size() > before; }, "a sound");
    return app.Time() - start;
  }

  /// Waits until the child may choose, and finds the right choice or a wrong one.
  VisibleNode Choice(Aim aim) {
    // The last spoken word is the question: "word:cat" asks for "cat". A choice matches by its
    // picture or by its text, and comparing that with the aim turns the search round for a wrong
    // one. The result is dereferenced unchecked, so a fitting choice must be within reach; a
    // lesson of one word has no wrong one.
    app.UntilReady("Choice1");
    const std::string word = Heard("word:").back().name.substr(std::string_view("word:").size());
    const auto choices = driver::Reachable("Choice*");
    return *std::ranges::find_if(choices, [&](const VisibleNode& choice) {
      return (driver::WordPictured(choice) == word || driver::Read(choice.path) == word) ==
             (aim == Aim::kRight);
    });
  }

  void Tap(const VisibleNode& node, int times) {
    for (int i = 0; i < times; ++i) app.Tap(node);
  }

  /// The letters of the word that show, from left to right.
  static std::string ShownLetters() {
    // Sorted by position, so the text does not depend on the order in which the nodes are found. A
    // label without text adds nothing.
    std::vector<VisibleNode> labels = Target("label_table/*").FindAll();
    std::ranges::sort(labels, {}, [](const VisibleNode& label) { return label.rect.x; });
    std::string letters;
    for (const VisibleNode& label : labels) letters += label.text.value_or("");
    return letters;
  }

  // From the latest report. There must be one, so tests that expect none look at the list itself.
  int ReportedPoints() { return app.BodiesSentTo("/study/end").back()["lpoint"].AsInt(); }
  // The running score, which can be read before anything is reported.
  static int Score() { return Container::LessonManager::Instance().CurScore; }

  Journey app;
};

class WordsInStep : public Words, public testing::WithParamInterface<int> {
 protected:
  const int step = GetParam();
  const int questions = step == 1 ? 4 : 5;
};
INSTANTIATE_TEST_SUITE_P(Steps, WordsInStep, testing::Values(1, 2, 3));

// A point for each word in the first activity and for each question in the second. Step 1 names
// the letters, while the later steps play phonics instead.
TEST_P(WordsInStep, BothActivitiesAreWonByPointerAlone) {
  Open(step, kPhoneme);
  const std::size_t words = Lesson().WordList.size();
  EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  EXPECT_EQ(ReportedPoints(), words);
  EXPECT_EQ(Heard("alphabet:").size(), step == 1 ? words : 0);
  EXPECT_EQ(Heard("phonics:").size(), step == 1 ? 0 : words);
  EXPECT_EQ(Heard("phoneme2:").size(),
            std::ranges::count(Lesson().WordList, true, &Container::WordData::IsOtherPhoneme));

  // Goes on from the result to the next activity without opening it anew, so the log carries over.
  Next(app);
  app.UntilScene("2_WordRecog");
  const double start = app.Time();
  // The first activity may have said words too, so only those from here on count as introduced.
  const std::size_t said_before = Heard("word:").size();
  app.Until("Game");
  // The carousel gives each word 3.5 s, so three words would take 10.5 s.
  EXPECT_NEAR(app.Time() - start, 3.5 * words, kSlack);
  std::set<std::string> introduced;
  for (std::size_t i = said_before; i < Heard("word:").size(); ++i) introduced.insert(Heard("word:")[i].name);
  EXPECT_EQ(introduced.size(), words);

  EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  EXPECT_EQ(ReportedPoints(), questions);
  EXPECT_EQ(app.BodiesSentTo("/study/end").size(), 2);
}

// Two wrong sounds a question, which makes 8 in step 1 and 10 in the others. Only step 1 has to be
// tried again; the others may go on to the story.
TEST_P(WordsInStep, NoRightAnswerFailsWithoutAReportButLetsTheChildGoOn) {
  Open(step, kRecognition);
  EXPECT_EQ(Play(app, Aim::kWrong), Result::kFail);
  EXPECT_EQ(Heard("wrong").size(), 2 * questions);
  EXPECT_THAT(app.BodiesSentTo("/study/end"), testing::IsEmpty());
  if (step == 1) {
    Retry(app);
    app.Until("Carousel");
  } else {
    Next(app);
    app.UntilScene("3_StoryApp");
  }
}

TEST_P(WordsInStep, ThinLessonsWithoutSoundsOrPicturesStillEnd) {
  // Replaces the lesson's words with bare ones that have neither sound nor picture. The inner
  // lambda copies the list, since it runs after the outer call has returned. "c$a$t" becomes the
  // word "cat", and the indices run from 0.
  const auto only = [](std::vector<std::string> highlights) {
    return [highlights](LessonData& lesson) {
      lesson.PhonemeInfo.Clear();
      lesson.WordList.clear();
      for (const std::string& highlight : highlights) {
        lesson.WordList.push_back({.Index = static_cast<int>(lesson.WordList.size()),
                                   .Word = text::ReplaceAll(highlight, "$", ""),
                                   .Highlight = highlight,
                                   .IsOtherPhoneme = true});
      }
    };
  };
  // With one word there is a single card, yet the full number of questions is asked.
  Open(step, kRecognition, only({"c$a$t"}));
  app.Until("Choice1");
  EXPECT_FALSE(app.Shows("Choice2"));
  EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
  EXPECT_EQ(ReportedPoints(), questions);

  // A word that is all taught letters, one with none and one with two groups side by side, for 3
  // points; then an empty lesson, which still succeeds with 0.
  for (const auto& highlights : {std::vector<std::string>{"$a$", "up", "b$e$$e$"}, {}}) {
    Open(step, kPhoneme, only(highlights));
    EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
    EXPECT_EQ(ReportedPoints(), highlights.size());
  }
}

// Leaves each activity at fourteen moments, some of them just before a win would show.
TEST_P(WordsInStep, HomeLeavesNothingBehindAtAnyMoment) {
  for (const int position : {kPhoneme, kRecognition}) {
    // The seed is set after opening and before the last load, so each round draws the same as the
    // one that was measured. Otherwise its length would say nothing about the others.
    const auto begin = [&] {
      Open(step, position, [](LessonData& lesson) { lesson.WordList.resize(2); });
      Random::Seed(step);
      Reload();
    };
    begin();
    const double start = app.Time();
    Play(app, Aim::kRight);
    const double length = app.Time() - start;

    // Two moments shortly before the end of a perfect round, then twelve from 3 s to 21.7 s, with
    // right and wrong play taking turns.
    std::vector<std::pair<Aim, double>> moments{{Aim::kRight, length - 0.3}, {Aim::kRight, length - 0.8}};
    for (int i = 0; i < 12; ++i) moments.emplace_back(i % 2 == 0 ? Aim::kRight : Aim::kWrong, 3 + 1.7 * i);
    for (const auto& [aim, moment] : moments) {
      SCOPED_TRACE(testing::Message() << "activity " << position << " at " << moment);
      begin();
      PlayFor(app, aim, moment);
      ExpectCleanWayHome(app);
    }
  }
}

// ---- The phoneme introduction ----

TEST_F(Words, OnlyTheTaughtLettersWaitAndTheWholeWordAssembles) {
  struct Case {
    const char* highlight;
    const char* waiting;
    bool underbar;
  };
  // Dollars enclose the taught letters: in "c$a$k$e$" the a and the e wait while c and k stay
  // hidden. The bar is expected where two taught letters stand apart. The last word is long, to
  // try the width of the board.
  const std::vector<Case> cases{{"c$a$k$e$", "ae", true},
                                {"c$a$t", "a", false},
                                {"t$a$st$e$", "ae", true},
                                {"hippopot$a$muses", "a", false}};
  Open(3, kPhoneme, [&](LessonData& lesson) {
    lesson.WordList.resize(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) lesson.WordList[i].Highlight = cases[i].highlight;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highlight);
    // The board cannot be reached until the word is open, so this also waits out the end of the
    // previous word.
    app.Until([&] { return !driver::Reachable(kBoard).empty(); }, "the word to open");
    EXPECT_EQ(ShownLetters(), c.waiting);
    EXPECT_EQ(app.Shows("img_underBar"), c.underbar);
    app.Tap(kBoard);
    app.Until("img_centerCircle");
    EXPECT_EQ(ShownLetters(), text::ReplaceAll(c.highlight, "$", ""));
    EXPECT_LT(app.Find("label_table").rect.width, app.Find(kBoard).rect.width);
    // Assembling the word has not earned a point by this time.
    EXPECT_EQ(Score(), 0);
  }
}

TEST_F(Words, TheHintComesOnlyWhileATapIsAwaitedAndASecondTapDoesNothing) {
  // Twice the usual speed, which halves the scene's own times. It must be defined before Open,
  // which loads it.
  Scenes::Define("1_PhonemeIntro", [](Node& scene) { PhonemeIntro::BuildSceneAtSpeed(scene, 2); });
  Open(1, kPhoneme, [](LessonData& lesson) { lesson.WordList[0].IsOtherPhoneme = true; });
  app.Tap(kBoard);  // During the parade, which at this speed takes 3.5 s.
  // The early tap is not taken, so the hint still comes 3 s after the parade, about 6.5 s from
  // here.
  EXPECT_NEAR(SecondsUntil("hint"), 3.5 + 3, 0.3);
  EXPECT_TRUE(app.Shows("TapHint"));

  app.Tap(kBoard);
  EXPECT_NEAR(SecondsUntil("alphabet:"), 1.8 / 2, kSlack);
  // Falls while the word is assembling. Were it taken, the letter and its sound would be heard
  // twice below.
  app.Tap(kBoard);
  SecondsUntil("word:");
  EXPECT_FALSE(app.Shows("TapHint"));
  EXPECT_EQ(Heard("alphabet:").size(), 1);
  EXPECT_EQ(Heard("phoneme:").size(), 1) << "the first sound stands in for a second that is missing";
}

// ---- Word recognition ----

TEST_F(Words, ThePandaGivesASecondTryAndThenShowsTheRightCard) {
  OpenGame(1);
  EXPECT_NEAR(SecondsUntil("word:"), 1, kSlack);
  // A miss shuts the cards until the word has been said again. The second try still earns the full
  // point.
  app.Tap(Choice(Aim::kWrong));
  EXPECT_NEAR(SecondsUntil("wrong"), 1.5, kSlack);
  EXPECT_EQ(app.Find("Runner//Panda").state, "False");
  EXPECT_THAT(driver::Reachable("Choice*"), testing::IsEmpty());
  EXPECT_NEAR(SecondsUntil("word:"), 3.5, kSlack);
  app.Tap(Choice(Aim::kRight));
  EXPECT_NEAR(SecondsUntil("word:"), 5, kSlack);
  EXPECT_EQ(Score(), 1);

  // "Choice2" becomes "Place2". The name is noted before the misses, while this word is still the
  // one being asked.
  const std::string right_place = "Place" + Choice(Aim::kRight).Name().substr(6);
  app.Tap(Choice(Aim::kWrong));
  // Choice waits until the cards are open again, so this tap counts as the second try.
  app.Tap(Choice(Aim::kWrong));
  EXPECT_NEAR(SecondsUntil("word:"), 5, kSlack);
  EXPECT_THAT(app.Find(right_place + "//Aura").picture, testing::HasSubstr("success"));
  EXPECT_FALSE(app.Shows("Rays"));
  // The previous word came with the right card's aura; this one belongs to the next question.
  EXPECT_NEAR(SecondsUntil("word:"), 3, kSlack);

  app.TapWhenReady("Game/Listen");
  EXPECT_THAT(driver::Reachable("Choice*"), testing::IsEmpty());
  // Every remaining answer is wrong, but the one point earned above is enough to succeed.
  EXPECT_EQ(Play(app, Aim::kWrong), Result::kSuccess);
  EXPECT_EQ(ReportedPoints(), 1);
}

TEST_F(Words, TheFifthTapOnOneBoxIsTheAnswer) {
  const auto cracks = [] { return Target("Crack*").FindAll().size(); };
  OpenGame(2, /*variant=*/1);
  const VisibleNode right = Choice(Aim::kRight);
  const VisibleNode wrong = Choice(Aim::kWrong);
  // Two taps on one box and four on the other leave six cracks but no answer, since the boxes
  // count apart.
  Tap(right, 2);
  Tap(wrong, 4);
  EXPECT_EQ(cracks(), 6);
  EXPECT_THAT(Heard("wrong"), testing::IsEmpty());
  app.Tap(wrong);
  EXPECT_EQ(cracks(), 0);
  EXPECT_NEAR(SecondsUntil("word:"), 2, kSlack);
  app.Wait(0.1);
  EXPECT_EQ(app.Find("Clouds/Cloud").state, "AnimClip");

  // With the two from before these would make six, and the box would have opened.
  Tap(Choice(Aim::kRight), 4);  // Its earlier taps no longer count.
  Tap(wrong, 5);
  EXPECT_NEAR(SecondsUntil("word:"), 2, kSlack);
  // After the second miss the right box opens by itself, without the celebration.
  EXPECT_TRUE(app.Shows(right.path + "//Open"));
  EXPECT_FALSE(app.Shows("Bingo"));
  EXPECT_NEAR(SecondsUntil("word:"), 3, kSlack);
  EXPECT_FALSE(app.Shows("Clouds/Cloud") || app.Shows("Open") || cracks() > 0);

  Tap(Choice(Aim::kRight), 5);
  EXPECT_TRUE(app.Shows("Bingo"));
  EXPECT_EQ(Score(), 1);
}

TEST_F(Words, AWrongCharacterTurnsIntoAnImpUntilItHasSpoken) {
  OpenGame(3);
  EXPECT_NEAR(SecondsUntil("word:"), 3, kSlack);
  EXPECT_TRUE(app.Shows("FindMe"));
  const VisibleNode wrong = Choice(Aim::kWrong);
  // Choice has waited for the characters to be ready, and by then the call to find one is over.
  EXPECT_FALSE(app.Shows("FindMe"));
  std::set<std::string> looks;
  for (const VisibleNode& holder : Target("Holder").FindAll()) looks.insert(holder.picture);
  EXPECT_EQ(looks.size(), 3);

  const VisibleNode right = Choice(Aim::kRight);
  // The right character's mood after the first miss and after the second.
  for (const char* mood : {"Idle", "Sad"}) {
    app.Tap(Choice(Aim::kWrong));
    SecondsUntil("not-me");
    // The imp stands in the wrong character's place while it speaks, and the word is repeated 1 s
    // after the character is back.
    EXPECT_TRUE(app.Shows(Target::Text("Not me!")) && !app.Shows(wrong.path));
    app.Until(wrong.path);
    EXPECT_NEAR(SecondsUntil("word:"), 1, kSlack);
    EXPECT_EQ(app.Find(right.path + "//Holder").state, mood);
  }
  EXPECT_NEAR(SecondsUntil("summon"), 3, kSlack);
}

// ---- The scorer's lab ----

TEST_F(Words, TheLabScoresEachRecordingAndEndsOneAfterFourSeconds) {
  const auto score = [this] { return *app.Find("Row1//Score").text; };
  // The answer is queued before recording starts, so it is there when the score is asked for.
  const auto queue = [this](const char* answer) {
    app.Machine().answers.Queue(platform::QueuedAnswers::Kind::kScore, answer);
  };
  Open(1, kPhoneme);
  const AudioClip voice = Lesson().WordList[0].acSound;
  Scenes::Load("95_RecogTest");
  app.UntilReady("Row1/Record");
  // Nothing has been recorded yet, so there is nothing to play.
  EXPECT_FALSE(app.Find("Row1/Play").pressable);

  app.Machine().MicrophoneTwin().Feed(voice);
  queue("0.876");
  app.Tap("Row1/Record");
  app.Wait(2);
  app.Tap("Row1/Stop");
  app.Wait(0.5);
  // The fraction is cut to whole percents: 0.876 gives 87, where rounding would give 88.
  EXPECT_EQ(score(), "87");

  // The first recording's time limit must not end the second.
  app.Machine().MicrophoneTwin().Feed(voice);
  // The first recording began 2.5 s ago, so its 4 s limit falls 1.5 s into this one.
  queue("0.5");
  app.Tap("Row1/Record");
  const double start = app.Time();
  app.UntilGone("Row1/Stop");
  EXPECT_NEAR(app.Time() - start, 4, kSlack);
  app.Wait(0.5);
  EXPECT_EQ(score(), "50");
  app.Tap("Row1/Play");
  EXPECT_FALSE(app.Find("Row1/Record").pressable);
  // Recording stays shut until playback is over, which takes no longer than the voice and a
  // second.
  app.UntilReady("Row1/Record", voice.Length() + 1);

  app.Tap("Plugin");
  app.Machine().MicrophoneTwin().Unplug();
  app.Tap("Row1/Record");
  app.Tap("Row1/Stop");
  Scenes::Load(GLOBAL::SCENE_EMPTY);  // With whatever that asked for still unanswered.
  // Gives late answers time to arrive when the scene that asked is gone.
  app.Wait(1);
}

}  // namespace
}  // namespace lyrabee::test
