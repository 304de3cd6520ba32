/*
 * Builds the node trees of two popups, the stamp card and the reward announcement, and hands their
 * parts to the components that run them. Each builder takes a popup frame, fills its board from
 * back to front, and attaches the component to the frame's root with references to the nodes it
 * will drive. The closing controls are bound after that, because they call a method of the
 * component. The labels handed over start empty. A day's cell is built by a function that its
 * component also keeps, so that the cell can be copied later.
 */
#include "shell/account/attendance.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"
#include "shell/overlay/popup_frame.h"

namespace lyrabee::Container {
namespace {

// From the centre of one day to the next. With day 4 in the middle, the days stand from 218 * (1 -
// 4) = -654 to 218 * (7 - 4) = 654, inside a card 1640 wide.
constexpr float kDayPitch = 218;
constexpr Color kOpenWell = Color::Hex(0xF9E6BA);
// This picture and the next serve both popups, so a reward looks the same beside the card's totals
// and in its announcement.
constexpr const char* kPointsArt = "shell/overlay/reward-points";
constexpr const char* kHoneyArt = "shell/overlay/reward-honey";

// Fills one day's cell. `last` picks the gift and the honey for the card's final day, where the
// others get the plain open picture and a coin.
void BuildDay(Node& cell, bool last) {
  auto board = cell.Add<Picture>("Board", "shell/overlay/day-board");
  auto caption = kit::Line(board, "Caption", {}, kit::BodyText(44), 180).At(0, 102);
  auto well = board.Add<Picture>("Well", "shell/overlay/day-well").At(0, -20);
  // The open and the stamped picture share the middle of the well, so they are meant to take turns
  // there.
  auto open = well.Add<Picture>("Open", last ? "shell/overlay/gift" : "shell/overlay/day-open");
  if (last) open.With<Sway>({.degrees = 6, .grow = 0.05, .seconds = 1.6});
  auto stamped = well.Add<Picture>("Stamped", "shell/overlay/day-stamped").Scaled(0.85);
  auto reward =
      board.Add<Picture>("Reward", last ? kHoneyArt : "shell/kit/coin").At(58, -98).Scaled(last ? 0.32 : 0.5);
  // The `copy` template captures `last` by value, because it runs after this function has
  // returned; a copied seventh day therefore gets its gift and honey again. It calls BuildDay only
  // when a copy is made, so the recursion does not run on by itself.
  cell.Attach<Container_Popup_Attend_Item>({.Txt_Day = caption,
                                            .Sp_Board = board,
                                            .Sp_RewordBoard = well,
                                            .Obj_StempIcon = open,
                                            .Obj_Foot = stamped,
                                            .Obj_Score = reward,
                                            .BoardColor_Nor = kWhite,
                                            .BoardColor_Checked = kit::kHoney.light,
                                            .RewordBoardColor_Nor = kOpenWell,
                                            .RewordBoardColor_Checked = kit::kPaper.light,
                                            .copy = [last](Node& copy) { BuildDay(copy, last); }});
}

// Returns the label and not the well, since the number is the part that the card has to change
// later.
Placed<Label> AddTotal(Node& board, std::string name, const char* art, float x) {
  auto well = kit::Well(board, std::move(name), {320, 120}).At(x, -215);
  well.Add<Picture>("Icon", art).At(-125, 6).Scaled(0.56);
  return kit::Line(well, "Total", {}, kit::BodyText(68), 180).At(50, 0);
}

// Stays hidden, because the burst starts when the node is shown. Positive y points up, so a
// gravity of 0 lets the stars fly straight out until drag slows them, while -700 pulls the
// confetti down.
Placed<Particles> AddBurst(Node& parent, std::string name, std::vector<Art> arts, double gravity) {
  return parent
      .Add<Particles>(std::move(name), {.arts = std::move(arts),
                                        .tints = {kit::kHoney.light, kit::kCoral.light, kit::kSky.light,
                                                  kit::kLeaf.light, kit::kGrape.light},
                                        .burst = 36,
                                        .seconds = {1, 1.5},
                                        .speed = {600, 1400},
                                        .spin = {-240, 240},
                                        .gravity = {0, gravity},
                                        .drag = 1.2})
      .At(0, 80)
      .Hidden();
}

}  // namespace

Container_Popup_Attend& AddAttendPopup(Node& layer) {
  const PopupFrame frame = AddPopupFrame(layer, "AttendPopup", {1640, 760});
  // It rises rather than grows: a board this full is dear to draw at ever new sizes.
  auto board = frame.board.With<Tweener>({.property = Property::kY,
                                          .from = -200,
                                          .to = -30,
                                          .seconds = 0.3,
                                          .ease = Ease::kOutBack,
                                          .unscaled = true});
  kit::Ribbon(board, "Ribbon", "popup_attend_title"_key).At(0, 375).Scaled(1.2);

  auto days = board.Add("Days").At(0, 75);
  // The card takes the children of this node for its days, so nothing else may be added to it, and
  // they must be added in the order of the days.
  for (int day = 1; day <= Container_Popup_Attend::kDays; ++day) {
    BuildDay(days.Add("Day" + std::to_string(day)).At(kDayPitch * static_cast<float>(day - 4), 0),
             day == Container_Popup_Attend::kDays);
  }
  auto points = AddTotal(board, "Points", kPointsArt, -540);
  auto honey = AddTotal(board, "Honey", kHoneyArt, -130);
  board.Add<Picture>("Clock", kit::GlyphArt("stopwatch-fill"))
      .Sized(76, 76)
      .At(160, -212)
      .Tinted(kit::kCoral.base);
  // Aligned left, so that the text keeps its start beside the clock while its length changes.
  auto countdown =
      kit::Line(board, "Countdown", {}, kit::BodyText(52, kit::kInk, TextAlign::kLeft), 490).At(460, -215);

  auto sparkles = kit::Sparkles(board);
  // Added after the days and the sparkles, so that it is drawn over the cell it comes down on.
  auto stamp = board.Add("Stamp").Hidden();
  stamp.Add<Picture>("Picture", "shell/overlay/stamp").At(0, 105);  // Its sole is on the node.

  // The shake is attached to the board, so a jolt is the board's own, while the card's component
  // sits on the root above it.
  auto& card = frame.root.Attach<Container_Popup_Attend>({.ShakeControl = board.Attach<Shake>(),
                                                          .trAttendGroup = days,
                                                          .Obj_Stemp = stamp,
                                                          .Particle = sparkles,
                                                          .Txt_RemainTime = countdown,
                                                          .Txt_Epoint = points,
                                                          .Txt_Ppoint = honey});
  AddCloseCorner(frame, {&card, &Container_Popup_Attend::Hide});
  return card;
}

Container_Popup_Reword& AddRewordPopup(Node& layer) {
  const PopupFrame frame = AddPopupFrame(layer, "RewardPopup", {900, 720});
  auto board = frame.board;
  board.Add<Picture>("Rays", "shell/kit/rays")
      .Sized(520, 520)
      .At(-130, 70)
      .Tinted(kit::kHoney.light)
      .With<Spin>({.degrees_per_second = -20});
  kit::Ribbon(board, "Ribbon", "popup_reward_title"_key).At(0, 355);

  // Both icons lie on the same spot of one swaying node, so one of them is to be seen at a time.
  auto icons = board.Add("Icons").At(-130, 85).With<Sway>({.degrees = 4, .grow = 0.05, .seconds = 1.6});
  auto points = icons.Add<Picture>("Points", kPointsArt);
  auto honey = icons.Add<Picture>("Honey", kHoneyArt);
  auto count = kit::Line(board, "Count", {}, kit::BodyText(136, kit::kCoral.base), 320).At(200, 70);
  auto comment = kit::Text(board, "Comment", {}, kit::BodyText(52)).Sized(760, 150).At(0, -160);
  // The comment can be a message's title from the server, so it is printed as it stands and not
  // read for markup.
  comment->SetMarkup(false);
  auto ok = kit::RoundButton(board, "OK", kit::kDone).At(0, -345).Scaled(1.1);

  // The bursts hang on the root and come after the board, so they are drawn over it and do not
  // move or scale with it.
  auto stars = AddBurst(frame.root, "Stars", {"shell/kit/particle-star", "shell/kit/particle-sparkle"}, 0);
  auto confetti =
      AddBurst(frame.root, "Confetti", {"shell/kit/particle-confetti", "shell/kit/particle-streamer"}, -700);

  // The numeric value of `RewordType` picks from `arIcons`, so the order here must follow that
  // enum, and a new type needs its picture at the matching place.
  auto& popup = frame.root.Attach<Container_Popup_Reword>({.arParticles = {stars, confetti},
                                                           .Obj_Board = board,
                                                           .arIcons = {points, honey},
                                                           .Txt_Comment = comment,
                                                           .Txt_Count = count});
  // One action serves the button and the back key, so both go through the same check in Hide. The
  // button gets it only now, since the popup did not exist when the button was made.
  const Action<> close{&popup, &Container_Popup_Reword::Hide};
  ok->SetOnClick(close);
  OnBackKey(frame.root, close);
  return popup;
}

}  // namespace lyrabee::Container
