#include "authoring/story/film.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/renderer.h"

namespace lyrabee::authoring {
namespace {

using platform::DrawList;

constexpr double kLookFirst = 0.8;  // a new page is seen before it is heard
constexpr double kBetweenLines = 0.7;
constexpr double kLastLook = 1.6;
/// A page turn takes this many frames on each side of a cut.
constexpr int kTurnFrames = 4;
constexpr Color kPaperLight = Color::Hex(0xFFF8E8);
constexpr Color kPaperShade = Color::Hex(0xE8CF9E);
constexpr Color kPaperEdge = Color::Hex(0xCFA96B);
constexpr Color kShadow = Color::Hex(0x43325E);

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

/// Lays a shade across one band of rows that fades from `alpha` at `from` to nothing at `to`.
void DrawFadingShade(DrawList& list, float top, float height, float from, float to, float alpha) {
  constexpr int kSteps = 10;
  for (int step = 0; step < kSteps; ++step) {
    const float near = Lerp(from, to, static_cast<float>(step) / kSteps);
    const float far = Lerp(from, to, static_cast<float>(step + 1) / kSteps);
    const float fade = 1 - (static_cast<float>(step) + 0.5F) / kSteps;
    list.push_back({platform::DrawRect{{std::min(near, far), top, std::abs(far - near), height},
                                       kShadow.WithAlpha(alpha * fade * fade)}});
  }
}

/// The back of the turning page across one band of rows: lit at its free edge, darker into the curl, with
/// a bright rim where it rolls over.
void DrawPageBack(DrawList& list, float top, float height, float outer, float fold) {
  constexpr int kSteps = 14;
  constexpr float kEdge = 3;
  constexpr float kRim = 6;
  const float back = fold - outer;
  for (int step = 0; step < kSteps; ++step) {
    const float t = static_cast<float>(step) / kSteps;
    list.push_back({platform::DrawRect{{Lerp(outer, fold, t), top, back / kSteps + 1, height},
                                       Lerp(kPaperLight, kPaperShade, t * t)}});
  }
  list.push_back({platform::DrawRect{{outer, top, std::min(kEdge, back), height}, kPaperEdge}});
  list.push_back({platform::DrawRect{{fold - std::min(2 * kRim, back), top, std::min(kRim, back), height},
                                     kPaperLight}});
}

/// The page is taken by its lower right corner and turned over leftwards, its fold sweeping across the
/// screen and leaning while the page is up: right of the fold lies the next page, and just left of it the
/// back of the turning one. `left` draws the page that is turned and `right` the one beneath it; `done`
/// runs from 0 to 1.
template <typename Left, typename Right>
void DrawPageTurn(DrawList& list, float done, const Left& left, const Right& right) {
  constexpr int kBands = 90;
  constexpr float kLean = 260;
  constexpr float kPi = 3.14159265F;
  const float eased = (done + done * done * (3 - 2 * done)) / 2;
  const float lean = kLean * std::sin(kPi * eased);
  const float height = kDesignSize.y / kBands;
  for (int band = 0; band < kBands; ++band) {
    const float top = height * static_cast<float>(band);
    const float down = (static_cast<float>(band) + 0.5F) / kBands;
    const float fold = std::clamp(kDesignSize.x * (1 - eased) + lean * (0.5F - down), 0.0F, kDesignSize.x);
    const float outer = fold - std::min(fold, (kDesignSize.x - fold) * 0.6F);
    list.push_back({platform::PushClip{{0, top, fold, height}}});
    left(list);
    list.push_back({platform::PopClip{}});
    list.push_back({platform::PushClip{{fold, top, kDesignSize.x - fold, height}}});
    right(list);
    list.push_back({platform::PopClip{}});
    // The turning page throws a shadow on the next, and a lighter one on itself beyond its lifted edge.
    DrawFadingShade(list, top, height, fold, fold + 40 + 140 * (1 - eased), 0.4F);
    DrawFadingShade(list, top, height, outer, outer - 60, 0.25F);
    DrawPageBack(list, top, height, outer, fold);
  }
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

Film::Set Film::SetUp(std::size_t shot) const {
  const Page& page = story_.pages[shot == 0 ? 0 : shot - 1];
  Stage stage(shot == 0 ? Staging{.backdrop = page.staging.backdrop} : page.staging, art_);
  platform::Image scenery = stage.Scenery(kVideoWidth, kVideoHeight);
  return {std::move(stage), std::move(scenery)};
}

void Film::DrawShot(DrawList& list, std::size_t shot, const Set& set, int frame) const {
  const Page& page = story_.pages[shot == 0 ? 0 : shot - 1];
  const double last_line = std::ranges::find(timing_, &page.lines.back(), &Speaking::line)->start;
  const int first = cuts_[shot];
  list.push_back({platform::DrawPicture{set.scenery, Rect::Between({}, kDesignSize)}});
  set.stage.DrawAction(
      list, Stage::Moment{TimeOf(frame - first), last_line - TimeOf(first), TalkingAt(TimeOf(frame))});
  if (shot == 0) {
    const platform::TextLayout title(
        story_.title.text,
        {.font = platform::Font::kLearning, .size = 140, .color = Color::Hex(0x43325E), .wrap_width = 1400});
    DrawTitle(list, title, TimeOf(frame));
  }
}

void Film::Shoot(std::size_t shot) {
  const int first = cuts_[shot];
  const int end = cuts_[shot + 1];
  const bool turns_in = shot > 0;
  const bool turns_out = shot + 1 < shots_.size();
  const Set set = SetUp(shot);
  // The page before, as it was last seen, and the page after, as it is first seen.
  const std::optional<Set> before = turns_in ? std::optional(SetUp(shot - 1)) : std::nullopt;
  const std::optional<Set> after = turns_out ? std::optional(SetUp(shot + 1)) : std::nullopt;
  const auto draw = [this](std::size_t which, const Set& of, int frame) {
    return [this, which, &of, frame](DrawList& list) { DrawShot(list, which, of, frame); };
  };

  platform::Renderer renderer(0, platform::Renderer::Pace::kPatient);
  for (int frame = first; frame < end; ++frame) {
    DrawList list;
    const auto done = [](int turned) { return (static_cast<float>(turned) + 0.5F) / (2 * kTurnFrames); };
    if (turns_in && frame - first < kTurnFrames) {
      DrawPageTurn(list, done(kTurnFrames + frame - first), draw(shot - 1, *before, first - 1),
                   draw(shot, set, frame));
    } else if (turns_out && end - frame <= kTurnFrames) {
      DrawPageTurn(list, done(kTurnFrames - (end - frame)), draw(shot, set, frame),
                   draw(shot + 1, *after, end));
    } else {
      DrawShot(list, shot, set, frame);
    }
    shots_[shot].AddFrame(renderer.RenderFrame(list, {kVideoWidth, kVideoHeight}),
                          frame - first == kTurnFrames);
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
