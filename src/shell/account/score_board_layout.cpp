/*
 * Builds the scoreboard's nodes and connects them to the classes that run it. Widgets come first
 * and are collected in a Setup, then the component is attached with it, and only then do the
 * buttons that call the component get their actions. Each step contributes a tab and a hidden
 * scroller of lesson cells, and one detail popup serves all of them. Labels created with empty
 * text get their content from the components' Init methods.
 */
#include "shell/account/furniture.h"
#include "shell/account/score_board.h"
#include "shell/account/screens.h"
#include "shell/overlay/popup_frame.h"
#include "shell/widgets/list_widgets.h"

namespace lyrabee::Container {
namespace {

constexpr const char* kCellArt = "shell/menus/score-cell";
constexpr float kFooterY = -275;

void AddLessonCell(Node& cells, int lesson) {
  auto cell = kit::PictureButton(cells, "Lesson" + std::to_string(lesson), kit::Toned(kCellArt, kit::kStone));
  Node& face = kit::FaceOf(cell);
  // Added before the two labels so that it lies behind them. Init shows it only for a lesson with
  // points.
  auto honey = face.Add<Picture>("Honey", kit::Toned(kCellArt, kit::kHoney));
  auto number = kit::Text(face, "Number", {}, kit::BodyText(56)).At(0, 38);
  auto points = kit::Line(face, "Points", {}, kit::BodyText(44, kit::kHoney.deep), 120).At(0, -24);
  cell.Attach<Container_ScoreItem>(
      {.txtNum = number, .btnItem = cell, .txtScore = points, .objEarned = honey});
}

Container_ScoreTab& AddStep(Node& tabs, Node& board, int step) {
  auto view = AddScroller(board, "Lessons" + std::to_string(step), {1460, 560}).At(0, 100).Hidden();
  auto cells = AddCells(view, "Cells", {202, 220}, 7);
  // The cells have to be added in ascending order, because Container_ScoreTab::Init numbers them
  // by position and does not read their names.
  for (int lesson = 1; lesson <= GLOBAL::LessonCount(step); ++lesson) AddLessonCell(cells, lesson);
  // Tabs stand 268 apart: step 1 is at -542, step 2 at -274 and step 3 at -6.
  auto tab = AddStepTab(tabs, step, 260).At(-810 + 268 * static_cast<float>(step), 0);
  tab.Attach<UITabObject>({.btnTabMenu = tab, .objTable = view});
  // Goes on the scroller and not on the tab button, since the component looks for its cells below
  // its own node.
  return view.Attach<Container_ScoreTab>(*view);
}

Container_ScoreDetail& AddDetail(Node& screen) {
  const PopupFrame frame = AddPopupFrame(screen, "Detail", {1680, 760});
  // Placed before the component is attached, because the constructor of Container_ScoreDetail
  // stores this node's Y as the position that slides return to.
  auto board = frame.board.At(0, -10);
  auto ribbon = kit::Ribbon(board, "Ribbon", {}).At(0, 375).Scaled(1.15);
  Container_ScoreDetail::Setup setup{
      .objPopup = board,
      .txtStep = kit::Text(board, "Step", {}, kit::BodyText(52, kit::kSoftInk)).At(-660, 295),
      .txtLesson = kit::TitleOf(ribbon)};

  for (int i = 0; const ActivityLook& look : kActivityLooks) {
    // The offset is zero for the fourth card: i = 0 gives -666, i = 3 gives 0 and i = 6 gives 666.
    // With a width of 212, neighbours are 10 apart.
    auto card = kit::Panel(board, "Activity" + std::to_string(i + 1), {212, 480})
                    .At(222 * static_cast<float>(i - 3), 0);
    card.Add<Picture>("Picture", look.art).At(0, 130).Scaled(0.85);
    kit::Line(card, "Name", look.name, kit::BodyText(38), 190).At(0, 15);
    card.Add<Picture>("Coin", "shell/kit/coin").At(-56, -72).Scaled(0.5);
    // The position in this vector is the activity index that Init reads with, so points and clears
    // are pushed once per card and in the same order. Init expects at least MAX_LESSON_ACT_COUNT
    // entries in both.
    setup.arPointLabel.push_back(kit::Line(card, "Points", {}, kit::BodyText(56), 110).At(36, -70));
    card.Add<Picture>("Done", "shell/kit/mark-done").At(-56, -160).Scaled(0.72);
    setup.arClearLabel.push_back(kit::Line(card, "Clears", {}, kit::BodyText(56), 110).At(36, -158));
    ++i;
  }
  // Attached to the frame's root, so that hiding the panel takes the whole frame away and not just
  // the board. The setup is moved from here and must be complete by now.
  auto& detail = frame.root.Attach<Container_ScoreDetail>(std::move(setup));
  kit::PillButton(board, "Go", {.caption = "score_go"_key, .width = 440, .glyph = kit::kPlay.glyph},
                  {&detail, &Container_ScoreDetail::OnGoAct})
      .At(0, -350)
      .With<Sway>(kit::kPulse);
  AddCloseCorner(frame, {&detail, &Container_ScoreDetail::Hide});
  return detail;
}

}  // namespace

void BuildScoreBoard(Node& screen) {
  screen.Add<Picture>("Honeycomb", "shell/menus/honeycomb");
  AddHoveringBee(screen, {-850, 270}, 0.45);
  auto tabs = screen.Add("Tabs").At(0, 385);
  auto board = kit::Board(screen, "Board", {1540, 850}).At(0, -92);
  Container_ScoreBord::Setup setup;
  // Container_ScoreBord::Init gives the first entry step 1, the second step 2 and so on, so the
  // steps must be added in this order.
  for (int step = 1; step <= GLOBAL::MAX_STEP_COUNT; ++step)
    setup.arScoreTab.emplace_back(AddStep(tabs, board, step));
  tabs.Attach<UITabControl>({.trTabGroup = tabs});
  setup.txtScore = kit::PointsOf(kit::PointsChip(screen, "Total", 340).At(580, 415));

  auto footer = kit::Well(board, "Footer", {1440, 156}).At(0, kFooterY);
  footer.Add<Picture>("Trophy", "shell/overlay/trophy").At(-630, 4).Scaled(0.23);
  setup.barProgress = kit::ProgressBar(footer, "Bar", 380).At(-355, 0);
  setup.txtProgress =
      kit::Line(footer, "Progress", {}, kit::BodyText(60, kit::kInk, TextAlign::kRight), 100).At(-110, 0);
  // A label of its own, because Init writes only the digits into the one before it.
  kit::Text(footer, "Percent", "%", LeftText(44)).At(-56, -5);
  setup.txtStep = kit::Line(footer, "LastStep", {}, LeftText(40, kit::kSoftInk), 200).At(150, 30);
  // Against the number, whatever the word's length in the language shown.
  kit::Line(footer, "Caption", "report_lesson"_key, kit::BodyText(46, kit::kInk, TextAlign::kRight), 140)
      .At(120, -24);
  setup.txtLesson = kit::Line(footer, "LastLesson", {}, LeftText(52), 70).At(235, -24);
  auto resume = kit::PillButton(footer, "Continue",
                                {.caption = "score_continue"_key, .width = 430, .glyph = kit::kPlay.glyph})
                    .At(500, -4)
                    .Scaled(0.94)
                    .With<Sway>(kit::kPulse);

  auto controls = screen.Add("Controls");  // Below the detail popup, which has to cover them.
  setup.objDetailPopup = AddDetail(screen);
  auto& rules = screen.Attach<Container_ScoreBord>(std::move(setup));
  // The button was built before the component existed, as part of the footer, so its action can
  // only be set now.
  resume->SetOnClick({&rules, &Container_ScoreBord::OnNowPlay});
  // The button comes late because it needs the component, yet it stays under the popup, since its
  // parent was added earlier.
  AddBackButton(controls, {&rules, &Container_ScoreBord::OnClick_Back});
}

}  // namespace lyrabee::Container
