/*
 * Builds the recorder popup and its feedback burst out of nodes, and hands them to the components
 * that animate them. Several choices here are contracts with those components: the order of the
 * bursts, the order of the bars, the names of the clips and the height at which the popup is
 * placed.
 */
#include "activities/story_book/recorder_layout.h"

#include "engine/sounds.h"
#include "shell/kit/scenery.h"
#include "shell/kit/text.h"

namespace lyrabee::StoryBook {
namespace {

constexpr int kBarsASide = 10;

/// Each saying is there in a man's and in a woman's voice.
std::vector<AudioClip> Sayings(const std::string& folder, const std::vector<std::string>& sayings) {
  std::vector<AudioClip> clips;
  for (const std::string& saying : sayings) {
    // "Good" yields the clips "Good_M" and "Good_W". The label shows a clip's name up to its first
    // "_", so a saying must not contain one itself.
    for (const char* voice : {"_M", "_W"}) clips.push_back(Sound(folder + saying + voice));
  }
  return clips;
}

StoryBook_Feedback& AddFeedback(Node& recorder) {
  const std::string folder = "activities/story_book/";
  auto root = recorder.Add("Feedback").At(0, -20).Hidden();
  const auto add_burst = [&](const char* name, const char* art, Color color, int stars,
                             std::vector<AudioClip> clips) {
    auto burst = root.Add<Picture>(name, folder + art);
    burst.Add<Particles>("Stars", {.arts = {folder + "star-earned"},
                                   .burst = stars,
                                   .speed = {900, 1500},
                                   .spin = {-200, 200},
                                   .drag = 1.5});
    // The label starts empty, because its words come from the clip drawn when the burst is shown.
    auto words = kit::Line(burst, "Words", {}, kit::BodyText(120, color), 600).At(0, 10);
    return StoryBook_Feedback::Burst{burst, words, std::move(clips)};
  };
  // The bursts are looked up by the number of their type, so they must stand in the order of the
  // enum: Happy, Joy, Sad. Stars get fewer with the score, 14, 5 and none.
  return root.Attach<StoryBook_Feedback>({{
      add_burst("Happy", "feedback-happy", kit::kCoral.base, 14,
                Sayings(folder, {"Great", "Wonderful", "Excellent"})),
      add_burst("Joy", "feedback-joy", kit::kLeaf.deep, 5, Sayings(folder, {"Good", "Nice try"})),
      add_burst("Sad", "feedback-sad", kit::kSky.deep, 0, Sayings("common/", {"Oops", "Almost"})),
  }});
}

// `side` is -1 for left and 1 for right. The bars run from 160 to 448 away from the centre,
// innermost first, which is the direction in which ShowLevel passes the levels on.
std::vector<Ref<Node>> AddLevelBars(Node& popup, float side) {
  std::vector<Ref<Node>> bars;
  bars.reserve(kBarsASide);
  for (int i = 0; i < kBarsASide; ++i) {
    const float x = side * static_cast<float>(160 + 32 * i);
    bars.emplace_back(popup.Add<Picture>("Bar", "activities/story_book/level-bar").At(x, 3).GetNode());
  }
  return bars;
}

}  // namespace

StoryBook_Record& AddRecorder(Node& page) {
  auto root = page.Add("Recorder").Hidden();
  // StoryBook_Record's constructor takes this y of 390 as the place to slide in to, so it must be
  // set before the Attach.
  auto popup = root.Add<Picture>("Popup", "activities/story_book/recorder").At(0, 390);
  // The feedback hangs from the root and not from the popup, so it doesn't move or squash with it.
  // The initialisers have to keep the order of Setup's fields.
  return root.Attach<StoryBook_Record>({
      .objPopup = popup,
      .objMic = popup.Add<Picture>("Microphone", "activities/story_book/microphone").At(0, 5).Scaled(0.9),
      .txtCount = kit::Text(popup, "Count", {}, kit::BodyText(150, kit::kCoral.base)).At(0, 5),
      .objGray = popup.Add<Picture>("Cover", "activities/story_book/recorder-cover"),
      .Spectrum_Left = AddLevelBars(popup, -1),
      .Spectrum_Right = AddLevelBars(popup, 1),
      .popupFeedback = AddFeedback(root),
      .acRecordBeep = Sound("activities/story_book/beep"),
  });
}

}  // namespace lyrabee::StoryBook
