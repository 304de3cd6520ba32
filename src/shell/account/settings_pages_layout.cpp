/*
 * Builds the widgets of the settings pages and connects them to the components that run them. Each
 * page builder puts a titled board on its node, makes the widgets and attaches the page's
 * component with references to those it must reach. A click handler needs the component's address,
 * so it is either set after attaching, or the component is attached before the buttons that call
 * it. Texts and states that change are left to the components.
 */
#include "core/net/net_defines.h"
#include "core/net/version_manager.h"
#include "engine/sounds.h"
#include "shell/account/furniture.h"
#include "shell/account/settings_avatars.h"
#include "shell/account/settings_pages.h"

namespace lyrabee::Container {
namespace {

using Veltrano_Auth::Auth_InputCheck_Password;

constexpr float kSlotPitch = 466;
// Shared by the slots and the highlight, so that the frame sits level with the card it surrounds.
constexpr float kSlotY = 45;
// The avatar card and the add card take the same scale, as one stands in the place of the other.
constexpr float kCardScale = 0.97F;

// Makes both faces of a slot. What belongs to an existing avatar hangs under one node and the add
// button beside it, so the item can show either by switching a single node.
Container_Setting_CharItem& AddAvatarSlot(Node& slot) {
  using Item = Container_Setting_CharItem;
  auto avatar = slot.Add("Avatar");
  auto card = kit::PictureButton(avatar, "Select", "signin/card").Scaled(kCardScale);
  auto figure = kit::FaceOf(card).Add<Container_Panel_Login_Custom_Player>("Figure").At(0, -115).Scaled(0.62);
  auto name = kit::TextField(avatar, "Name", {.width = 440}).At(0, -200).Scaled(0.82);
  // The field must have a child named "Placeholder" with a Label, as the result is dereferenced at
  // once. Markup is turned off so that text in it is shown letter for letter.
  auto& placeholder = *name.GetNode().Find("Placeholder")->Get<Label>();
  placeholder.SetMarkup(false);
  auto pen = kit::RoundButton(avatar, "Rename", {"pencil-fill", kit::kSky}).At(-80, -345).Scaled(0.84);
  // Takes the same place as the pen, so only one of the two should be visible at a time.
  auto check = kit::RoundButton(avatar, "Confirm", kit::kDone).At(-80, -345).Scaled(0.84);
  auto remove = kit::RoundButton(avatar, "Delete", {"delete-2-fill", kit::kCoral}).At(80, -345).Scaled(0.84);
  auto add = kit::PictureButton(slot, "Add", "signin/card-add").Scaled(kCardScale);
  kit::Line(kit::FaceOf(add), "Caption", "setting_avatar_add"_key, kit::BodyText(), 340).At(0, -202);

  auto& item = slot.Attach<Item>({.CustomPlayer = figure,
                                  .objCharacterInfo = avatar,
                                  .objAddButton = add,
                                  .inputNick = name,
                                  .txtPlaceholder = placeholder,
                                  .objPen = pen,
                                  .objCheck = check});
  card->SetOnClick({&item, &Item::OnClick_Select});
  pen->SetOnClick({&item, &Item::OnClick_ChangeNick});
  check->SetOnClick({&item, &Item::OnClick_CheckChangeNick});
  name->on_submit = {&item, &Item::OnClick_CheckChangeNick};
  remove->SetOnClick({&item, &Item::OnClick_Delete});
  add->SetOnClick({&item, &Item::OnClick_Add});
  return item;
}

/// Returns the button and its check mark.
std::pair<Ref<Button>, Ref<Node>> AddOrderCard(Node& row, const char* name, const char* art, TextKey caption,
                                               float x) {
  constexpr Vec2 kSize{480, 310};
  // Rim and mark share this parent, so ShowChoice turns both on or off with one call.
  auto check = row.Add(std::string(name) + "Check").At(x, 0);
  check.Add<Swatch>("Rim", kit::kLeaf.base, 48).Sized(kSize + Vec2{16, 10}).At(0, 2);
  auto card = AddRowButton(row, name, kSize).At(x, 0);
  kit::FaceOf(card).Add<Picture>("Order", art).At(0, 45).Scaled(0.95);
  kit::Line(kit::FaceOf(card), "Caption", caption, kit::BodyText(), 420).At(0, -90);
  // Works out to (250, 149), at the card's upper right corner.
  check.Add<Picture>("Mark", "shell/kit/mark-done").At(kSize.x / 2 + 10, kSize.y / 2 - 6);
  return {card, check};
}

Container_Setting_StudyType::Choice AddOrderRow(Node& row, const char* art, TextKey subject) {
  row.Add<Picture>("Subject", art).At(-540, 45).Scaled(0.9);
  kit::Line(row, "Caption", subject, kit::BodyText(56), 300).At(-540, -90);
  // Cards of 480 centred at -110 and 430 span -350 to 130 and 190 to 670, with 60 between them.
  // The room for the subject's caption ends at -390.
  const auto [fixed, fixed_check] =
      AddOrderCard(row, "InOrder", "shell/menus/order-fixed", "setting_in_order"_key, -110);
  const auto [free, free_check] =
      AddOrderCard(row, "Free", "shell/menus/order-free", "setting_any_order"_key, 430);
  return {.btnSeqType = fixed, .btnFreeType = free, .SeqCheck = fixed_check, .FreeCheck = free_check};
}

struct PasswordStep {
  Ref<Node> page;
  Ref<Auth_InputCheck_Password> field;
  Ref<Button> button;
};

constexpr TextStyle kWarning = kit::BodyText(38, kit::kCoral.deep);
// The field's own rule and the server's refusal appear in the same place. Typing hides the
// refusal, as Container_Setting_Modify::Init arranges.
constexpr Vec2 kWarningPlace{0, -60};

PasswordStep AddPasswordStep(Node& board, const char* name, TextKey request, TextKey confirm) {
  // Both steps lie at the same spot, so they would overlap if ShowModifyPage did not hide one of
  // them.
  auto step = board.Add(name).At(250, 0);
  kit::Line(step, "Request", request, kit::BodyText(56), 840).At(0, 220);
  auto input =
      kit::TextField(
          step, "Field",
          {.placeholder = "setting_password_field"_key, .width = 820, .glyph = "lock-fill", .password = true})
          .At(0, 85);
  auto warning =
      kit::Text(step, "Warning", "setting_password_rule"_key, kWarning).Sized(820, 110).At(kWarningPlace);
  auto button = kit::PillButton(step, "Confirm", {.caption = confirm, .width = 460}).At(0, -230);
  // The caller gets the password check attached to the field, not the bare text field, because the
  // page asks it for IsDone and GetText.
  return {step, input.Attach<Auth_InputCheck_Password>({.Obj_Comment = warning}), button};
}

void AddVideoStep(Node& list, const char* art, float scale, TextKey title, TextKey comment) {
  // ChildCount is taken before the row is added, so the first row is Step1 and the second Step2.
  auto row = kit::Panel(list, "Step" + std::to_string(list.ChildCount() + 1), {1360, 260});
  row.Add<Picture>("Picture", art).At(-480, 4).Scaled(scale);
  kit::Line(row, "Title", title, LeftText(56, kit::kGrape.deep), 900).At(180, 70);
  kit::Text(row, "Comment", comment, LeftText(42)).Sized(900, 130).At(180, -30);
}

}  // namespace

void BuildAvatarsPage(Node& page) {
  auto board = AddSettingsBoard(page, "setting_avatars"_key);
  // One highlight serves all the slots, and so hangs on the board and not in a slot.
  auto highlight = board.Add("Highlight").At(0, kSlotY);
  highlight.Add<Swatch>("Rim", kit::kHoney.base, 62).Sized(432, 574).At(0, 5);
  highlight.Add<Picture>("Mark", "shell/kit/mark-done").At(185, 262).Scaled(1.2).AtDepth(1);

  Container_Setting_Character::Setup setup{.SelectCharacter = highlight,
                                           .acSelectSound = Sound("shell/account/select")};
  for (int i = 0; i < Container_Setting_Character::MAX_CHARACTER; ++i) {
    // Index 1 lies in the middle: 0 gives -466, 1 gives 0 and 2 gives 466. With a MAX_CHARACTER
    // other than three the row would be off centre.
    setup.arCharacters[i] = AddAvatarSlot(
        board.Add("Slot" + std::to_string(i + 1)).At(kSlotPitch * static_cast<float>(i - 1), kSlotY));
  }
  page.Attach<Container_Setting_Character>(std::move(setup));
}

void BuildStudyTypePage(Node& page) {
  using Page = Container_Setting_StudyType;
  auto board = AddSettingsBoard(page, "setting_study_type"_key);
  const auto lessons =
      AddOrderRow(board.Add("Lessons").At(0, 160), "shell/scenes/lesson-complete", "report_lessons"_key);
  const auto activities = AddOrderRow(board.Add("Activities").At(0, -190), "shell/scenes/activity-game",
                                      "setting_activities"_key);
  // Lessons come first, as in Setup. Both have the same type, so a swap would compile and tie each
  // row to the other's mode.
  auto& rules = page.Attach<Page>({lessons, activities});
  lessons.btnSeqType->SetOnClick({&rules, &Page::OnClick_LessonSeqType});
  lessons.btnFreeType->SetOnClick({&rules, &Page::OnClick_LessonFreeType});
  activities.btnSeqType->SetOnClick({&rules, &Page::OnClick_ActSeqType});
  activities.btnFreeType->SetOnClick({&rules, &Page::OnClick_ActFreeType});
}

void BuildVersionPage(Node& page) {
  auto board = AddSettingsBoard(page, "setting_version"_key);
  AddStandingPanda(board, "Greet").At(-430, -290).Scaled(0.82);
  board.Add<Picture>("Logo", "shell/kit/logo").At(240, 150).Scaled(0.72);
  // This line and the next start empty and get their texts in Container_Setting_Version::Show.
  auto version = kit::Line(board, "Installed", {}, kit::BodyText(64), 800).At(240, -70);
  auto latest = kit::Line(board, "Latest", {}, kit::BodyText(48, kit::kLeaf.deep), 800).At(240, -165);
  auto store = kit::PillButton(board, "Store", {.caption = "setting_version_store"_key}).At(240, -290);
  page.Attach<Container_Setting_Version>(
      {.objGoMarket = store, .txtVersion = version, .txtNewVersion = latest});
}

void BuildVideoPage(Node& page) {
  auto view = AddScroller(AddSettingsBoard(page, "setting_videos"_key), "About", {1430, 710}).At(0, -16);
  // Attached before the list is filled, since the channel button binds to it.
  auto& rules = page.Attach<Container_Setting_Youtube>(*view);
  auto list = AddCells(view, "List", {0, 272});
  AddVideoStep(list, "shell/scenes/activity-performance", 1.05, "setting_videos_sing"_key,
               "setting_videos_sing_how"_key);
  AddVideoStep(list, "shell/menus/song-thumbnail", 0.85, "setting_videos_watch"_key,
               "setting_videos_watch_how"_key);
  AddVideoStep(list, "shell/overlay/icon-letter", 0.8, "setting_videos_share"_key,
               "setting_videos_share_how"_key);
  // Without an address there is no channel button. The button has to stay the last step, as
  // anything added below would be skipped too.
  if (VersionManager::Instance().Addresses.video_channel_url.empty()) return;
  kit::PillButton(
      list, "Channel",
      {.caption = "setting_videos_channel"_key, .tone = kit::kCoral, .width = 760, .glyph = "tv-2-fill"},
      {&rules, &Container_Setting_Youtube::OnClick_Channel});
}

void BuildPoliciesPage(Node& page) {
  using Page = Container_Setting_Policies;
  auto board = AddSettingsBoard(page, "setting_policies"_key);
  AddStandingPanda(board, "Point").At(-490, -290).Scaled(0.76);
  auto list = board.Add<Grid>("List", {.cell = {0, 168}, .columns = 1}).At(230, -15);
  auto& rules = page.Attach<Page>(AddWebViewPanel(page));

  const auto add = [&](const char* name, TextKey caption, kit::Sign sign, void (Page::*on_click)()) {
    Node& face = kit::FaceOf(AddRowButton(list, name, {900, 152}, {&rules, on_click}));
    AddRoundSign(face, sign).At(-370, 2);
    kit::Line(face, "Caption", caption, LeftText(50), 660).At(30, 5);
    face.Add<Picture>("Arrow", kit::GlyphArt("right-fill")).Sized(72, 72).At(395, 5).Tinted(kit::kWood.light);
  };
  add("Terms", "setting_terms_title"_key, {"document-2-fill", kit::kSky}, &Page::OnClick_Lyrabee);
  add("Privacy", "setting_terms_privacy"_key, {"safe-lock-fill", kit::kLeaf}, &Page::OnClick_Privacy);
  add("Marketing", "setting_terms_marketing"_key, {"announcement-fill", kit::kHoney},
      &Page::OnClick_Marketing);
  // The row is left out when there is no address, so OnClick_Youtube is not offered with an empty
  // one.
  if (!NetDefines::URL_YOUTUBE_PROVISION().empty()) {
    add("VideoTerms", "setting_terms_video"_key, {"tv-2-fill", kit::kCoral}, &Page::OnClick_Youtube);
  }
}

void BuildPasswordPage(Node& page) {
  using Page = Container_Setting_Modify;
  auto board = AddSettingsBoard(page, "setting_password"_key);
  AddStandingPanda(board, "Think").At(-480, -290).Scaled(0.76);
  const PasswordStep current =
      AddPasswordStep(board, "Current", "setting_password_current"_key, "setting_password_next"_key);
  const PasswordStep fresh =
      AddPasswordStep(board, "New", "setting_password_new"_key, "setting_password_change"_key);
  auto refused =
      kit::Line(*current.page, "Refused", "setting_password_wrong"_key, kWarning, 820).At(kWarningPlace);

  // The field names matter here: the current and the new step come in pairs of the same type, and
  // a swap would compile.
  auto& rules = page.Attach<Page>({.Obj_CheckPage = current.page,
                                   .Obj_ModifyPage = fresh.page,
                                   .Input_PassCheck = current.field,
                                   .Input_PassModify = fresh.field,
                                   .Btn_Check = current.button,
                                   .Btn_Modify = fresh.button,
                                   .Obj_PassError = refused});
  current.button->SetOnClick({&rules, &Page::OnClick_Check});
  fresh.button->SetOnClick({&rules, &Page::OnClick_Modify});
}

}  // namespace lyrabee::Container
