/*
 * Builds the four popups for genre, avatar, stage and dances as hidden boards below one parent.
 * Each builder fills a row with buttons or tiles, attaches the popup's component to the board and
 * adds a close button. The components know the buttons by their position in the row, so the order
 * in which children are added is part of the contract. The avatar goes to the dance editor and the
 * stage node to the stage popup.
 */
#include <fmt/core.h>

#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "song/dancer/dancer_puppet.h"
#include "song/performance/choosers.h"
#include "song/performance/layouts.h"
#include "song/performance/lesson_lock.h"
#include "song/song_scenery.h"

namespace lyrabee::SongPreform {
namespace {

constexpr int kDanceTiles = 8;

Placed<Node> AddBoard(Node& parent, std::string name, Vec2 size) {
  return kit::Board(parent, std::move(name), size).Hidden().GetNode();
}

void AddCloseButton(Chooser& chooser) {
  Node& board = chooser.GetNode();
  // Hide is virtual, so the press runs the popup's own version, such as the genre popup's with its
  // OnHide. The place is half the board's size less 20 each way: (830, 150) on a board of 1700 by
  // 340.
  kit::RoundButton(board, "Close", kit::kClose, {&chooser, &Chooser::Hide})
      .At(board.Size() / 2 - Vec2{20, 20})
      .Scaled(0.8);
}

/// An empty row, with a tick that marks its choice.
ChoiceRow AddTickedRow(Node& board, float pitch, float tick_y) {
  auto row = board.Add<Grid>("Row", {.cell = {pitch, 0}}).At(0, 15);
  // The tick hangs on the board and not in the grid, where ChoiceRow would count it as a button.
  return {row, board.Add<Picture>("Tick", "shell/kit/mark-done").At(0, tick_y)};
}

void AddGenreChooser(Node& parent) {
  auto board = AddBoard(parent, "GenreChooser", {1700, 340});
  const ChoiceRow row = AddRingedRow(board.Add("Choices").At(0, 12), 190, 1);
  // ChoiceRow reads a button's position as its SongType, so this list has to run in the order of
  // the enum.
  for (const SongType genre : Container::kAllSongTypes)
    kit::PictureButton(row.gridGroup->GetNode(), "Genre-" + GenreArtName(genre), GenreButtonArt(genre));
  AddCloseButton(board.Attach<SongPreform_SongType>(row));
}

void AddAvatarChooser(Node& parent) {
  constexpr Vec2 kSize{270, 330};
  auto board = AddBoard(parent, "AvatarChooser", {1400, 520});
  const ChoiceRow row = AddTickedRow(board, 300, -150);
  // The position doubles as the SongAvatarType, which ChangeAvatar uses to select the button.
  for (int i = 0; i < static_cast<int>(SongAvatarType::End); ++i) {
    auto button = kit::BareButton(row.gridGroup->GetNode(), fmt::format("Avatar{}", i), kSize);
    AddTile(kit::FaceOf(button), kit::kTeal, 0.8);
    AddDancer(kit::FaceOf(button), "Dancer", static_cast<SongAvatarType>(i), SongType::End)
        .At(0, -120)
        .Scaled(0.36);
    // It takes the presses itself, since the row switches its buttons on and off.
    auto badge = button.Add<Pressable>("Lock").Sized(kSize);
    badge.Add<Picture>("Padlock", "song/pages/lock").At(0, -30).Scaled(0.7);
    AddCaption(badge, {}, kSize.x, {0, -140});
    // The level rises with the position: avatar 0 gets level 0, avatar 1 level 1, and so on.
    badge.With<SongPreform_LesosnLock>({.UnlockLevel = i});
  }
  AddCloseButton(board.Attach<SongPreform_Popup_Avatar>(row));
}

void AddStageChooser(Node& parent, Node& stage) {
  constexpr float kScale = 0.12F;
  auto board = AddBoard(parent, "StageChooser", {1700, 340});
  const ChoiceRow row = AddTickedRow(board, 260, -65);
  std::vector<Template> stages = StageTemplates();
  for (int i = 0; const Template& picture : stages) {
    Node& face =
        kit::FaceOf(kit::BareButton(row.gridGroup->GetNode(), fmt::format("Stage{}", i++), {250, 150}));
    // The template builds a whole stage at design size, which is then scaled down to a thumbnail;
    // the clip panel goes on the same node.
    picture(face.Add("Picture").Sized(kDesignSize).Scaled(kScale).With<ClipPanel>());
    // Tied to the picture's scale, so both shrink together: 0.12 / 0.4 = 0.3.
    face.Add<Picture>("Frame", "song/pages/stage-frame").Scaled(kScale / 0.4F);
  }
  // The templates are moved only after the loop has read them. Their order matches the buttons,
  // since OnClick_Stage uses one index for both.
  AddCloseButton(board.Attach<SongPreform_Popup_Stage>({row, stage, std::move(stages)}));
}

Placed<Button> AddArrow(Node& parent, const char* name, float side, Vec2 place) {
  // The side is -1 or 1 and mirrors the place: {100, -195} with -1 becomes (-100, -195).
  return kit::RoundButton(parent, name, {side < 0 ? "left-fill" : "right-fill", kit::kHoney})
      .At(side * place.x, place.y);
}

void AddDanceTile(Node& row, int number) {
  auto tile = row.Add(fmt::format("Tile{}", number));
  AddTile(tile, kit::kSky, 0.8).At(0, 40);
  // Both labels start empty; the item's Init writes the number and ChangeDance the letter.
  auto& item = tile.Attach<SongPreform_Dance_Item>(
      {.aniDummy = AddDanceDummy(tile, {0, -80}, 0.36),
       .txtDanceNum = kit::Line(tile, "Letter", {}, kit::BodyText(72), 80).At(0, -190),
       .txtListNum = kit::Line(tile, "Number", {}, kit::BodyText(60), 120).At(0, 250),
       .objLine = tile.Add<Swatch>("Line", kit::kPaper.deep, 3).Sized(6, 500).At(-180, 20)});
  AddArrow(tile, "Left", -1, {100, -195})
      .Scaled(0.65)
      ->SetOnClick({&item, &SongPreform_Dance_Item::OnClick_Left});
  AddArrow(tile, "Right", 1, {100, -195})
      .Scaled(0.65)
      ->SetOnClick({&item, &SongPreform_Dance_Item::OnClick_Right});
}

void AddDanceEditor(Node& parent, SongPreform_Character& avatar) {
  using Editor = SongPreform_Popup_Dance;
  auto board = AddBoard(parent, "DanceEditor", {1600, 740});
  auto row = board.Add<Grid>("Row", {.cell = {360, 0}}).At(0, 10);
  // The editor takes its tile count from the row's children, so this number is also the most sung
  // measures it can edit. Four tiles in view take 4 * 360 = 1440 of the board's 1600.
  for (int i = 1; i <= kDanceTiles; ++i) AddDanceTile(row, i);
  // The arrows come before the editor, which needs them in its setup, and get their actions after
  // it, as those need its address.
  auto earlier = AddArrow(board, "Earlier", -1, {830, 40});
  auto later = AddArrow(board, "Later", 1, {830, 40});
  auto& editor =
      board.Attach<Editor>({.gridGroup = row, .Character = avatar, .btnRight = later, .btnLeft = earlier});
  earlier->SetOnClick({&editor, &Editor::OnClick_Left});
  later->SetOnClick({&editor, &Editor::OnClick_Right});
  kit::RoundButton(board, "Check", kit::kDone, {&editor, &Editor::OnClick_Check}).At(0, -370);
  AddCloseButton(editor);
}

}  // namespace

void AddChoosers(Node& parent, SongPreform_Character& avatar, Node& stage) {
  AddGenreChooser(parent);
  AddAvatarChooser(parent);
  AddStageChooser(parent, stage);
  AddDanceEditor(parent, avatar);
}

}  // namespace lyrabee::SongPreform
