/*
 * Builds the story shelf screen in code: step tabs, a bookcase, and two rows of books in a
 * sideways scroll view. BuildStoryShelf gathers the tabs, the grids and the scroll view in a
 * Setup, and attaches the shelf component only once that is filled. The same books serve all the
 * steps, so a book is built with its lesson's place but without a step. Clicks on a book go to its
 * item, clicks on a tab to the shelf.
 */
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/common_ui.h"
#include "shell/shelf/story_shelf.h"

namespace lyrabee::Container {
namespace {

using Shelf = Container_StoryBook;

// Six columns take 1608 of the 1708 wide scroll window, which leaves room for the edge of a
// seventh.
constexpr float kPitch = 268;
constexpr float kWindowY = -40;
// Heights of the rows on the screen, upper row first. Whatever is placed inside the scroll view
// has to subtract kWindowY from them.
constexpr std::array<float, Shelf::kRows> kRowY{130, -220};
constexpr std::array kStepNames{"shelf_step_1"_key, "shelf_step_2"_key, "shelf_step_3"_key};

Placed<Picture> AddPlank(Node& parent, float length) {
  return parent.Add<Picture>("Plank", {.art = "shell/menus/plank", .slice = {24, 0, 24, 0}})
      .Sized(length, 56);
}

Placed<Picture> AddNewMark(Node& parent) {
  return parent.Add<Picture>("New", "shell/menus/new-mark").Scaled(0.8).With<Sway>({.degrees = 8});
}

// `starts_block` puts an upright plank into the gap on the book's left, to part it from the block
// before.
void AddBook(Node& row, int lesson, bool starts_block) {
  auto book = kit::BareButton(row, "Book" + std::to_string(lesson), {220, 280});
  if (starts_block) AddPlank(book, 300).At(-kPitch / 2 + 6, 14).Rotated(90).Scaled(1, 0.5);
  Node& face = kit::FaceOf(book);
  auto cover = face.Add<Picture>("Cover", "shell/menus/book-1");
  auto number = kit::Text(face, "Lesson", {}, kit::BodyText(46)).At(7, -80);
  auto lock = face.Add<Picture>("Lock", "shell/kit/mark-locked").At(7, 38).Scaled(1.1);
  auto mark = AddNewMark(face).At(84, 112);
  kit::Text(mark, "Sign", "!", kit::BodyText(68, kWhite));

  // The button's disabled state stands for a book that is not recorded: it greys the cover and
  // shows the lock, so enabling or disabling the button is enough to switch both.
  book->SetLook({book, [cover, lock](Button::State state) {
                   const bool unrecorded = state == Button::State::kDisabled;
                   cover->SetTint(unrecorded ? Color::Hex(0xCDC0D2) : kWhite);
                   lock->SetActive(unrecorded);
                 }});
  auto& item = book.Attach<Container_StoryBook_Item>({
      .btnBook = book,
      .spBook = cover,
      .arStepImg = {"shell/menus/book-1", "shell/menus/book-2", "shell/menus/book-3"},
      .txtLesson = number,
      .objNoty = mark,
  });
  book->SetOnClick({&item, &Container_StoryBook_Item::OnClick_BookItem});
}

// LessonAt grows with the place, so the loop can stop at the first lesson that is too high. With 8
// lessons the upper row would get 1, 2, 3, 7, 8 and the lower one 4, 5, 6.
Grid& AddRow(Node& content, int row) {
  auto grid = content.Add<Grid>("Row" + std::to_string(row + 1), {.cell = {kPitch, 0}, .pivot = {0, 0.5}})
                  .At(0, kRowY[row] - kWindowY);
  // The longest step decides, since the books are not rebuilt when the step changes.
  const int most_lessons = std::ranges::max(GLOBAL::MAX_LESSON_COUNT);
  for (int place = 0; Shelf::LessonAt(row, place) <= most_lessons; ++place) {
    AddBook(grid, Shelf::LessonAt(row, place), place > 0 && place % Shelf::kBlock == 0);
  }
  return grid;
}

// Steps count from 1, and kStepNames needs an entry for each. Steps 1, 2 and 3 stand at x -380, 0
// and 380.
Container_StoryBook_Step& AddStepTab(Node& screen, int step) {
  auto tab = kit::TabButton(screen, "Step" + std::to_string(step), kStepNames[step - 1], 340)
                 .At(static_cast<float>(step - 2) * 380, 392);
  auto mark = AddNewMark(tab).At(140, 52);
  return tab.Attach<Container_StoryBook_Step>(
      {.btnStep = tab,
       .objNoty = mark,
       .txtNotyCount = kit::Text(mark, "Count", {}, kit::BodyText(56, kWhite))});
}

}  // namespace

void BuildStoryShelf(Node& screen) {
  screen.Add<Picture>("Library", "shell/menus/library");
  Shelf::Setup parts;
  for (int step = 1; step <= GLOBAL::MAX_STEP_COUNT; ++step) {
    parts.arStepButtons.emplace_back(AddStepTab(screen, step));
  }
  screen.Add<Picture>("Bookcase", {.art = "shell/menus/bookcase", .slice = {80, 80, 80, 80}})
      .At(0, -70)
      .Sized(1760, 800);
  // These planks belong to the screen and not to the scrolled content, so they stay put while the
  // books move.
  for (const float y : kRowY) AddPlank(screen, 1700).At(0, y - 158);
  // The next block peeps in at the right, to say that the shelf goes on.
  parts.scrollBook =
      screen.Add<ScrollView>("Books", {.horizontal = true, .padding = 24}).Sized(1708, 660).At(0, kWindowY);
  for (int row = 0; row < Shelf::kRows; ++row)
    parts.gridBooks[row] = AddRow(parts.scrollBook->Content(), row);

  // `parts` is not moved from, because the loop below still reads its tabs.
  auto& shelf = screen.Attach<Shelf>(parts);
  for (int step = 1; const auto& tab : parts.arStepButtons) {
    tab->GetNode().Get<Button>()->SetOnClick({&shelf, &Shelf::ChangeStep, step++});
  }
  OnBackKey(screen, {&CommonUI::Instance(), &CommonUI::OnCommonClick, CommonButtonType::Back});
}

}  // namespace lyrabee::Container
