#include "engine/engine_fixture.h"
#include "engine/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/drag_item.h"
#include "engine/widgets/layout.h"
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

  Tap({0, 0});
  Tap({80, 0});
  Tap({0, 50});
  EXPECT_EQ(Noted(), (Lines{"clear", "raised", "clipped"}));
  EXPECT_EQ(Input::Selected()->Name(), "clipped");
  Tap({-500, 0});
  EXPECT_EQ(Input::Selected(), nullptr);
}

TEST_F(Pointer, TheReleaseGoesToThePressedNodeButOnlyANearUncoveredOneClicks) {
  AddButton(root, "click")->touch.on_release = Note("release");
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
  Drag({0, -150}, {0, 50}, 4);
  Step(180);
  Tap({0, -100});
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
  Send({.kind = Kind::kText, .text = "한\n글abc"});
  Send({.kind = Kind::kKeyDown, .key = Key::kLeft});
  Send({.kind = Kind::kKeyDown, .key = Key::kBackspace});
  EXPECT_EQ(input->Value(), "한글b");

  input->SetPassword(true);
  EXPECT_EQ(input.GetNode().GetInChildren<Label>()->Text(), "•••");
  Tap({500, 0});
  EXPECT_FALSE(input->HasFocus());
}

}  // namespace
}  // namespace lyrabee::test
