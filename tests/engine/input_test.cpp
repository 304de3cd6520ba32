/*
 * Sends pointer and key events through the simulated app and checks which control takes them and
 * what it does. The helpers send an event and run one frame, so results can be read right after
 * the call. Buttons note their names in the diary when clicked, and reading the notes empties it,
 * so a check sees what came since the last one. The later tests drive scroll views, a pager,
 * dragged items, a slider and text inputs in the same way.
 */
#include <map>

#include "base/text.h"
#include "engine/engine_fixture.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/drag_item.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"

namespace lyrabee::test {
namespace {

using Kind = platform::InputEvent::Kind;

class Pointer : public EngineFixture {
 protected:
  Placed<Button> AddButton(Node& parent, const std::string& name) {
    return parent.Add<Button>(name, {.on_click = Note(name)}).Sized(200, 200);
  }
  // Takes frames + 2 frames in all: one for the press, one for each move and one for the release.
  // The last move lands on the end point, so the pointer is already there when it is released.
  void Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    for (int i = 1; i <= frames; ++i)
      MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Release(to);
  }
  void Send(platform::InputEvent event) {
    Input::Send(std::move(event));
    Step();
  }
};

TEST_F(Pointer, TheTopmostLiveNodeTakesAPressWhateverItsAlpha) {
  AddButton(root, "raised").AtDepth(1).At(150, 0);
  AddButton(root, "below");
  AddButton(root, "clear").Faded(0);
  AddButton(root, "hidden").Hidden();
  AddButton(root, "flat").Scaled(0);
  AddButton(root, "disabled")->SetEnabled(false);
  AddButton(root.Add<ClipPanel>("window").Sized(20, 400).Rotated(90).At(0, 50), "clipped");
  Time::SetScale(0);

  // The last button covers (0, 0) too, but its window, turned by 90 degrees, lets through only Y
  // 40 to 60. The disabled, flat and hidden ones are passed over, so the clear one takes the tap.
  // At (80, 0) the raised one, which starts at X 50, wins by its depth.
  Tap({0, 0});
  Tap({80, 0});
  Tap({0, 50});
  EXPECT_EQ(Noted(), (Lines{"clear", "raised", "clipped"}));
  EXPECT_EQ(Input::Selected()->Name(), "clipped");
  Tap({-500, 0});
  EXPECT_EQ(Input::Selected(), nullptr);
}

TEST_F(Pointer, ASmallControlReachesItsLeastSizeButNotIntoItsNeighbour) {
  // Three controls drawn 99 wide and 108 apart, like a column of small buttons scaled down, on a blocker.
  AddBlocker(root, "ground");
  auto column = root.Add("column").Scaled(0.62F);
  for (const char* name : {"left", "middle", "right"}) {
    auto button = AddButton(column, name).Sized(160, 170);
    // Counted in units of the world, after scaling: 140 gives a reach of 70 to each side, where
    // the drawn half width is 49.6.
    button->touch.least_size = 140;
    button.GetNode().SetX(static_cast<float>(button.GetNode().SiblingIndex() - 1) * 108 / 0.62F);
  }
  auto flat = AddButton(root, "flat").Sized(0, 0).At(0, 300);
  flat->touch.least_size = 140;
  AddButton(root, "small").Sized(50, 50).At(600, 80)->touch.least_size = 140;
  root.Add<Button>("cover", {.on_click = Note("cover")}).Sized(300, 100).At(600, 0);
  Time::SetScale(0);

  // Where two reaches overlap, the nearer control wins: between -108 and 0 the line is at -54, so
  // -55 goes to the left one and -53 to the middle. A control without size gets no reach. At (600,
  // 45) the cover lies above the small one's reach and takes the tap; at 52 the cover has ended.
  const struct {
    Vec2 at;
    const char* taken_by;
  } kTaps[] = {
      {{-108 - 69, 0}, "left"},
      {{-108, 69}, "left"},
      {{-108 + 53, 0}, "left"},
      {{-108 + 55, 0}, "middle"},
      {{108 - 55, 0}, "middle"},
      {{108 - 49, 0}, "right"},
      {{108 + 69, 0}, "right"},
      {{108 + 72, 0}, ""},
      {{0, 75}, ""},
      {{0, 300}, ""},
      {{600, 45}, "cover"},
      {{600, 52}, "small"},
  };
  for (const auto& tap : kTaps) {
    Tap(tap.at);
    EXPECT_EQ(Noted(), tap.taken_by[0] ? Lines{tap.taken_by} : Lines{}) << tap.at.x << ", " << tap.at.y;
  }
}

TEST_F(Pointer, TheReleaseGoesToThePressedNodeButOnlyANearUncoveredOneClicks) {
  AddButton(root, "click")->touch.on_release = Note("release");
  // Half the button's width is 100, so 120 is a little outside and still clicks, while 600 gives a
  // release alone.
  Drag({0, 0}, {120, 0}, 3);
  EXPECT_EQ(Noted(), (Lines{"release", "click"}));
  Drag({0, 0}, {600, 0}, 3);
  EXPECT_EQ(Noted(), Lines{"release"});

  Press({0, 0});
  AddBlocker(root, "blocker");
  Release({0, 0});
  EXPECT_EQ(Noted(), Lines{"release"});
  Press({0, 0});
  EXPECT_TRUE(Input::Pressed() && Input::Held());
}

TEST_F(Pointer, ATapWithinOneFrameIsPolledAsAPressAndThenARelease) {
  // Sent without running a frame, so that press and release arrive in the same one; the release is
  // then held back for the next.
  Input::Send({.kind = Kind::kPress});
  Send({.kind = Kind::kRelease});
  EXPECT_TRUE(Input::Pressed() && Input::Held() && !Input::Released());
  Step();
  EXPECT_TRUE(!Input::Pressed() && !Input::Held() && Input::Released());
}

TEST_F(Pointer, AScrollViewTakesDragsFromItsButtonsCoastsAndStopsAtItsEnd) {
  auto view = root.Add<ScrollView>("view", ScrollView::Setup{}).Sized(400, 400);
  view->Content().Attach<Grid>({.cell = {200, 200}, .columns = 1});
  for (const char* name : {"a", "b", "c", "d", "e"}) AddButton(view->Content(), name);
  Step(2);
  Tap({0, 100});
  // Starts on b, which must not click. The drag gives at most 200 of the 600 units to the end, and
  // the coasting has to cover the rest.
  Drag({0, -150}, {0, 50}, 4);
  Step(180);
  Tap({0, -100});
  // By now c lies at Y 300, beyond the view's edge at 200, and must not be clicked there.
  Tap({0, 300});
  EXPECT_EQ(Noted(), (Lines{"a", "e"}));
  EXPECT_NEAR(view->Content().Find("e")->WorldPosition().y, -100, 0.01);
}

TEST_F(Pointer, APagerSettlesOnTheNextChildAfterAFlick) {
  auto view = root.Add<ScrollView>("view", {.horizontal = true}).Sized(600, 400);
  view->Content().Attach<Grid>({.cell = {600, 0}});
  for (const char* name : {"a", "b", "c"}) view->Content().Add(name).Sized(500, 300);
  auto& pager = view->Content().Attach<CenterOnChild>();
  Step(5);
  pager.on_finished = Note("arrived");
  // The 120 units are far less than half a cell of 600, so it is the speed of the flick that turns
  // the page.
  Drag({100, 0}, {-20, 0}, 5);
  Step(60);
  EXPECT_EQ(pager.Centered()->Name(), "b");
  EXPECT_NEAR(pager.Centered()->WorldPosition().x, 0, 0.01);
  EXPECT_EQ(Noted(), Lines{"arrived"});
}

TEST_F(Pointer, ADraggedItemTakesTheCellItWasDroppedAt) {
  auto row = root.Add<Grid>("row", {.cell = {200, 0}, .sort_by_x = true}).Scaled(0.5);
  for (const char* name : {"a", "b", "c"}) row.Add<DragItem>(name).Sized(180, 180);
  Step();
  Drag({-100, 0}, {50, 40}, 5);
  // Cells are 100 apart on the screen, and a is dropped between b at 0 and c at 100. So b moves to
  // the first cell, -200 in the row's own units, and a snaps to the middle one, losing its offset
  // in Y.
  EXPECT_EQ(row.GetNode().Find("b")->X(), -200);
  EXPECT_EQ(row.GetNode().Find("a")->Position(), Vec2(0, 0));
}

TEST_F(Pointer, ASliderFollowsThePointerWithinItsEnds) {
  auto slider = root.Add<Slider>("slider", Slider::Setup{}).Sized(400, 50);
  Press({100, 0});
  EXPECT_FLOAT_EQ(slider->Value(), 0.75);
  MoveTo({-900, 300});
  EXPECT_EQ(slider->Value(), 0);
}

TEST_F(Pointer, ATextInputComposesEditsLimitsAndMasks) {
  auto input =
      root.Add<TextInput>("input", {.text_area = {-150, -30, 300, 60}, .max_length = 4}).Sized(300, 60);
  Send({.kind = Kind::kText, .text = "unheard"});
  Tap({0, 0});
  Send({.kind = Kind::kPreedit, .text = "하"});
  Send({.kind = Kind::kPreedit, .text = "한"});
  EXPECT_EQ(input->Value(), "한");
  // The committed text replaces the preedit, drops the line break and is cut at four letters:
  // 한글ab. Left and Backspace then remove the a.
  Send({.kind = Kind::kText, .text = "한\n글abc"});
  Send({.kind = Kind::kKeyDown, .key = Key::kLeft});
  Send({.kind = Kind::kKeyDown, .key = Key::kBackspace});
  EXPECT_EQ(input->Value(), "한글b");

  input->SetPassword(true);
  EXPECT_EQ(input.GetNode().GetInChildren<Label>()->Text(), "•••");
  Tap({500, 0});
  EXPECT_FALSE(input->HasFocus());
}

TEST_F(Pointer, AKeyInALongLineLaysOutOnlyTheStretchItChanges) {
  auto input = root.Add<TextInput>("input", {.text_area = {-150, -30, 300, 60}, .max_length = 400});
  input.Sized(300, 60);
  Tap({0, 0});
  std::u32string model = U"가나다" + std::u32string(150, U'a');
  Send({.kind = Kind::kText, .text = text::FromCodePoints(model)});
  std::size_t caret = model.size();

  // Pieces outside the field are hidden, and the search has to include them for the whole text to
  // be found.
  const auto labels = [&] { return input.GetNode().GetAllInChildren<Label>(Search::kIncludeHidden); };
  const struct {
    platform::InputEvent event;
    int repeat = 1;
  } kEdits[] = {
      {{.kind = Kind::kText, .text = "b"}},
      {{.kind = Kind::kKeyDown, .key = Key::kBackspace}, 3},
      {{.kind = Kind::kKeyDown, .key = Key::kLeft}, 40},
      {{.kind = Kind::kText, .text = "한"}, 30},
      {{.kind = Kind::kKeyDown, .key = Key::kDelete}, 2},
      {{.kind = Kind::kKeyDown, .key = Key::kHome}},
      {{.kind = Kind::kKeyDown, .key = Key::kBackspace}},
      {{.kind = Kind::kKeyDown, .key = Key::kDelete}, 5},
      {{.kind = Kind::kKeyDown, .key = Key::kEnd}},
      {{.kind = Kind::kText, .text = "z"}, 5},
  };
  for (const auto& edit : kEdits) {
    for (int i = 0; i < edit.repeat; ++i) {
      std::map<const Label*, std::string> before;
      for (const Label* label : labels()) before[label] = label->Text();
      Send(edit.event);

      const Key key = edit.event.key;
      if (edit.event.kind == Kind::kText) model.insert(caret++, text::ToCodePoints(edit.event.text));
      // Backspace after Home finds the caret at 0 and must change nothing, which the model repeats
      // with its guard.
      if (key == Key::kBackspace && caret > 0) model.erase(--caret, 1);
      if (key == Key::kDelete && caret < model.size()) model.erase(caret, 1);
      if (key == Key::kLeft) --caret;
      if (key == Key::kHome) caret = 0;
      if (key == Key::kEnd) caret = model.size();
      ASSERT_EQ(input->Value(), text::FromCodePoints(model));

      // The pieces, read from left to right, are the text; a key changes one, or splits it in two.
      std::vector<Label*> row = labels();
      // Sorted by place on the screen, so that the check does not lean on the order of the pieces
      // in the tree.
      std::sort(row.begin(), row.end(), [](const Label* a, const Label* b) {
        return a->GetNode().WorldPosition().x < b->GetNode().WorldPosition().x;
      });
      std::string shown;
      int changed = 0;
      int drawn = 0;
      for (const Label* label : row) {
        shown += label->Text();
        // A piece that was not there before counts as changed, so a split may give two: the
        // shortened piece and the new one.
        changed += before.contains(label) && before[label] == label->Text() ? 0 : 1;
        drawn += label->GetNode().IsActive() ? 1 : 0;
        EXPECT_LE(text::ToCodePoints(label->Text()).size(), 24U);
      }
      EXPECT_EQ(shown, input->Value());
      EXPECT_LE(changed, 2);
      EXPECT_LE(drawn, 3) << "of " << row.size() << " pieces, only those in the field are drawn";
    }
  }
}

TEST_F(Pointer, TheCaretStandsApartInItsOwnColourAndThePreeditIsUnderlined) {
  constexpr Color kCaret = Color::Hex(0x2A9DF0);
  auto input = root.Add<TextInput>(
      "input",
      {.text_area = {-150, -30, 300, 60}, .style = {.color = Color::Hex(0x43325E)}, .caret_color = kCaret});
  input.Sized(300, 60);
  Tap({0, 0});
  Send({.kind = Kind::kText, .text = "김"});
  Send({.kind = Kind::kPreedit, .text = "미"});

  Node& caret = *input.GetNode().Find("Window/Caret");
  const Node& underline = *input.GetNode().Find("Window/Text/Underline");
  const Label& label = *input.GetNode().GetInChildren<Label>();
  const std::vector<Rect> letters = label.LetterRects();
  ASSERT_EQ(letters.size(), 2U);
  // Letter rectangles are in the label's own units, and are taken to the world before they are
  // compared with the caret and the underline.
  const auto world_x = [&](float x) { return label.GetNode().ToWorld({x, 0}).x; };
  EXPECT_GE(caret.WorldRect().x - world_x(letters[1].Max().x), 4);
  EXPECT_EQ(caret.Get<Swatch>()->Tint(), kCaret);
  EXPECT_TRUE(underline.IsActive());
  EXPECT_NEAR(underline.WorldRect().x, world_x(letters[1].x), 0.5);
  EXPECT_NEAR(underline.WorldRect().Max().x, world_x(letters[1].Max().x), 0.5);
  EXPECT_LT(underline.WorldRect().Max().y, label.GetNode().ToWorld(letters[1].Centre()).y);

  Send({.kind = Kind::kText, .text = "미"});
  EXPECT_EQ(input->Value(), "김미");
  EXPECT_FALSE(underline.IsActive());
}

}  // namespace
}  // namespace lyrabee::test
