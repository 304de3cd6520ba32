/*
 * Runs one line through the popup: slide in, count down, record, score, show feedback, then try
 * again or slide out and report. The steps are routines chained by co_await, up to the point where
 * OnScored stops them and passes the verdict to Conclude. IsMotion holds back recording and hiding
 * during a slide, and TryCount limits a line to two tries. Recorder and recogniser are shared
 * managers, so both are stopped when the popup is destroyed.
 */
#include "activities/story_book/recorder.h"

#include "base/log.h"
#include "base/text.h"
#include "core/account/lesson_manager.h"
#include "core/media/record_manager.h"
#include "core/media/sav_wav.h"
#include "core/media/sound_manager.h"
#include "core/media/voice_recog_manager.h"
#include "engine/tween.h"

namespace lyrabee::StoryBook {

using namespace Container;

namespace {

constexpr int kShortLineWords = 2;
constexpr int kRecordFrequency = 16'000;
constexpr double kScorePatience = 7;
constexpr float kQuietDeviceGain = 3;

constexpr float kAboveScreen = kDesignSize.y;
constexpr double kSlideInSeconds = 0.4;
// The squash takes three steps of 0.1 s, so from 0.2 s it ends at 0.5 s, just as kMotionSeconds
// does. Change one and the other must follow.
constexpr double kLandingDelay = 0.2;
constexpr double kSlideOutSeconds = 0.3;
/// Of either slide, with its squash.
constexpr double kMotionSeconds = 0.5;

void Squash(Node& node, double delay) {
  Wobble(node, {{1.1, 0.9}, {0.9, 1.1}, {1, 1}}, delay, Ease::kLinear);
}

}  // namespace

// A first try heard at 0.625 scores 62 and earns a point. One heard at 0.004 is cut to 0 and is
// tried again. On a second try, a line of two words is lifted to 50 even without an answer, but
// then earns no point, since that also takes a value in `heard`.
Verdict JudgeTry(std::optional<float> heard, int word_count, bool is_second_try) {
  int score = static_cast<int>(heard.value_or(0) * 100);
  if (is_second_try && word_count <= kShortLineWords) score = std::max(score, kGoodScore);
  return {.score = score, .earns_point = heard && score > 0, .try_again = score <= 0 && !is_second_try};
}

// The resting height is read here, before Init moves the popup off the screen. It relies on ui_
// being declared ahead of oriPos_Y, as members are initialised in that order.
StoryBook_Record::StoryBook_Record(Setup setup) : ui_(std::move(setup)), oriPos_Y(ui_.objPopup->Y()) {}

void StoryBook_Record::OnDestroy() {
  RecordManager::Instance().StopRecordVoice();
  VoiceRecogManager::Instance().RecogCancel();
}

void StoryBook_Record::Init() {
  TryCount = 0;
  IsMotion = false;
  StopAllRoutines();
  // A slide still running would go on moving the popup after it has been placed below.
  tween::Cancel(*ui_.objPopup);
  ui_.objPopup->SetY(kAboveScreen);
  ui_.objPopup->SetScale(1);
  ui_.txtCount->SetActive(false);
  ui_.objMic->SetActive(true);
  for (const auto* bars : {&ui_.Spectrum_Left, &ui_.Spectrum_Right}) {
    for (const auto& bar : *bars) bar->SetScale(0);
  }
  ui_.objGray->SetActive(true);
}

void StoryBook_Record::Show(const std::string& talk, float voice_seconds) {
  stTalk = talk;
  record_time = voice_seconds;
  TalkLen = static_cast<int>(text::Split(talk, ' ').size());
  log::Debug("Recording {} s of: {}", record_time, stTalk);
  Init();
  Show();
  StartRoutine(CoShowMotion());
}

Routine StoryBook_Record::CoShowMotion() {
  IsMotion = true;
  tween::MoveY(*ui_.objPopup, oriPos_Y, kSlideInSeconds, {.ease = Ease::kOutBack});
  Squash(*ui_.objPopup, kLandingDelay);
  co_await Seconds(kMotionSeconds);
  IsMotion = false;
}

// A call during a slide is ignored. A popup that isn't shown is hidden at once, with no slide, and
// one at rest slides out first.
void StoryBook_Record::Hide() {
  if (IsMotion) return;
  if (!IsShown()) {
    UIPanelObject::Hide();
    return;
  }
  StopAllRoutines();
  tween::Cancel(*ui_.objPopup);
  StartRoutine(CoHideMotion());
}

Routine StoryBook_Record::CoHideMotion() {
  IsMotion = true;
  ui_.objPopup->SetY(oriPos_Y);
  Squash(*ui_.objPopup, 0);
  tween::MoveY(*ui_.objPopup, kAboveScreen, kSlideOutSeconds, {.ease = Ease::kInBack});
  co_await Seconds(kMotionSeconds);
  // IsMotion is left set here; OnDisable or the next Init clears it.
  UIPanelObject::Hide();
}

Routine StoryBook_Record::CoRecord() {
  while (IsMotion) co_await NextFrame();
  co_await CoCountDown();

  RecordManager& recorder = RecordManager::Instance();
  // The recorder counts whole seconds, so it is given one to spare.
  recorder.StartRecordVoice(record_time + 1, kRecordFrequency);
  recorder.StartSpectrum(record_time, {this, &StoryBook_Record::ShowLevel});
  co_await Seconds(record_time);
  recorder.StopRecordVoice();
  recording_ = recorder.acRecordClip;
  co_await CoScore();
}

Routine StoryBook_Record::CoCountDown() {
  ui_.objGray->SetActive(false);
  ui_.objMic->SetActive(false);
  ui_.txtCount->SetActive(true);
  ui_.txtCount->SetText("3");
  co_await Seconds(1);
  ui_.txtCount->SetText("2");
  co_await Seconds(1);
  ui_.txtCount->SetText("1");
  SoundManager::Instance().Play(ui_.acRecordBeep);
  // The "1" stays for the length of the beep and a second more, which keeps the beep ahead of the
  // recording. A beep of 0.5 s makes the whole count 3.5 s.
  co_await Seconds(ui_.acRecordBeep.Length() + 1);
  ui_.txtCount->SetActive(false);
  ui_.objMic->SetActive(true);
}

// Ends in OnScored whichever way it goes: with the answer, on the recogniser's failure, when the
// file can't be saved, or after 7 s of silence from the recogniser.
Routine StoryBook_Record::CoScore() {
  const std::string file = RecordManager::Instance().GetCurTimeSaveFileName(RecordFileType::Wav);
  if (SavWav::Save(file, recording_)) {
    VoiceRecogManager::Instance().WavRecog(file, stTalk, {this, [this](float heard) { OnScored(heard); }},
                                           {this, [this] { OnScored(std::nullopt); }});
    // An answer stops this routine.
    co_await Seconds(kScorePatience);
    // Cancelled before the line is judged unheard, so that a late answer doesn't judge it again.
    VoiceRecogManager::Instance().RecogCancel();
  }
  OnScored(std::nullopt);
}

void StoryBook_Record::ShowLevel(float level) const {
  for (const auto* bars : {&ui_.Spectrum_Left, &ui_.Spectrum_Right}) {
    Vec2 scale{1, level};
    for (const auto& bar : *bars) {
      const Vec2 handed_on = bar->Scale();
      bar->SetScale(std::exchange(scale, handed_on));
    }
  }
}

void StoryBook_Record::OnScored(std::optional<float> heard) {
  // Ends the wait in CoScore, which would otherwise run out later and score the same line as
  // unheard.
  StopAllRoutines();
  const Verdict verdict = JudgeTry(heard, TalkLen, TryCount != 0);
  ui_.popupFeedback->ShowFeedback(verdict.score,
                                  {this, &StoryBook_Record::Conclude, verdict, heard.has_value()});
}

void StoryBook_Record::Conclude(Verdict verdict, bool recognised) {
  if (verdict.try_again) {
    // From now on JudgeTry sees a second try and can't ask for another. The popup has stayed in
    // place, so the count starts straight away.
    TryCount = 1;
    StartRecord();
    return;
  }
  if (verdict.earns_point) LessonManager::Instance().AddScore(1);
  Hide();
  // The owner hears of the result once the slide out has had its time, as its answer may be to
  // turn the page.
  After(kMotionSeconds, [this, verdict, recognised] {
    if (recognised && RecordManager::Instance().IsChangeVolume()) {
      recording_ = RecordManager::ChangeClipVolume(recording_, kQuietDeviceGain);
    }
    OnFinish(recording_, verdict.score);
  });
}

}  // namespace lyrabee::StoryBook
