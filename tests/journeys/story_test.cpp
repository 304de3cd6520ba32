/*
 * Plays the story film, the read-aloud book, the shelf and the folio in which a recorded book is
 * read again. OpenLesson makes a lesson current, and after it a test may shorten or alter the live
 * script through Story() before the activity reads it. Readings leave page pictures and recordings
 * in the book's folder, which the shelf and the folio then use; ShelveBook writes such a book
 * directly where the reading itself is not under test. Requests, sounds and files serve as
 * evidence, and the first two are drained between steps.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/account/account_manager.h"
#include "core/account/lesson_manager.h"
#include "core/account/save_manager.h"
#include "core/content/data_manager.h"
#include "journeys/journey.h"
#include "platform/simulated_machine.h"
#include "support/full_disk.h"

namespace lyrabee::test {
namespace {

using namespace driver;
using Container::SaveManager;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

constexpr int kVideo = 3;
constexpr int kBook = 5;
// In step 1 the first lesson's story is narrated, and the second's is a dialog of Ben (four lines) and Meg
// (three). Both have seven lines on four pages.
constexpr int kNarration = 1;
// The lesson's number in step 1, used in folder paths as well as for opening it.
constexpr int kDialog = 2;
// Comes on top of the points for lines: a narration of seven good lines gives 7 + 3 = 10.
constexpr int kFinishPoints = 3;

// This is the current lesson's own data and no copy, so changes reach the activity. Call it after
// OpenLesson, or it refers to another lesson or to none.
Container::StoryData& Story() { return *Container::DataManager::Instance().GetCurLessonData()->StoryInfo; }

// Reads the latest report, so at least one must have been sent.
int PointsReported(const Journey& app) { return app.BodiesSentTo("/study/end").back()["lpoint"].AsInt(); }

std::string TextOf(const Journey& app, const Target& label) { return app.Find(label).text.value_or(""); }

// The path ends with a separator, which is why callers append "record" or "page" directly.
std::string BookFolder() { return SaveManager::Instance().GetStorybookPath_by_Player(1, kDialog); }

Names FileNames(const std::string& folder) {
  Names names = files::ListFiles(folder);
  for (std::string& name : names) name = files::Name(name);
  return names;
}

/// The lines heard since the last call: "line:..." in the story's voice, "a_..." in the child's.
Names LinesHeard(Journey& app) {
  Names names;
  for (const auto& sound : app.TakeSounds()) {
    if (sound.name.starts_with("line:") || sound.name.starts_with("a_")) names.push_back(sound.name);
  }
  return names;
}

// The second tap replaces the first choice, so the reading must go on as Meg.
void StartAsMeg(Journey& app) {
  app.TapWhenReady("Chooser//Character1");
  app.Tap("Chooser//Character2");
  app.TapWhenReady("Chooser/Next");
}

/// Says `voice` after the next count-down, and returns the kind of burst that answers.
std::string Say(Journey& app, const AudioClip& voice, const std::string& scorer_answer = "") {
  // Seeing the count-down first matters: waiting only for its absence would succeed before it had
  // begun.
  app.Until("Recorder//Count");
  app.UntilGone("Recorder//Count");
  // An empty clip feeds nothing, which is how a test keeps silent.
  if (voice) app.Machine().MicrophoneTwin().Feed(voice);
  if (!scorer_answer.empty())
    app.Machine().answers.Queue(platform::QueuedAnswers::Kind::kScore, scorer_answer);
  // The burst is the node below Feedback, and its name, such as "Happy", is the result.
  return app.Until("Recorder/Feedback/*").Name();
}

void ConfirmHome(Journey& app) {
  app.Key(platform::Key::kBack);
  app.TapWhenReady("ChoicePopup//OK");
}

/// Saves a small book with two of Meg's lines recorded, and one of Ben's left from an earlier reading.
void ShelveBook(Journey& app) {
  OpenLesson(app, 1, kDialog, kBook);
  const auto voice = AudioClip::FromSamples("voice", std::vector<float>(8000, 0.1F), 1, 16'000);
  SaveManager::Instance().SaveStoryBook(1, kDialog, 1, std::vector(4, platform::Image::Filled(16, 9, kWhite)),
                                        {voice, voice, {}, voice}, {});
  app.Step();
  // Marks the book as new, which the shelf counts and shows.
  Container::AccountManager::Instance().SetNotyStoryBook(1, kDialog);
}

void GoToShelf(Journey& app) {
  EnterAsGuest(app);
  app.TapWhenReady("MainMap//Stories");
  app.UntilReady("Shelf//Book2");
}

TEST(Stories, VideoAndBookEarnTheirPointsInEveryStep) {
  // A point for each line that the child reads: all of a narration, the first role's in a dialog.
  for (const auto& [step, lines] : {std::pair{1, 7}, {2, 4}, {3, 7}}) {
    SCOPED_TRACE(step);
    Journey app;
    OpenLesson(app, step, 1, kVideo);
    EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
    EXPECT_EQ(PointsReported(app), 1);
    OpenLesson(app, step, 1, kBook);
    EXPECT_EQ(Play(app, Aim::kRight), Result::kSuccess);
    // The sums are 7 + 3, 4 + 3 and 7 + 3 for the three steps.
    EXPECT_EQ(PointsReported(app), lines + kFinishPoints);
    Retry(app);
    app.UntilReady("Shelf//Book1");
    EXPECT_TRUE(app.Shows("Book1//New"));
  }
}

TEST(StoryVideo, ShowsCaptionsPausesAndSeeks) {
  Journey app;
  OpenLesson(app, 1, kDialog, kVideo);
  app.Until(Target::Text(Story().ScriptList[1].Talk));
  EXPECT_FALSE(app.Shows("Controls/Time")) << "the bar has faded";
  // A tap on the film brings the faded bar back, without which Pause could not be tapped.
  app.Tap(Vec2{960, 400});
  app.Tap("Controls/Pause");
  const std::string time = TextOf(app, "Controls/Time");
  app.Wait(5);
  EXPECT_EQ(TextOf(app, "Controls/Time"), time);
  app.Tap("Controls/CaptionsOff");
  EXPECT_FALSE(app.Shows("Caption/Line"));
  app.Tap("Controls/CaptionsOn");

  const Rect bar = app.Find("Controls/Seek").rect;
  // Seeking works while paused: four fifths along, the last caption is due within three seconds of
  // playing.
  app.Tap(Vec2{bar.x + bar.width * 0.8, bar.Centre().y});
  app.Tap("Controls/Play");
  app.Until(Target::Text(Story().ScriptList.back().Talk), 3);
  app.Tap(Vec2{960, 400});
  // The drag ends near the screen's right edge, which takes the film to its end.
  app.Drag(bar.Centre(), Vec2{1900, bar.Centre().y});
  app.Until("Result//SuccessFace", 2);
  app.Wait(3);
  // The three seconds before this give a second report time to turn up; the end may be reported
  // only once.
  EXPECT_EQ(app.BodiesSentTo("/study/end").size(), 1U);
  EXPECT_EQ(PointsReported(app), 1);
}

TEST(StoryBook, ScoresEachLineOfARoleAndGivesSilenceASecondTry) {
  Journey app;
  OpenLesson(app, 1, kDialog, kBook);
  Story().ScriptList[0].CharacterIndex = -1;
  Story().ScriptList[2].acSound = {};
  app.TapWhenReady("Intro/Next");
  EXPECT_FALSE(app.Shows("Chooser/Next"));
  StartAsMeg(app);
  app.Until(Target::Text("Where is my ball?"));
  EXPECT_FALSE(app.Shows("Speaker/Frame")) << "a speaker who is not listed";

  const auto& lines = Story().ScriptList;
  EXPECT_EQ(Say(app, {}), "Sad");
  EXPECT_EQ(Say(app, lines[1].acSound), "Happy");
  EXPECT_THAT(TextOf(app, "Feedback//Words"), testing::EndsWith("! +1"));
  EXPECT_EQ(Say(app, lines[3].acSound, "0.2"), "Joy");
  EXPECT_EQ(Say(app, lines[5].acSound, "fail"), "Sad");
  const double asked = app.Time();
  EXPECT_EQ(Say(app, lines[5].acSound, "no number"), "Sad");
  EXPECT_GT(app.Time() - asked, 4.5 + 7 + lines[5].acSound.Length()) << "it waits for an answer";

  app.Until("Folio/Cover");
  EXPECT_THAT(FileNames(BookFolder() + "record"), ElementsAre("a_1_1.wav", "a_1_3.wav", "a_1_5.wav"));
  EXPECT_EQ(FileNames(BookFolder() + "page").size(), 4U);
  app.UntilReady("Grades/Next");
  std::vector<std::size_t> stars(3);
  for (const VisibleNode& star : Target::Picture("activities/story_book/star-earned").FindAll()) {
    // The digit after "Item" picks the counter, so "Item2" adds to stars[1]. An item above 3 makes
    // at() throw.
    ++stars.at(star.path[star.path.find("Item") + 4] - '1');
  }
  EXPECT_THAT(stars, ElementsAre(3, 2, 1));
  EXPECT_EQ(TextOf(app, "Grade"), "B");

  app.Tap("Item1/Listen");
  // The button of the line being played is locked until another line is chosen.
  EXPECT_FALSE(app.Find("Item1/Listen").pressable);
  app.Tap("Item2/Listen");
  EXPECT_TRUE(app.Find("Item1/Listen").pressable);

  // A second reading, as Ben, adds its points to those of the first.
  app.Tap("Grades/Retry");
  app.Tap("Chooser//Character1");
  Story().ScriptList[2].CharacterIndex = 1;
  Play(app, Aim::kRight);
  EXPECT_EQ(PointsReported(app), 2 + 2 + kFinishPoints);
}

TEST(StoryBook, CanBeFinishedWithoutAMicrophone) {
  Journey app;
  OpenLesson(app, 1, kNarration, kBook);
  Story().ScriptList.resize(2);
  app.Machine().MicrophoneTwin().Unplug();
  EXPECT_EQ(Play(app, Aim::kWrong), Result::kSuccess);
  EXPECT_EQ(PointsReported(app), kFinishPoints);
  // A narration has no role, so its files carry -1. They are written even without a microphone,
  // while no line earns a point.
  EXPECT_THAT(FileNames(SaveManager::Instance().GetStorybookPath_by_Player(1, kNarration) + "record"),
              ElementsAre("a_-1_0.wav", "a_-1_1.wav"));
}

TEST(StoryBook, AnEarlierBookSurvivesARefusalAndAFailedSave) {
  Journey app;
  ShelveBook(app);
  const Names recordings = FileNames(BookFolder() + "record");
  app.TapWhenReady("Intro/Next");
  // Reading again would replace the shelved book, so the app asks first, and Cancel goes back to
  // the map.
  app.TapWhenReady("ChoicePopup//Cancel");
  app.Until("ActMap");

  OpenLesson(app, 1, kDialog, kBook);
  // The one line left is Ben's, so Meg's reading reaches the cover without recording.
  Story().ScriptList.resize(1);
  app.TapWhenReady("Intro/Next");
  app.TapWhenReady("ChoicePopup//OK");
  StartAsMeg(app);
  {
    // The disk is full only within this block, which has to last until the cover appears, so that
    // the save meets it.
    const FullDisk full(1000);
    app.Until("Folio/Cover");
  }
  EXPECT_EQ(FileNames(BookFolder() + "record"), recordings);
  app.Until("Grades");
  EXPECT_EQ(TextOf(app, "Grade"), "C") << "Meg had no line";
}

TEST(Stories, HomeLeavesCleanlyAtAnyMoment) {
  Journey app;
  // Two lines are enough, one of Ben's and one of Meg's. The popup comes up only if an earlier
  // case has already left a book, hence the check.
  const auto read = [&] {
    Story().ScriptList.resize(2);
    app.TapWhenReady("Intro/Next");
    if (app.Shows("ChoicePopup")) app.TapWhenReady("ChoicePopup//OK");
    StartAsMeg(app);
  };
  const auto record = [&] {
    read();
    app.Until("Recorder//Count");
    app.UntilGone("Recorder//Count");
    app.Machine().MicrophoneTwin().Feed(Story().ScriptList[1].acSound);
  };
  // The target is captured by value because the parameter is gone by the time the returned
  // function runs.
  const auto until = [&](const char* target) { return [&, target] { record(), app.Until(target); }; };
  const struct {
    const char* moment;
    int activity;
    std::function<void()> reach;
  } cases[] = {
      {"in the film", kVideo, [&] { app.Wait(4); }},
      {"as the film ends", kVideo,
       [&] { app.Until(Target::Text(Story().ScriptList.back().Talk)), app.Wait(2); }},
      {"while recording", kBook, record},
      {"while the score is awaited", kBook,
       [&] {
         // Queued before the recording starts, so that it is the answer this line gets; three
         // seconds later the book is still waiting for a usable score.
         app.Machine().answers.Queue(platform::QueuedAnswers::Kind::kScore, "no number");
         record();
         app.Wait(3);
       }},
      {"at the praise", kBook, until("Recorder/Feedback")},
      {"at the cover", kBook, until("Folio/Cover")},
      {"while a line is played back", kBook, [&] { record(), app.TapWhenReady("Item1/Listen"); }},
  };
  for (const auto& [moment, activity, reach] : cases) {
    SCOPED_TRACE(moment);
    OpenLesson(app, 1, kDialog, activity);
    reach();
    ConfirmHome(app);
    app.UntilScene("EmptyScene");
    // Drops what was sent up to the moment of leaving, so the check below sees only requests made
    // afterwards.
    app.TakeRequests();
    app.Until("ActMap");
    // Sounds are dropped later, on the map. The eight seconds that follow give a forgotten timer
    // or playback time to show itself.
    app.TakeSounds();
    app.Wait(8);
    for (const auto& request : app.TakeRequests())
      EXPECT_FALSE(request.path.starts_with("/study/")) << request.path;
    EXPECT_THAT(LinesHeard(app), IsEmpty());
    EXPECT_FALSE(app.Shows("Result//SuccessFace"));
  }

  // The answer to an activity's last request may arrive as late as this.
  Container::LessonManager::Instance().ActivityComplete();
  // By now the activity is gone, so its completion must not bring up a result over the map.
  app.Wait(2);
  EXPECT_FALSE(app.Shows("Result//SuccessFace"));
}

TEST(StoryShelf, OpensOnlyRecordedBooksAndCountsTheNewOnes) {
  Journey app;
  ShelveBook(app);
  GoToShelf(app);
  EXPECT_EQ(TextOf(app, "Shelf/Step1/New/Count"), "1");
  EXPECT_FALSE(app.Shows("Shelf/Step2/New"));
  // Book1 has no recording and stays locked.
  EXPECT_FALSE(app.Find("Book1").pressable);
  EXPECT_EQ(TextOf(app, "Row2/Book10//Lesson"), "10");
  // Step 3 ends at book 33 and step 1 at 26. Three drags reach the end of either, and one number
  // more must not exist.
  for (const auto& [tab, last] : {std::pair{"Shelf/Step3", 33}, {"Shelf/Step1", 26}}) {
    app.Tap(tab);
    EXPECT_TRUE(app.Shows("Book1"));
    for (int i = 0; i < 3; ++i) app.Drag(Vec2{1700, 600}, Vec2{200, 600});
    app.Wait(2);
    EXPECT_TRUE(app.Shows("Book" + std::to_string(last)));
    EXPECT_FALSE(app.Shows("Book" + std::to_string(last + 1)));
  }

  // A book that has lost its pages leads straight back, no longer new.
  files::Remove(BookFolder() + "page");
  GoToShelf(app);
  app.Tap("Book2");
  // The folio does open, finds no pages and returns by itself; the visit alone clears the mark.
  app.UntilScene("90_StoryFolio");
  app.UntilReady("Shelf//Book2");
  EXPECT_FALSE(app.Shows("Shelf//New"));
  app.TapWhenReady("Common/Back");
  app.Until("MainMap");
}

TEST(StoryFolio, ReadsInTheChildsVoiceAndHandsOverToAFinger) {
  Journey app;
  ShelveBook(app);
  GoToShelf(app);
  app.Tap("Book2");
  app.TapWhenReady("Guide/Close");
  app.Until("Replay");
  EXPECT_THAT(LinesHeard(app), ElementsAre("line:Where is my ball?", "a_1_1", "line:No, that is a book.",
                                           "a_1_3", "line:No, it is not.", "line:Look! Your bear is on it!",
                                           "line:Come and play ball, Bear!"));
  EXPECT_EQ(TextOf(app, "PageNumber/Count"), "/ 4");

  app.Tap("Replay");
  app.Until("PageNumber");
  EXPECT_FALSE(app.Shows("Guide"));
  app.Drag(Vec2{1650, 920}, Vec2{500, 800});
  app.Until("Hand");
  app.Wait(2);
  EXPECT_EQ(TextOf(app, "PageNumber/Current"), "2");
  app.Tap("Controls/Previous");
  app.Tap("Controls/Next");  // Too early: the page is still in the air.
  app.Wait(1);
  // From page 2, Previous leads to page 1. Had the early Next counted, this would read 2 again.
  EXPECT_EQ(TextOf(app, "PageNumber/Current"), "1");
  EXPECT_EQ(app.Find("Book/LeftPage").picture, "page:1");
}

TEST(StoryFolio, KeepsSavedStickersAfterARestartAndNoOthers) {
  Journey app;
  ShelveBook(app);
  GoToShelf(app);
  app.Tap("Book2");
  app.TapWhenReady("Guide/Close");
  const std::string file = BookFolder() + "page/p_0.png";
  // The page's bytes before any sticker, for comparison after the save that fails.
  const auto plain = files::Read(file);
  const auto stick = [&](const char* word, Vec2 to) {
    app.UntilReady(word);
    app.Drag(word, to);
  };

  app.TapWhenReady("Open/Edit");
  EXPECT_FALSE(app.Shows("Word6"));
  stick("Word1", {700, 300});
  // Back leaves the editor without saving, so Word1's sticker must be gone when it opens again.
  app.Key(platform::Key::kBack);
  app.TapWhenReady("Open/Edit");
  EXPECT_FALSE(app.Shows("Stickers/Sticker"));

  stick("Word4", {1900, 10});
  // Dropped near the screen's corner, the sticker is pulled back until its whole 200 by 200 lies
  // on the page, with its right edge at 1480 + 200 = 1680.
  EXPECT_EQ(app.Find("Stickers/Sticker").rect, (Rect{1480, 135, 200, 200}));
  app.Drag("Stickers/Sticker", Vec2{1300, 400});
  // Dragging a placed sticker moves it and makes no second one.
  EXPECT_EQ(Target("Stickers/Sticker").FindAll().size(), 1U);
  {
    const FullDisk full(1000);
    app.Tap("Layer/Save");
    app.TapWhenReady("ErrorPopup//OK");
  }
  // A failed save must leave the old page whole, byte for byte.
  EXPECT_EQ(files::Read(file), plain);
  app.TapWhenReady("Layer/Save");
  app.Until("Open/Edit");

  app.Restart();
  GoToShelf(app);
  app.Tap("Book2");
  app.Until("PageNumber");
  const platform::Image screen = app.Screenshot();
  // The pages are plain white, so any other colour at (1300, 400) is the saved sticker, and white
  // at (700, 300) shows that the abandoned one was not kept.
  EXPECT_NE(screen.PixelAt(1300, 400), kWhite);
  EXPECT_EQ(screen.PixelAt(700, 300), kWhite);
  EXPECT_EQ(TextOf(app, "PageNumber/Count"), "/ 4");
}

}  // namespace
}  // namespace lyrabee::test
