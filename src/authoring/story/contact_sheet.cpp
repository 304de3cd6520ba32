/*
 * Draws lessons one below another on a single image. Each job builds one lesson's draw list at its
 * own height, with its pictures and story pages already turned into images, and ContactSheet then
 * joins the lists in the order asked for and renders them together. The constants fix the grid,
 * and nothing moves to make room.
 */
#include "authoring/story/contact_sheet.h"

#include "authoring/parallel.h"
#include "authoring/story/stage.h"
#include "platform/renderer.h"

namespace lyrabee::authoring {
namespace {

using platform::DrawList;

constexpr int kPageWidth = 416;
constexpr int kPageHeight = 234;
constexpr int kGap = 6;
constexpr int kPicture = 84;
constexpr int kWordsWidth = 3 * (kPicture + 2 * kGap);
constexpr int kRowHeight = kPageHeight + 66;
// Comes to 288 + 4 * 422 = 1976, room for four pages; a fifth would start at the right edge and
// not show.
constexpr int kWidth = kWordsWidth + 4 * (kPageWidth + kGap);

void Write(DrawList& list, const std::string& words, Vec2 at) {
  const platform::TextStyle style{.font = platform::Font::kLearning,
                                  .size = 16,
                                  .color = Color::Hex(0x43325E),
                                  .align = platform::TextAlign::kLeft};
  list.push_back({platform::DrawText{{words, style}, at}});
}

void Show(DrawList& list, const platform::Image& picture, Vec2 at, Vec2 size) {
  list.push_back({platform::DrawPicture{picture, Rect::Between(at, at + size)}});
}

DrawList RowOf(const Lesson& lesson, const Art& art, int top) {
  DrawList list;
  Write(list,
        fmt::format("{}-{}  {}  {}", lesson.id.step, lesson.id.lesson, PhonemeLabel(lesson), lesson.title),
        {kGap, top});
  for (int i = 0; i < std::ssize(lesson.words); ++i) {
    // Word 4, counted from 0, lands in column 1 of the second line, at x 102 and y top + 150. The
    // 36 added to the picture's height leaves room for its spelling.
    const Vec2 at{kGap + i % 3 * (kPicture + 2 * kGap), top + 30 + i / 3 * (kPicture + 36)};
    Show(list, art.Picture(lesson.words[i].picture).Rasterize(kPicture, kPicture), at, {kPicture, kPicture});
    Write(list, lesson.words[i].spelling, at + Vec2{0, kPicture});
  }
  Vec2 at{kWordsWidth, top};
  for (const Page& page : lesson.story.pages) {
    Show(list, Stage(page.staging, art).Still(kPageWidth, kPageHeight), at, {kPageWidth, kPageHeight});
    std::string lines;
    for (const StoryLine& line : page.lines)
      lines += (line.speaker ? line.speaker->name + ": " : "") + line.english + '\n';
    Write(list, lines, at + Vec2{0, kPageHeight});
    at.x += kPageWidth + kGap;
  }
  return list;
}

}  // namespace

platform::Image ContactSheet(const Course& course, const std::vector<LessonId>& lessons) {
  // Sized beforehand, so each job fills its own element without a lock.
  std::vector<DrawList> rows(lessons.size());
  Jobs jobs;
  for (int i = 0; i < std::ssize(lessons); ++i) {
    // The index is copied, as the loop changes it before the job runs.
    jobs.emplace_back([&, i] { rows[i] = RowOf(course.Read(lessons[i]), course.GetArt(), i * kRowHeight); });
  }
  RunAll(jobs);
  DrawList sheet;
  for (const DrawList& row : rows) sheet.insert(sheet.end(), row.begin(), row.end());
  const int height = static_cast<int>(rows.size()) * kRowHeight;
  return platform::Renderer().Render(
      sheet, {kWidth, height, Rect::Between({}, {kWidth, height}), Color::Hex(0xFFFDF6)});
}

}  // namespace lyrabee::authoring
