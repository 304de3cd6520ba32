/*
 * Shows timed captions for a movie, and a countdown before a start time. SAMI text from a file or
 * a server is parsed into an English and a Korean list, and the caption for a moment is looked up
 * in the list of the chosen language. The subclasses add a toast with label hiding, and the
 * countdown.
 */
#include "core/content/movie_caption.h"

#include <algorithm>
#include <array>

#include "base/files.h"
#include "engine/web_request.h"

namespace lyrabee {
namespace {

constexpr double kToastStaySeconds = 0.5;
constexpr double kToastFadeSeconds = 0.5;

/// In intervals from the start.
struct CountStep {
  float from;
  const char* text;
};
// Must stay in ascending order, as UpdateCountDown searches it by halves.
constexpr std::array<CountStep, 5> kCountSteps = {
    {{-5, ""}, {-3, "3"}, {-2, "3 2"}, {-1, "3 2 1"}, {0, "3 2 1 Start!"}}};
constexpr float kCountEnd = 2;

}  // namespace

void MovieCaption::resetSMI() {
  listCaptionEng.clear();
  listCaptionKor.clear();
  txt_Caption->SetText("");
}

// Keeps the cues, so captions can be shown again without another load.
void MovieCaption::HideCaption() {
  txt_Caption->SetText("");
  SetActive(false);
}

void MovieCaption::loadSMI(const std::string& path, bool IsNgui) {
  resetSMI();
  LoadSMIFromLocal(path, IsNgui);
}

void MovieCaption::LoadSMIFromLocal(const std::string& path, bool IsNgui) {
  if (const auto sami = files::Read(path)) LoadSMIFromString(*sami, IsNgui);
}

// Adds to the cues already held, which is why loadSMI resets first. Returns true even when the
// text holds no cues.
bool MovieCaption::LoadSMIFromString(std::string_view str_smi, bool IsNgui) {
  const SamiCues cues = ParseSami(str_smi, IsNgui ? CaptionMarkup::kToolkit : CaptionMarkup::kRichText);
  listCaptionEng.insert(listCaptionEng.end(), cues.english.begin(), cues.english.end());
  listCaptionKor.insert(listCaptionKor.end(), cues.korean.begin(), cues.korean.end());
  return true;
}

Routine MovieCaption::CoLoadSMIFromServer(std::string path) {
  const WebRequest request(HttpRequest::Get(path));
  co_await request.Finished();
  if (request.Response().Ok()) LoadSMIFromString(request.Response().body, false);
  co_await NextFrame();
}

void MovieCaption::setSMIType(int index) {
  if (!GetNode().IsActive()) ShowCaption();
  eCaption = static_cast<Caption_type>(index);
}

std::string MovieCaption::GetCaptionText(int iTime) const {
  const CaptionData* cue = nullptr;
  if (eCaption == Caption_type::Eng) cue = FindCaption(listCaptionEng, iTime);
  if (eCaption == Caption_type::Kor) cue = FindCaption(listCaptionKor, iTime);
  return cue != nullptr ? cue->text : "";
}

// Expects cues in time order and gives the last one that has begun. With cues at 1000 and 3000,
// time 500 gives null, 2000 the first, and 3000 or later the second. An empty list gives null.
const CaptionData* MovieCaption::FindCaption(const std::vector<CaptionData>& listCaption, int iTime) {
  const auto later =
      std::ranges::find_if(listCaption, [iTime](const CaptionData& cue) { return cue.time > iTime; });
  return later == listCaption.begin() ? nullptr : &*std::prev(later);
}

const CaptionData* MovieCaption::GetCaption(int index) const {
  return index >= 0 && index < std::ssize(listCaptionEng) ? &listCaptionEng[index] : nullptr;
}

void MovieCaption_Ngui::ToggleCaption() {
  // Goes first, because the toast and OnToggle report the state that it leaves.
  MovieCaption::ToggleCaption();
  ShowToast();
  OnToggle(GetNode().IsActive());
}

void MovieCaption_Ngui::UpdateCaption(int iTime) {
  MovieCaption::UpdateCaption(iTime);
  txt_Caption->SetActive(!txt_Caption->Text().empty());
}

void MovieCaption_Ngui::ShowToast() {
  if (!spToast) return;
  // A fade still running from an earlier toggle would hide the new toast when it ends.
  tweenToast.Cancel();
  spToast->SetActive(true);
  spToast->SetAlpha(1);
  tweenToast = tween::Fade(*spToast, 0, kToastFadeSeconds,
                           {.delay = kToastStaySeconds, .then = {spToast, &Node::SetActive, false}});
  if (auto* label = spToast->GetInChildren<Label>()) {
    label->SetText(GetNode().IsActive() ? "Show Lyrics" : "Hide Lyrics");
  }
}

void MovieCaption_CountDown::UpdateCountDown(float startTime, float fTime) {
  // Negative before the start. With a start at 10 and intervals of 0.5, time 9 gives -2 and shows
  // "3 2"; the countdown is visible from 7.5 to 11.
  const float intervals = (fTime - startTime) / setup_.COUNT_INTERBAL;
  const bool counting = intervals >= kCountSteps.front().from && intervals <= kCountEnd;
  if (counting) {
    // Finds the first step still to come, so the one before it is current. `counting` ensures that
    // there is one before it.
    const auto next = std::ranges::upper_bound(kCountSteps, intervals, {}, &CountStep::from);
    setup_.Txt_CountDown->SetText(std::prev(next)->text);
  }
  SetActive(counting);
}

}  // namespace lyrabee
