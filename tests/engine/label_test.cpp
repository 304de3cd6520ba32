#include "engine/widgets/label.h"
#include "engine/canvas.h"
#include "engine/engine_fixture.h"

namespace lyrabee::test {
namespace {

using Labels = EngineFixture;

platform::TextLayout Drawn(const Node& node) {
  const platform::DrawList list = CollectDrawList(node);
  return list.empty() ? platform::TextLayout() : std::get<platform::DrawText>(list.front().what).layout;
}

// The renderer keeps pixels for a layout, so a label that turns back to an earlier look must draw that layout
// again and not a new one.
TEST_F(Labels, TurningBackToAnEarlierTextOrStyleDrawsTheSameLayoutAgain) {
  auto label = root.Add<Label>("Caption", "Go", TextStyle{.color = {1, 1, 1, 1}});
  const platform::TextLayout plain = Drawn(label);
  label->SetTextColor({0.5F, 0.5F, 0.5F, 1});
  const platform::TextLayout grey = Drawn(label);
  EXPECT_NE(grey, plain);
  label->SetTextColor({1, 1, 1, 1});
  EXPECT_EQ(Drawn(label), plain);
  label->SetTextColor({0.5F, 0.5F, 0.5F, 1});
  EXPECT_EQ(Drawn(label), grey);

  label->SetText("Stop");
  EXPECT_EQ(label->PlainText(), "Stop");
  EXPECT_NE(Drawn(label), grey);
  label->SetText("Go");
  EXPECT_EQ(Drawn(label), grey);
  label.GetNode().SetSize({20, 0});
  EXPECT_NE(Drawn(label), grey) << "a new width sets the text anew";
}

}  // namespace
}  // namespace lyrabee::test
