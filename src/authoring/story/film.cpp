#include "authoring/story/film.h"

#include <algorithm>
#include <cmath>

#include "authoring/story/stage.h"
#include "platform/renderer.h"

namespace lyrabee::authoring {
namespace {

using platform::DrawList;

constexpr double kLookFirst = 0.8;  // a new page is seen before it is heard
constexpr double kBetweenLines = 0.7;
constexpr double kLastLook = 1.6;
constexpr int kWipeFrames = 4;
constexpr Color kPaper = Color::Hex(0xFFF3D6);

double TimeOf(int frame) { return static_cast<double>(frame) / kVideoRate; }

/// The title on a paper board, which drops in from above.
void DrawTitle(DrawList& list, const platform::TextLayout& title, double time) {
  const float left = 1 - Clamp01(static_cast<float>(time / 0.7));
  const Affine place = Affine::Translation(kDesignSize / 2 - Vec2{0, 60 + 800 * left * left * left});
  const Rect board = Rect::Around({}, title.Size() + Vec2{180, 130});
  list.push_back({platform::DrawRect{board.Grown(14), Color::Hex(0xFFB01A), 84}, place});
  list.push_back({platform::DrawRect{board, Color::Hex(0xFFFDF6), 70}, place});
  list.push_back({platform::DrawText{title, -title.Size() / 2}, place});
}

/// A sheet of paper sweeps leftwards over the cut, as a page that is turned.
void DrawWipe(DrawList& list, int frames_after_cut, int frames_before_cut) {
  const auto shift = [](int frames) {
    return kDesignSize.x * (static_cast<float>(frames) + 0.5F) / kWipeFrames;
  };
  if (std::min(frames_after_cut, frames_before_cut) >= kWipeFrames) return;
  const float x = frames_after_cut < kWipeFrames ? -shift(frames_after_cut) : shift(frames_before_cut);
  list.push_back({platform::DrawRect{{x, 0, kDesignSize.x, kDesignSize.y}, kPaper}});
}

}  // namespace

Film::Film(const Story& story, const Art& art, const Samples& title, const std::vector<Samples>& lines)
    : story_(story), art_(art), shots_(story.pages.size() + 1) {
  MixInto(sound_, title, kLookFirst);
  EndShot(kBetweenLines);
  for (const Page& page : story.pages) {
    for (const StoryLine& line : page.lines) {
      const double start = Seconds(sound_) + (&line == &page.lines.front() ? kLookFirst : kBetweenLines);
      MixInto(sound_, lines[timing_.size()], start);
      timing_.push_back({&line, start, Seconds(sound_)});
    }
    EndShot(&page == &story.pages.back() ? kLastLook : kBetweenLines);
  }
}

void Film::EndShot(double pause) {
  cuts_.push_back(static_cast<int>(std::ceil((Seconds(sound_) + pause) * kVideoRate)));
  sound_.resize(SampleCount(TimeOf(cuts_.back())));
}

void Film::AddShootingJobs(Jobs& jobs) {
  for (std::size_t shot = 0; shot < shots_.size(); ++shot) jobs.emplace_back([this, shot] { Shoot(shot); });
}

void Film::Shoot(std::size_t shot) {
  const bool is_title = shot == 0;
  const Page& page = story_.pages[is_title ? 0 : shot - 1];
  const Stage stage(is_title ? Staging{.backdrop = page.staging.backdrop} : page.staging, art_);
  const platform::Image scenery = stage.Scenery(kVideoWidth, kVideoHeight);
  const platform::TextLayout title(
      story_.title.text,
      {.font = platform::Font::kLearning, .size = 140, .color = Color::Hex(0x43325E), .wrap_width = 1400});
  const double last_line = std::ranges::find(timing_, &page.lines.back(), &Speaking::line)->start;
  const int first = cuts_[shot];
  const int end = cuts_[shot + 1];

  platform::Renderer renderer(0, platform::Renderer::Pace::kPatient);
  for (int frame = first; frame < end; ++frame) {
    DrawList list{{platform::DrawPicture{scenery, Rect::Between({}, kDesignSize)}}};
    stage.DrawAction(
        list, Stage::Moment{TimeOf(frame - first), last_line - TimeOf(first), TalkingAt(TimeOf(frame))});
    if (is_title) DrawTitle(list, title, TimeOf(frame));
    DrawWipe(list, is_title ? kWipeFrames : frame - first,
             end == cuts_.back() ? kWipeFrames : end - 1 - frame);
    shots_[shot].AddFrame(renderer.RenderFrame(list, {kVideoWidth, kVideoHeight}),
                          frame - first == kWipeFrames);
  }
  shots_[shot].Finish();
}

/// A mouth opens on the loud frames of its line, which are the vowels.
std::string Film::TalkingAt(double time) const {
  constexpr double kVowel = kCommonLoudness - 2;
  const auto speaking = std::ranges::find_if(
      timing_, [time](const Speaking& each) { return time >= each.start && time < each.end; });
  if (speaking == timing_.end() || !speaking->line->speaker) return {};
  const auto from = sound_.begin() + static_cast<std::ptrdiff_t>(SampleCount(time));
  return Loudness({from, from + kSampleRate / kVideoRate}) > kVowel ? speaking->line->speaker->figure : "";
}

}  // namespace lyrabee::authoring
