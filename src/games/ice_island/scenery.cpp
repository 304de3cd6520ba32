/*
 * Makes the pictures, puppets and labelled blocks that the stages and their how-to pages share,
 * and fills in the Floes and IceCracks structs that the stage code later drives. Most functions
 * add a node to the parent and return it for the caller to place. The order of the calls matters,
 * since what is added later lies in front.
 */
#include "games/ice_island/scenery.h"

#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"

namespace lyrabee::IceLand {
namespace {

// Blocks and hollows share these, so that both keep the same corners when SetBlockWidth stretches
// them.
constexpr Insets kBlockCorners{48, 48, 48, 48};
constexpr float kBlockTextMargin = 22;

}  // namespace

Placed<Picture> AddSea(Node& parent) { return parent.Add<Picture>("Sea", "games/ice_island/sea"); }

Placed<Picture> AddRink(Node& parent) { return parent.Add<Picture>("Rink", "games/ice_island/rink"); }

void AddHorizon(Node& parent) { parent.Add<Picture>("Horizon", "games/ice_island/horizon").At(0, 330); }

void AddIsland(Node& parent) { parent.Add<Picture>("Island", "games/ice_island/island").At(0, -470); }

void AddIceField(Node& parent) { parent.Add<Picture>("Field", "games/ice_island/ice_field").At(0, -370); }

Placed<Puppet> AddPenguin(Node& parent, std::string state) {
  return parent.Add<Puppet>("Penguin", {.art = "games/ice_island/penguin", .state = std::move(state)});
}

Placed<Puppet> AddBoat(Node& parent) { return parent.Add<Puppet>("Boat", "games/ice_island/boat"); }

// The picture is a child of the swaying floe and bobs with it. As the picture is what comes back,
// a caller places the floe by its parent. Different phases keep neighbours from bobbing in step.
Placed<Picture> AddFloe(Node& parent, double phase) {
  auto floe =
      parent.Add<Picture>("Floe", "games/ice_island/floe").With<Sway>({.offset = {0, 6}, .phase = phase});
  return kit::WordPicture(floe, "Picture", 180).At(0, 28);
}

// The start and end points belong to the stage, so they stay put while the panel travels between
// them. The corner points belong to the panel, and so share the coordinates of floes added to it.
// The caller still has to fill wordBTNs and bubbleImage.
Floes AddFloePanel(Node& stage, float from_y, float to_y, Rect area) {
  auto panel = stage.Add("Floes").At(0, from_y);
  return {.btnPanel = panel,
          .btnPanelInitSetPoint = stage.Add("FloesInitPoint").At(0, from_y),
          .btnPanelEndSetPoint = stage.Add("FloesEndPoint").At(0, to_y),
          .initUnderLeftPoint = panel.Add("UnderLeftPoint").At(area.x, area.y),
          .initUpRightPoint = panel.Add("UpRightPoint").At(area.x + area.width, area.y + area.height)};
}

Placed<Node> AddCrack(Node& parent, IceCracks& cracks) {
  // Names count from 1 and the list from 0, so "iceBreak_1" is the crack that Mend(0) closes.
  auto crack = parent.Add("iceBreak_" + std::to_string(cracks.objCrackList.size() + 1));
  const Ref<Node> thin = crack.Add<Picture>("Thin", "games/ice_island/crack_thin").Hidden();
  const Ref<Node> wide = crack.Add<Picture>("Wide", "games/ice_island/crack_wide").Hidden();
  // IceCracks::Open relies on this order: the thin part at 0, the wide one at 1.
  cracks.objCrackList.push_back({thin, wide});
  return crack;
}

Placed<Picture> AddWordSign(Node& parent) {
  auto sign = parent.Add<Picture>("WordSign", "games/ice_island/word_sign");
  kit::Line(sign, "Text", {}, kit::LearningText(104, kWhite), 480).At(0, -6);
  return sign;
}

Placed<Picture> AddIceBlock(Node& parent, std::string name) {
  auto block =
      parent.Add<Picture>(std::move(name), {.art = "games/ice_island/ice_block", .slice = kBlockCorners});
  kit::Line(block, "Text", {}, kit::LearningText(64), 0).At(0, 10);
  // The block keeps its width here. The call is for the label, which gets its room from it.
  SetBlockWidth(block, block.GetNode().Size().x);
  return block;
}

Placed<Picture> AddHollow(Node& parent, std::string name) {
  return parent.Add<Picture>(std::move(name), {.art = "games/ice_island/ice_hollow", .slice = kBlockCorners});
}

void SetBlockWidth(Node& block, float width) {
  block.SetSize({width, block.Size().y});
  // A hollow has no label and is only resized. On a block 400 wide the label gets 400 - 2 * 22 =
  // 356.
  if (Node* text = block.Find("Text")) text->SetSize({width - 2 * kBlockTextMargin, text->Size().y});
}

}  // namespace lyrabee::IceLand
