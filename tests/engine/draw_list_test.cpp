/*
 * Checks in what order and with which transforms nodes come out in a draw list. Swatches carry
 * their letter as a red value, so a whole list can be read back as a short string. The transform
 * of a turned node is compared with a matrix product built by hand.
 */
#include "engine/canvas.h"
#include "engine/engine_fixture.h"
#include "engine/graphic.h"
#include "engine/widgets/picture.h"

namespace lyrabee::test {
namespace {

using DrawLists = EngineFixture;

/// Each swatch is told by the red of its colour, a tenth for each letter from "A".
std::string Names(const platform::DrawList& list) {
  std::string names;
  for (const platform::DrawCommand& command : list) {
    if (const auto* rect = std::get_if<platform::DrawRect>(&command.what)) {
      // 'H' is stored as 0.7 and read as 7 after rounding; 'L' needs 1.1, so a red above one has
      // to come through unclamped.
      names += static_cast<char>('A' + std::lround(rect->color.r * 10));
    } else {
      names += std::holds_alternative<platform::PushClip>(command.what) ? "[" : "]";
    }
  }
  return names;
}

Node& AddSwatch(Node& parent, char name, int depth = 0) {
  Node& node =
      parent.Add<Swatch>(std::string(1, name), Color{(name - 'A') / 10.0F, 0, 0, 1}).At(0, 0).Sized(10, 10);
  node.SetDepth(depth);
  return node;
}

TEST_F(DrawLists, FollowDepthThenSiblingOrderAtEveryLevelAndSkipWhatIsHidden) {
  Node& a = AddSwatch(root, 'A', 2);
  AddSwatch(a, 'B', 1);
  AddSwatch(a, 'C', 0);
  AddSwatch(a, 'D', 1);
  AddSwatch(a, 'E', 1).SetActive(false);
  AddSwatch(root, 'F').SetActive(false);
  Node& clipped = AddSwatch(root, 'G');
  clipped.Attach<ClipPanel>();
  Node& inner = AddSwatch(clipped, 'H', 1);
  AddSwatch(inner, 'I', 1);
  AddSwatch(inner, 'J', 0);
  AddSwatch(clipped, 'K', 0);
  AddSwatch(root, 'L', 2);
  AddSwatch(root, 'M', 1).SetAlpha(0);

  // G at depth 0 comes before A and L, both at 2, which keep their sibling order; M is left out
  // for its alpha. Within A, C comes before B and D, and within H, J before I. The clip opens
  // after G itself and closes after its children.
  EXPECT_EQ(Names(CollectDrawList(root)), "G[KHJI]ACBDL");
  // A list that is filled again holds only the new frame.
  platform::DrawList list = CollectDrawList(root);
  a.SetDepth(0);
  CollectDrawList(root, list);
  EXPECT_EQ(Names(list), "ACBDG[KHJI]L");
}

TEST_F(DrawLists, FollowATurnAsItChangesAndComesBack) {
  Node& turned = AddSwatch(root, 'A');
  turned.SetPosition({100, 50});
  turned.SetScale({2, 1});
  // Angles come back after others, so a rotation kept from an earlier angle would show. The floats
  // are compared exactly, hence the plain scaling at 0 degrees.
  for (const float degrees : {30.0F, 90.0F, 30.0F, 0.0F, 90.0F}) {
    turned.SetRotation(degrees);
    const Affine scaling = Affine::Scaling({2, 1});
    const Affine local =
        Affine::Translation({100, 50}) * (degrees == 0 ? scaling : Affine::Rotation(degrees) * scaling);
    const Affine expected = kScreenFromWorld * local * kYDown;
    const Affine drawn = CollectDrawList(root).front().transform;
    EXPECT_EQ(std::tie(drawn.a, drawn.b, drawn.c, drawn.d, drawn.tx, drawn.ty),
              std::tie(expected.a, expected.b, expected.c, expected.d, expected.tx, expected.ty))
        << degrees;
  }
}

}  // namespace
}  // namespace lyrabee::test
