/*
 * Builds the post box screen: three tabs, a board with a hidden page for each, and the popups for
 * reading an answer and writing a question. Row builders are passed to the lists as templates,
 * from which an item pool makes rows as entries arrive. The panels come first, since the screen's
 * own component takes references to them, and the clicks are bound once the component they call
 * exists. Later children are drawn over earlier ones, so the order of the calls decides what
 * covers what.
 */
#include "shell/account/furniture.h"
#include "shell/account/post_questions.h"
#include "shell/account/screens.h"
#include "shell/overlay/popup_frame.h"

namespace lyrabee::Container {
namespace {

// A row centred in the list's 1320 ends at 635, short of the scroll mark, which begins at 646.
constexpr Vec2 kRowSize{1270, 152};
// The date, the collect button and the tags are all placed by this, so the right-hand column lines
// up across the three tabs.
constexpr float kMarkX = 480;
constexpr int kLongestQuestion = 1000;

/// The sign and the title at the left of a row.
Placed<Label> AddRowTitle(Node& row, kit::Sign sign) {
  AddRoundSign(row, sign).At(-560, 2);
  return kit::PlainLine(row, "Title", LeftText(48), 800).At(-90, 5);
}

// The whole row is the button, so the sign, title and date go on its face. The item is attached to
// the row itself, where the list looks for it when it takes a row from the pool.
void BuildNoticeRow(Node& row) {
  auto button = AddRowButton(row, "Open", kRowSize);
  Node& face = kit::FaceOf(button);
  auto& item = row.Attach<Container_Panel_Noti_Item>(
      {.Txt_Title = AddRowTitle(face, {"announcement-fill", kit::kCoral}),
       .Txt_Date = kit::PlainLine(face, "Date", kit::BodyText(38, kit::kSoftInk), 250).At(kMarkX, 5)});
  button->SetOnClick({&item, &Container_Panel_Noti_Item::OnClick_Item});
}

// Here the ground is a plain panel and only the collect button can be pressed, unlike the rows of
// the other two tabs.
void BuildMessageRow(Node& row) {
  kit::Panel(row, "Ground", kRowSize);
  row.Add<Picture>("Collected", "shell/kit/mark-done").At(kMarkX, 4);  // Under the button, until that goes.
  auto collect =
      kit::PillButton(row, "Collect", {.caption = "post_collect"_key, .width = 340, .glyph = "gift-fill"})
          .At(kMarkX - 10, 0)
          .Scaled(0.82)
          .With<Sway>(kit::kPulse);
  auto& item = row.Attach<Container_Panel_Msg_Item>(
      {.Txt_Title = AddRowTitle(row, {"mail-fill", kit::kSky}), .Obj_Button = collect});
  collect->SetOnClick({&item, &Container_Panel_Msg_Item::OnClick_Item});
}

Placed<Swatch> AddTag(Node& face, const char* name, TextKey caption, const kit::Tone& tone) {
  // The radius of 36 is half the height of 72, which makes the ends full half circles.
  auto tag = face.Add<Swatch>(name, tone.base, 36).Sized(240, 72).At(kMarkX, 5);
  kit::Line(tag, "Caption", caption, kit::FaceText(40, tone), 210);
  return tag;
}

void BuildQuestionRow(Node& row) {
  auto button = AddRowButton(row, "Open", kRowSize);
  Node& face = kit::FaceOf(button);
  // Both tags lie on the same spot, and "Unread" is added second, so it covers "Answered" if both
  // are active.
  auto& item = row.Attach<Container_Panel_QnA_Item>(
      {.Txt_Title = AddRowTitle(face, {"question-fill", kit::kGrape}),
       .Obj_Button = AddTag(face, "Answered", "post_answered"_key, kit::kLeaf),
       .Obj_ReadButton = AddTag(face, "Unread", "post_unread"_key, kit::kCoral)});
  button->SetOnClick({&item, &Container_Panel_QnA_Item::OnClick_Item});
}

/// `foot` is kept free at the bottom of the board.
PostList AddList(Node& tab, Template row, TextKey nothing, float foot = 0) {
  // Shortens the view by `foot` and raises it by half of that, so its top stays where it was. With
  // 0 it reaches from 364 down to -336; with 50 it is 650 high, centred at 39, and reaches from
  // 364 down to -286.
  auto view = AddScroller(tab, "List", {1320, 700 - foot}).At(0, 14 + foot / 2);
  auto empty = tab.Add("Empty").At(0, foot / 2).Hidden();
  empty.Add<Picture>("Picture", "shell/menus/no-post").At(0, 70);
  kit::Line(empty, "Comment", nothing, kit::BodyText(52, kit::kSoftInk), 1100).At(0, -170);
  // The cell is 10 higher than a row, which leaves that gap between neighbours.
  auto rows = AddCells(view, "Rows", {0, kRowSize.y + 10});
  return {.ItemPool = rows.Attach<UIItemPool>(std::move(row)), .scrollview = view, .Obj_Empty = empty};
}

// What the answer popup needs of a sheet: the view to scroll and the two labels to fill.
struct Letter {
  Ref<ScrollView> view;
  Ref<Label> text;
  Ref<Label> date;
};

// The parts are placed from the sheet's height, so one function serves both sizes. At a height of
// 280 the sign is at 66, the text shows from 117 down to -69, and the date stands below it at -96.
Letter AddLetter(Node& board, const char* name, kit::Sign sign, float height, float y) {
  auto sheet = kit::Panel(board, name, {1340, height}).At(0, y);
  AddRoundSign(sheet, sign).At(-590, height / 2 - 74);
  auto view = AddScroller(sheet, "Scroll", {1150, height - 94}).At(60, 24);
  // Markup is off because the text is what somebody typed, and its characters have to appear as
  // written. The label starts with no height of its own and is aligned to the top.
  auto text = view->Content()
                  .Add<Label>("Text", {.style = LeftText(44), .markup = false, .top = true})
                  .Sized(1100, 0);
  auto date = kit::PlainLine(sheet, "Date", kit::BodyText(34, kit::kSoftInk, TextAlign::kRight), 500)
                  .At(370, 44 - height / 2);
  return {view, text, date};
}

Container_Panel_QnA_Answer& AddAnswerPopup(Node& screen) {
  const PopupFrame frame = AddPopupFrame(screen, "AnswerPopup", {1460, 920});
  auto board = frame.board.At(0, -20).With<PopsIn>();
  auto title = kit::PlainLine(board, "Title", kit::BodyText(60), 1150).At(0, 370);
  // The question's sheet covers 35 to 315 and the answer's -370 to 20, which leaves a gap of 15
  // between them.
  const Letter question = AddLetter(board, "Question", {"question-fill", kit::kGrape}, 280, 175);
  const Letter answer = AddLetter(board, "Answer", {"chat-3-fill", kit::kLeaf}, 390, -175);
  auto& popup = frame.root.Attach<Container_Panel_QnA_Answer>({.Txt_Title = title,
                                                               .Txt_Question = question.text,
                                                               .TxT_Answer = answer.text,
                                                               .Txt_ResDate = question.date,
                                                               .Txt_AnswerDate = answer.date,
                                                               .Scroll_Answer = answer.view,
                                                               .Scroll_Question = question.view});
  AddCloseCorner(frame, {&popup, &UIPanelObject::Hide});
  return popup;
}

// The send button gets its click after the popup is attached, because the action needs the popup's
// address. The limits on length, 60 for the subject and 1000 for the body, are set on the fields
// themselves.
Container_Panel_QnA_Question& AddQuestionPopup(Node& screen) {
  const PopupFrame frame = AddPopupFrame(screen, "QuestionPopup", {1460, 820});
  auto board = frame.board.With<PopsIn>();
  kit::Ribbon(board, "Ribbon", "post_question"_key, kit::kGrape).At(0, 405);
  auto title =
      kit::TextField(board, "Subject", {.placeholder = "post_subject"_key, .width = 1300, .max_length = 60})
          .At(0, 235);
  auto body = kit::TextField(
                  board, "Body",
                  {.placeholder = "post_body"_key, .width = 1300, .max_length = kLongestQuestion, .lines = 6})
                  .At(0, -70);
  auto send =
      kit::PillButton(board, "Send", {.caption = "post_send"_key, .glyph = "send-plane-fill"}).At(0, -385);
  auto& popup = frame.root.Attach<Container_Panel_QnA_Question>(
      {.Input_Title = title, .Input_Question = body, .Obj_Send = send});
  send->SetOnClick({&popup, &Container_Panel_QnA_Question::OnClick_Send});
  AddCloseCorner(frame, {&popup, &UIPanelObject::Hide});
  return popup;
}

// The dot goes on the tab's face, near its upper right corner, and is returned because two
// components switch it.
Placed<Picture> AddDot(const Button& tab) {
  return kit::FaceOf(tab)
      .Add<Picture>("Dot", "shell/kit/dot")
      .At(120, 45)
      .With<Sway>({.grow = 0.2, .seconds = 1.2});
}

}  // namespace

void BuildPostBox(Node& screen) {
  using Post = Container_Panel_Post;
  screen.Add<Picture>("Lane", "shell/menus/post-lane");
  AddHoveringBee(screen, {875, 280}, 0.45);
  auto tabs = screen.Add("Tabs").At(0, 382);
  // Tabs 300 wide stand 314 apart, which leaves 14 between them.
  auto news_tab = kit::TabButton(tabs, "News", "post_news"_key, 300).At(-380, 0);
  auto mail_tab = kit::TabButton(tabs, "Mail", "post_mail"_key, 300).At(-66, 0);
  auto help_tab = kit::TabButton(tabs, "Help", "post_help"_key, 300).At(248, 0);
  auto mail_dot = AddDot(mail_tab);
  auto help_dot = AddDot(help_tab);

  auto board = kit::Board(screen, "Board", {1400, 800}).At(80, -70);
  auto news = board.Add("Notices").Hidden();
  auto mail = board.Add("Messages").Hidden();
  auto help = board.Add("Questions").Hidden();
  auto controls = screen.Add("Controls");  // Below the popups, which have to cover them.

  auto& notices = news.Attach<Container_Panel_Noti>(AddList(news, BuildNoticeRow, "post_no_news"_key));
  // The dot is shared: the post box sets it from the account's flag on opening, and this panel
  // corrects it when the list arrives.
  auto& messages =
      mail.Attach<Container_Panel_Msg>(AddList(mail, BuildMessageRow, "post_no_mail"_key), mail_dot);
  // The list gives up 50 at its foot to make room for the "Write" button below it. The popups are
  // added to the screen and not to this page, so they can cover the tabs and the back button too.
  auto& questions =
      help.Attach<Container_Panel_QnA>({.list = AddList(help, BuildQuestionRow, "post_no_questions"_key, 50),
                                        .Popup_Answer = AddAnswerPopup(screen),
                                        .Popup_Question = AddQuestionPopup(screen),
                                        .Obj_Dot = help_dot});
  kit::PillButton(help, "Write",
                  {.caption = "post_write"_key, .tone = kit::kGrape, .width = 600, .glyph = "pencil-fill"},
                  {&questions, &Container_Panel_QnA::OnClick_Quetion})
      .At(0, -370);

  // Panels and buttons must both follow the order of `PostPanel_State`, as ChangeState uses its
  // value as the index into either list.
  auto& post = screen.Attach<Post>({.arPanels = {notices, messages, questions},
                                    .arButtons = {news_tab, mail_tab, help_tab},
                                    .Obj_MsgDot = mail_dot,
                                    .Obj_QnADot = help_dot});
  news_tab->SetOnClick({&post, &Post::OnClick_Noti});
  mail_tab->SetOnClick({&post, &Post::OnClick_Msg});
  help_tab->SetOnClick({&post, &Post::OnClick_QnA});
  // Added last, but into a node that was made before the popups, so they still cover it.
  AddBackButton(controls, {&post, &Post::OnClick_Back});
}

}  // namespace lyrabee::Container
