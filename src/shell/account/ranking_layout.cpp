/*
 * Builds the node tree of the ranking screen: the podium on the left, the board with the scrolling
 * rows on the right and the account's own standing below them. The widgets that the screen fills
 * itself are collected in a Container_Rank::Setup, which is moved into the component once it is
 * complete. Podium places and rows are components of their own, attached to their nodes as they
 * are built.
 */
#include "shell/account/furniture.h"
#include "shell/account/ranking.h"
#include "shell/account/screens.h"
#include "shell/overlay/escape_event.h"

namespace lyrabee::Container {
namespace {

// Fixed, whatever the server sends: a 21st entry has no row, and rows without an entry show
// dashes.
constexpr int kRowCount = 20;

struct PodiumPlace {
  Vec2 face;
  float scale;
};

// In order of rank, as Fill gives entry 0 to place 0: the first stands in the middle and highest,
// the second on the left, the third on the right.
constexpr PodiumPlace kPodium[] = {{{-480, -30}, 1.2}, {{-735, -135}, 1.05}, {{-225, -185}, 1.05}};
constexpr float kNamePlateY = -478;

Placed<Container_Avater_Face> AddPortrait(Node& holder) {
  holder.Add<Picture>("Ring", "shell/scenes/portrait-ring");
  return holder.Add<Container_Avater_Face>("Face");
}

Container_Rank_Top& AddPodiumPlace(Node& podium, int index) {
  const PodiumPlace& where = kPodium[index];
  auto place = podium.Add("Place" + std::to_string(index + 1));
  auto portrait = place.Add("Portrait").At(where.face).Scaled(where.scale).With<Sway>(kit::Bob(index * 0.3));
  auto face = AddPortrait(portrait);
  // As a child of the portrait the crown moves and grows with it: 0.85 times the portrait's 1.2
  // gives 1.02.
  if (index == 0)
    portrait.Add<Picture>("Crown", "shell/menus/crown").At(0, 125).Scaled(0.85).With<Sway>({.degrees = 5});
  // Hung on the place and not on the portrait, so the plate neither sways nor scales, and all
  // three stay level.
  auto plate = kit::Plate(place, "Plate", 244).At(where.face.x, kNamePlateY);
  auto name = kit::PlainLine(plate, "Name", kit::BodyText(42), 200).At(0, 3);
  return place.Attach<Container_Rank_Top>({.Txt_Nick = name, .Avatar_Face = face});
}

Container_RankItem& AddRow(Node& rows, int number) {
  // The length of this list also decides which ranks get a medal: InitRank_Num shows a number from
  // rank 4 on.
  const std::vector<Art> medals{"shell/menus/medal-1", "shell/menus/medal-2", "shell/menus/medal-3"};
  auto row = kit::Panel(rows, "Row" + std::to_string(number), {820, 136});
  auto medal = row.Add<Picture>("Medal", medals.front()).At(-342, 4).Scaled(0.85);
  // Shares the medal's spot, since InitRank_Num shows only one of the two.
  auto rank = kit::Line(row, "Rank", {}, kit::BodyText(56), 100).At(-342, 4);
  auto face = AddPortrait(row.Add("Portrait").At(-228, 2).Scaled(0.6));
  auto name = kit::PlainLine(row, "Name", LeftText(48), 220).At(-46, 4);
  auto score =
      kit::PlainLine(row, "Score", kit::BodyText(52, kit::kHoney.deep, TextAlign::kRight), 130).At(135, 4);
  auto bonus = row.Add<Picture>("Bonus", "shell/menus/bonus-badge").At(305, 4).Scaled(0.86);
  // Inside the badge, so hiding the badge for a bonus of 0 hides the points too.
  auto points = kit::Line(bonus, "Points", {}, kit::BodyText(42, kWhite), 100).At(35, 0);
  return row.Attach<Container_RankItem>({.who = {name, face},
                                         .Txt_Rank = rank,
                                         .Sp_Rank = medal,
                                         .Ar_Sprite_Ranks = medals,
                                         .Txt_Score = score,
                                         .Obj_Bonus = bonus,
                                         .Txt_BonusPoint = points});
}

}  // namespace

void BuildRanking(Node& screen) {
  Container_Rank::Setup setup;
  screen.Add<Picture>("Arena", "shell/menus/arena");
  auto podium = screen.Add("Podium");
  podium.Add<Picture>("Steps", "shell/menus/podium").At(-480, -280);
  for (int i = 0; i < std::ssize(kPodium); ++i) setup.Ar_TopRank.emplace_back(AddPodiumPlace(podium, i));
  podium
      .Add<Particles>("Glitter", {.arts = {"shell/kit/particle-sparkle"},
                                  .tints = {kWhite, kit::kHoney.light},
                                  .rate = 4,
                                  .speed = {90, 190},
                                  .degrees = {10, 170},
                                  .growth = 0.3})
      .At(-480, 150)
      .Sized(200, 40);

  auto board = kit::Board(screen, "Board", {940, 960}).At(455, -40);
  kit::Ribbon(board, "Ribbon", "rank_title"_key).At(0, 470);
  setup.Txt_Week = kit::PlainLine(board, "Week", kit::BodyText(38, kit::kSoftInk), 700).At(0, 375);
  setup.scrollView = AddScroller(board, "List", {866, 630}).At(0, 30);
  // Cells of 140 for rows of 136 leave a gap of 4. The view is 630 high and so holds four and a
  // half of the 20 rows.
  auto rows = AddCells(*setup.scrollView, "Rows", {0, 140});
  for (int number = 1; number <= kRowCount; ++number) setup.arRankItems.emplace_back(AddRow(rows, number));

  auto mine = kit::Well(board, "Mine", {820, 116}).At(0, -355);
  kit::Line(mine, "Caption", "rank_mine"_key, LeftText(44, kit::kSoftInk), 220).At(-260, 0);
  setup.Txt_MyRank = kit::PlainLine(mine, "Rank", kit::BodyText(64, kit::kCoral.deep), 250).At(-10, 0);
  mine.Add<Picture>("Coin", "shell/kit/coin").At(190, 0).Scaled(0.6);
  setup.Txt_MyPoint = kit::PlainLine(mine, "Score", LeftText(60), 150).At(315, 0);

  auto& rules = screen.Attach<Container_Rank>(std::move(setup));
  OnBackKey(screen, {&rules, &Container_Rank::OnClick_Back});
}

}  // namespace lyrabee::Container
