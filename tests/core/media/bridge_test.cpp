/*
 * Covers the managers that pass requests to the device and bring answers back: voice scoring and
 * filters, the album, sharing, toasts and permissions. The tests queue answers on the simulated
 * machine, make a request, then step frames and read what the actions noted. Much of the checking
 * is about which request an answer belongs to, so late, repeated, cancelled and replaced requests
 * are all played through.
 */
#include "base/files.h"
#include "core/account/language_manager.h"
#include "core/content/media_readers.h"
#include "core/media/android_manager.h"
#include "core/media/permission_manager.h"
#include "core/media/sav_wav.h"
#include "core/media/voice_recog_manager.h"
#include "core_support/core_fixture.h"
#include "engine/time.h"
#include "engine/widgets/label.h"
#include "support/sample_media.h"

namespace lyrabee::Container {
namespace {

using Kind = platform::QueuedAnswers::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Bridge : public test::CoreFixture {
 protected:
  static VoiceRecogManager& Voice() { return VoiceRecogManager::Instance(); }
  static AndroidManager& Android() { return AndroidManager::Instance(); }

  /// Notes `prefix` and the text that it is given.
  Action<const std::string&> NoteText(const std::string& prefix) {
    return Do<const std::string&>(
        [this, prefix](const std::string& text) { shell->calls.push_back(prefix + text); });
  }
  // Scores are noted through std::to_string, so they appear with six decimals, as in "0.850000".
  void Recognise(const std::string& line = "") {
    Voice().WavRecog(wav, line,
                     Do<float>([this](float score) { shell->calls.push_back(std::to_string(score)); }),
                     Note("failed"));
  }
  // Call this straight after a request: it first checks that nothing has been noted yet, then
  // gives the answer two frames to arrive. Taking the calls empties the list for the next round.
  std::vector<std::string> Answers() {
    EXPECT_THAT(shell->calls, IsEmpty()) << "never inside the call";
    Step(2);
    return shell->TakeCalls();
  }

  const std::string wav = dir / "line.wav";
};

TEST_F(Bridge, ScoresARecordedLineAndFailsOnABrokenFile) {
  const test::SpokenLine spoken = test::HumanVoices().front();
  ASSERT_TRUE(SavWav::Save(wav, spoken.voice));
  Voice().RecogEngineStart(1, 1);
  Recognise(spoken.text);
  EXPECT_THAT(Answers(), ElementsAre("1.000000"));
  Recognise("The cat is on the mat.");
  // Ending the engine while a request is waiting does not drop its answer, which still arrives as
  // a score of zero for the wrong sentence.
  Voice().RecogEngineEnd();
  EXPECT_THAT(Answers(), ElementsAre("0.000000"));
  ASSERT_TRUE(files::Write(wav, "RIFF"));
  Recognise(spoken.text);
  EXPECT_THAT(Answers(), ElementsAre("failed"));
}

TEST_F(Bridge, AScoringRequestIsAnsweredAtMostOnce) {
  // The requests below use these up in order: 0.85 is delivered, "fail" fails, 0.1 meets a
  // cancelled request, "0,5" is no number, 0.2 runs the action that asks again, and 0.3 answers
  // that second request.
  for (const char* answer : {"0.85", "fail", "0.1", "0,5", "0.2", "0.3"})
    Machine().answers.Queue(Kind::kScore, answer);
  Recognise();
  EXPECT_THAT(Answers(), ElementsAre("0.850000"));
  // No request is waiting now, so this must note nothing; the empty list checked at the start of
  // the next Answers proves it.
  Voice().onRecogFail("late");
  Recognise();
  EXPECT_THAT(Answers(), ElementsAre("failed"));
  Voice().onResultScore("1");
  Recognise();
  Voice().RecogCancel();
  EXPECT_THAT(Answers(), IsEmpty());

  Recognise();
  EXPECT_THAT(Answers(), IsEmpty()) << "no number: the request stays";
  Voice().onResultScore("85.5");
  EXPECT_THAT(shell->TakeCalls(), ElementsAre("85.500000"));

  // The score action starts a new request while the old one is being answered. The old request
  // must be cleared before its action runs, or clearing it afterwards would wipe out the new one.
  Voice().WavRecog(wav, "", Do<float>([this](float) { Recognise(); }), {});
  EXPECT_THAT(Answers(), ElementsAre("0.300000")) << "a request made from an answer is kept";
}

TEST_F(Bridge, EachFilterWritesAFileOfItsOwn) {
  ASSERT_TRUE(SavWav::Save(wav, test::Tone(1, 800)));
  std::vector<std::string> paths;
  for (const int effect : {1, 2}) {
    Voice().WavFilter(wav, effect, NoteText(""), NoteText("error: "));
    paths.push_back(Answers().at(0));
  }
  EXPECT_THAT(paths[0], StartsWith(dir / "cache/RecordTempData/"));
  // The 800 Hz tone comes out near 1120 with effect 1 and near 600 with effect 2. Both files are
  // read after both were written, so a shared file name would show up here.
  EXPECT_NEAR(test::Pitch(ReadAudio(paths[0]).Samples(4000, 8000), test::kVoiceRate), 1120, 25);
  EXPECT_NEAR(test::Pitch(ReadAudio(paths[1]).Samples(4000, 8000), test::kVoiceRate), 600, 25);

  Voice().onVoiceChangeFileError("late");
  EXPECT_THAT(shell->TakeCalls(), ElementsAre("error: late")) << "the other action stays stored";
  // Effects 7 and -1 and a missing file all end in the error action, delivered later like a
  // success.
  for (const auto& [file, effect] : {std::pair{wav, 7}, {wav, -1}, {dir / "missing.wav", 1}}) {
    Voice().WavFilter(file, effect, NoteText(""), NoteText("error: "));
    EXPECT_THAT(Answers(), ElementsAre(StartsWith("error: ")));
  }
}

TEST_F(Bridge, TheAlbumAnswersTheLatestCallerOnceAndWithNoPathWhenCancelled) {
  Android().GetAlbumImg(NoteText("cancelled: "));
  EXPECT_THAT(Answers(), ElementsAre("cancelled: "));
  Machine().DialogsTwin().picture = "/photos/me.png";
  // The second request replaces the first before any answer comes, so the first caller hears
  // nothing.
  Android().GetAlbumImg(NoteText("first: "));
  Android().GetAlbumImg(NoteText("second: "));
  EXPECT_THAT(Answers(), ElementsAre("second: /photos/me.png"));
}

TEST_F(Bridge, SharingSavesACopyUnderATitle) {
  Machine().DialogsTwin().save_folder = dir / "shared";
  // The first name gives its third part as the title, with the plus turned into a space. The
  // second has four parts too, but keeps its whole name, as does a name with no parts.
  const std::pair<std::string, std::string> titles[] = {
      {"S1_2026_My+Song_7", "My Song"}, {"S1-L2_2026_uid_7", "S1-L2_2026_uid_7"}, {"song", "song"}};
  for (const auto& [name, title] : titles) {
    ASSERT_TRUE(files::Write(dir / (name + ".mp4"), name));
    Android().ShareVideo(dir / (name + ".mp4"));
    Step();
    EXPECT_THAT(Log(), HasSubstr("\"" + title + "\" #Lyrabee #Lyrabee"));
    EXPECT_EQ(files::Read(dir / ("shared/" + name + ".mp4")), name);
  }
}

TEST_F(Bridge, AToastReplacesTheLastAndGoesEvenWhileTimeStandsStill) {
  // With game time stopped, the toast can only fade and go if it counts real time.
  Time::SetScale(0);
  Android().ShowToast("first");
  Android().ShowToast("[b]second");
  // A number in place of the text, and a call with no name, must leave the second toast as it is.
  Android().JavaCall("ShowToast", {7});
  Android().JavaCall("");
  Wait(1);
  const auto labels = App::Root().GetAllInChildren<Label>();
  ASSERT_EQ(labels.size(), 1U);
  EXPECT_EQ(labels[0]->PlainText(), "[b]second");
  EXPECT_EQ(labels[0]->GetNode().Parent()->Alpha(), 1);
  Wait(1.5);
  EXPECT_EQ(App::Root().GetInChildren<Label>(), nullptr);
}

TEST_F(Bridge, ADesktopGrantsAllAndADeviceThatAsksShowsThePopup) {
  auto& permissions = PermissionManager::Instance();
  permissions.CheckPermission(PermissionType::Camera, Note("allowed"), Note("refused"));
  EXPECT_THAT(shell->TakeCalls(), ElementsAre("allowed"));

  Machine().answers.Queue(Kind::kPermission, "denied");
  // With an answer queued, the check opens a popup instead of allowing at once. Cancle and Close
  // refuse, and OK leads to "allowed".
  for (const PopupResult result : {PopupResult::Cancle, PopupResult::Close, PopupResult::OK}) {
    permissions.CheckPermission(PermissionType::Microphone, Note("allowed"), Note("refused"));
    EXPECT_EQ(shell->Close(result), "Microphone");
  }
  EXPECT_THAT(shell->TakeCalls(), ElementsAre("refused", "refused", "allowed"));

  LanguageManager::Instance();
  Step();
  permissions.StartRoutine(
      permissions.CoCheckPermission(PermissionType::Camera, Note("allowed"), Note("refused")));
  Step();
  EXPECT_THAT(shell->Close(), HasSubstr("camera"));
  EXPECT_THAT(shell->TakeCalls(), ElementsAre("refused"));
}

TEST_F(Bridge, EachPermissionAskedForGetsOneAnswer) {
  // "a" gets the first "never", but its caller gave only two actions, so it falls back to "no".
  // "b" gets the second and has an action for it, "c" is denied, and "d" finds the queue empty and
  // is granted.
  for (const char* answer : {"never", "never", "denied"}) Machine().answers.Queue(Kind::kPermission, answer);
  PermissionManager::RequestPermission("a", {NoteText("yes "), NoteText("no ")});
  PermissionManager::RequestPermission(std::vector<std::string>{"b", "c", "d"},
                                       {NoteText("yes "), NoteText("no "), NoteText("never ")});
  EXPECT_THAT(Answers(), ElementsAre("no a", "never b", "no c", "yes d"));
}

}  // namespace
}  // namespace lyrabee::Container
