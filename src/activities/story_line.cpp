/*
 * Turns a story line into coloured markup, tells how long to stay on it, and builds the caption,
 * whose ground asks its label at each draw whether there is text.
 */
#include "activities/story_line.h"

#include "base/text.h"
#include "core/content/data_manager.h"
#include "engine/widgets/picture.h"
#include "shell/kit/text.h"

namespace lyrabee {
namespace {

constexpr float kSilentLineSeconds = 2;
constexpr float kGroundHeight = 160;
constexpr float kGroundEnd = 70;

class CaptionGround : public Picture {
 public:
  using Picture::Picture;

  void Draw(Canvas& canvas) const override {
    // The plain text is tested, so a line of nothing but blanks draws no ground.
    if (line->IsShown() && !text::Trim(line->PlainText()).empty()) Picture::Draw(canvas);
  }

  Ref<Label> line;
};

}  // namespace

std::string HighlightedLine(const Container::StoryScript& line) {
  return Container::DataManager::Convert_Highlight(line.Highlight, "FFFF00", /*IsUGUI=*/false, "FFFFFF");
}

float LineSeconds(const platform::AudioClip& voice) { return voice ? voice.Length() : kSilentLineSeconds; }

Placed<Label> AddCaption(Node& parent, Rect box, float text_size) {
  // The end slices scale with the box: a height of 116 gives 116 / 160 = 0.725, so ends of 70
  // become 50.75.
  auto ground = parent
                    .Add<CaptionGround>("Caption", {.art = "activities/story_book/caption",
                                                    .slice = {kGroundEnd, 0, kGroundEnd, 0},
                                                    .slice_scale = box.height / kGroundHeight})
                    .At(box.Centre())
                    .Sized(box.Size());
  auto line = kit::Line(ground, "Line", {}, kit::LearningText(text_size, kWhite), box.width - 120).At(0, 3);
  // Draw uses this without a check, so it must be set before the first frame.
  ground->line = line;
  return line;
}

}  // namespace lyrabee
