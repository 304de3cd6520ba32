/*
 * Builds the page of the learning report: tabs along the top, the table of lessons on the left of
 * the board and a well with the summaries on its right. Each builder of a summary fills one node,
 * attaches the matching component to it and returns it as a UIPanelObject, so BuildReportPage can
 * handle the four alike. The widgets are gathered in a Container_Report::Setup, which is moved
 * into the component last.
 */
#include "shell/account/furniture.h"
#include "shell/account/report.h"

namespace lyrabee::Container {
namespace {

// The pitch of the table, for rows and columns alike. A row spans eight cells, one for the lesson
// and seven for its activities, which makes 8 * 132 = 1056 and fits the scroller's 1100.
constexpr Vec2 kCell{132, 76};
constexpr float kTableX = -330;
constexpr float kTabY = 400;

/// Column 0 holds the lesson's number.
float ColumnX(int column) { return kCell.x * (static_cast<float>(column) - 3.5F); }

Container_Report_Row& AddRow(Node& rows, int lesson) {
  // Alternating colours tell neighbouring rows apart. The 4 taken off the height are the gap
  // between them.
  auto row = rows.Add<Swatch>("Row" + std::to_string(lesson), lesson % 2 == 1 ? kWhite : kit::kPaper.base, 24)
                 .Sized(kCell.x * 8, kCell.y - 4);
  Container_Report_Row::Setup setup;
  // ColumnX centres the eight columns on the row: column 0 lies at 132 * -3.5 = -462 and column 7
  // at 462.
  setup.Txt_Lesson = kit::Text(row, "Lesson", {}, kit::BodyText(44, kit::kGrape.base)).At(ColumnX(0), 0);
  // In the interface's font an "O" looks like a zero.
  for (int i = 1; auto& cell : setup.arActCell) {
    cell =
        kit::Line(row, "Cell" + std::to_string(i), {}, kit::LearningText(38), kCell.x - 14).At(ColumnX(i), 0);
    ++i;
  }
  return row.Attach<Container_Report_Row>(std::move(setup));
}

void AddColumnHeads(Node& heads) {
  constexpr TextStyle kStyle = kit::BodyText(32, kit::kSoftInk);
  kit::Line(heads, "Lesson", "report_lesson"_key, kStyle, kCell.x).At(ColumnX(0), -66);
  // The looks must come in the order of the activities in a record, since the cells below are
  // filled by that index.
  for (int i = 1; const ActivityLook& look : kActivityLooks) {
    auto head = heads.Add("Head" + std::to_string(i)).At(ColumnX(i), 0);
    head.Add<Picture>("Picture", look.art).Scaled(0.46);
    kit::Line(head, "Name", look.name, kStyle, kCell.x - 4).At(0, -66);
    ++i;
  }
}

/// A figure under its caption, beside a picture.
Placed<Label> AddFigureCard(Node& page, const char* name, TextKey caption, const char* art, float y) {
  auto card = kit::Panel(page, name, {560, 290}).At(0, y);
  card.Add<Picture>("Picture", {.art = art, .fit = Picture::Fit::kContain})
      .Sized(210, 200)
      .At(-155, 4)
      .With<Sway>({.degrees = 3});
  kit::Line(card, "Caption", caption, kit::BodyText(44, kit::kSoftInk), 290).At(110, 70);
  return kit::Line(card, "Figure", {}, kit::BodyText(110), 290).At(110, -30);
}

UIPanelObject& BuildPoints(Node& page) {
  return page.Attach<Container_Report_Point>(
      {.Txt_Total = AddFigureCard(page, "Total", "report_total"_key, "shell/overlay/reward-points", 155),
       .Txt_Week = AddFigureCard(page, "Week", "report_week"_key, "shell/overlay/trophy", -155)});
}

UIPanelObject& BuildLessons(Node& page) {
  constexpr Vec2 kBadgePlaces[] = {{-185, 55}, {0, 55}, {185, 55}, {-92, -185}, {92, -185}};
  auto card = kit::Panel(page, "Cleared", {560, 140}).At(0, 250);
  kit::Line(card, "Caption", "report_cleared"_key, LeftText(44, kit::kSoftInk), 340).At(-70, 5);
  Container_Report_Lesson::Setup setup;
  setup.Txt_ClearLesson = kit::Text(card, "Figure", {}, kit::BodyText(96)).At(185, 4);
  for (int i = 0; i < std::ssize(kBadgePlaces); ++i) {
    const std::string number = std::to_string(i + 1);
    auto place = page.Add("Level" + number).At(kBadgePlaces[i]);
    // Stays visible whatever the level. Only the badge laid over it goes into Ar_ClearLabel, so a
    // level not yet earned shows as a faint shape.
    place.Add<Picture>("Shade", "shell/menus/badge-" + number)
        .Scaled(0.72)
        .Tinted(kit::kWood.light)
        .Faded(0.25);
    setup.Ar_ClearLabel.push_back(place.Add<Picture>("Badge", "shell/menus/badge-" + number)
                                      .Scaled(0.74)
                                      .With<Sway>({.degrees = 3, .phase = i * 0.2}));
    kit::Text(place, "Needed", std::to_string(GLOBAL::NEED_LESSON_COUNT.at(i)),
              kit::BodyText(36, kit::kWood.deep))
        .At(0, -114);
  }
  return page.Attach<Container_Report_Lesson>(std::move(setup));
}

UIPanelObject& BuildPlays(Node& page) {
  kit::Line(page, "Caption", "report_shares"_key, kit::BodyText(44), 560).At(0, 295);
  // Container_Report_Retry finds the bars as the table's children by index, so the table must hold
  // bars alone, in the order of the activities.
  auto table = page.Add<Table>("Bars", {.gap = 42, .vertical = true, .pivot = 0}).At(-80, 225);
  Container_Report_Retry::Setup setup{.MaxWidth = 360, .Table_Progress = table};
  for (const ActivityLook& look : kActivityLooks) {
    // Starts 1 wide, as Init sets the width. The pivot on the left edge makes the bar grow to the
    // right only, away from its picture and share, which are its children and hide with it.
    auto bar = table.Add<Swatch>("Bar" + std::to_string(table.GetNode().ChildCount() + 1), look.tone.base, 14)
                   .Sized(1, 42)
                   .Pivoted(0, 0.5);
    bar.Add<Picture>("Picture", look.art).Scaled(0.4).At(-170, 0);
    setup.Ar_ProgressText.push_back(
        kit::Line(bar, "Share", {}, kit::BodyText(42, kit::kInk, TextAlign::kRight), 110).At(-70, 0));
  }
  setup.Obj_Empty = page.Add("Empty");
  setup.Obj_Empty->Add<Picture>("Picture", "shell/menus/not-found").At(0, 20);
  kit::Line(*setup.Obj_Empty, "Comment", "report_no_plays"_key, kit::BodyText(44, kit::kSoftInk), 560)
      .At(0, -220);
  return page.Attach<Container_Report_Retry>(std::move(setup));
}

UIPanelObject& BuildTimes(Node& page) {
  const auto add = [&page](const char* name, TextKey caption, kit::Sign sign, Vec2 size, float y) {
    auto card = kit::Panel(page, name, size).At(0, y);
    const float line = size.y / 2 - 74;
    AddRoundSign(card, sign).At(-212, line).Scaled(0.9);
    kit::Line(card, "Caption", caption, LeftText(42, kit::kSoftInk), 200).At(-52, line);
    return kit::Line(card, "Time", {}, kit::BodyText(72), 200).At(155, line);
  };
  const auto place_under = [](Placed<Label> time) {
    // Reaches the card through the label's parent, so the label must be a direct child of the
    // card.
    return kit::PlainLine(*time.GetNode().Parent(), "Place", kit::BodyText(38), 500).At(0, -52);
  };
  auto longest = add("Longest", "report_longest"_key, {"time-fill", kit::kCoral}, {560, 230}, 205);
  auto shortest = add("Shortest", "report_shortest"_key, {"stopwatch-fill", kit::kSky}, {560, 230}, -40);
  auto average = add("Average", "report_average"_key, {"time-duration-fill", kit::kLeaf}, {560, 156}, -248);
  return page.Attach<Container_Report_Time>({.Txt_Vest = longest,
                                             .Txt_VestAct = place_under(longest),
                                             .Txt_Worst = shortest,
                                             .Txt_WorstAct = place_under(shortest),
                                             .Txt_Average = average});
}

struct View {
  const char* name;
  TextKey caption;
  UIPanelObject& (*build)(Node&);
};

// In the order of Container_Report_State, because ChangeState uses the state's number as the index
// of both the tab and the page.
constexpr View kViews[] = {{"Points", "report_points"_key, BuildPoints},
                           {"Lessons", "report_lessons"_key, BuildLessons},
                           {"Plays", "report_plays"_key, BuildPlays},
                           {"Time", "report_time"_key, BuildTimes}};

}  // namespace

void BuildReportPage(Node& page) {
  Container_Report::Setup setup;
  auto tabs = page.Add("Tabs").At(0, kTabY);
  auto board = kit::Board(page, "Board", {1850, 870}).At(0, -88);
  for (int step = 1; step <= GLOBAL::MAX_STEP_COUNT; ++step) {
    // Step 1 lands at -638 and step 2 at -416; tabs 216 wide at a distance of 222 leave a gap of
    // 6.
    setup.Ar_StepBtns.push_back(AddStepTab(tabs, step, 216).At(-860 + 222 * static_cast<float>(step), 0));
  }

  AddColumnHeads(board.Add("Heads").At(kTableX, 345));
  setup.scrollView = AddScroller(board, "Table", {1100, 570}).At(kTableX, -35);
  setup.Grid_Rows = AddCells(*setup.scrollView, "Rows", kCell);
  // UpdateCellText hides the rows that a shorter step doesn't need.
  for (int lesson = 1; lesson <= std::ranges::max(GLOBAL::MAX_LESSON_COUNT); ++lesson) {
    setup.arRows.emplace_back(AddRow(setup.Grid_Rows->GetNode(), lesson));
  }
  setup.Txt_UpdateTime =
      kit::PlainLine(board, "Updated", kit::BodyText(34, kit::kSoftInk), 900).At(kTableX, -350);

  auto summary = kit::Well(board, "Summary", {630, 710}).At(560, 25);
  // The tabs stand at 122, 332, 542 and 752, on the same line as the steps. A tab and its page are
  // added in the same pass, so their indices match.
  for (float x = 122; const View& view : kViews) {
    setup.arMenus.push_back(kit::TabButton(tabs, view.name, view.caption, 206).At(x, 0));
    setup.arPages.emplace_back(view.build(summary.Add(view.name)));
    x += 210;
  }
  page.Attach<Container_Settiing_Report>();
  page.Attach<Container_Report>(std::move(setup));
}

}  // namespace lyrabee::Container
