#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"
#include "signin/auth/auth_layout.h"
#include "signin/auth/help_panels.h"
#include "signin/auth/join_panels.h"

// The panels that drop in beside the panda.

namespace lyrabee::Veltrano_Auth {
namespace {

constexpr Vec2 kPanelPlace{230, -40};
constexpr float kButtonY = -220;
constexpr Vec2 kBackPlace{-440, kButtonY};
constexpr Vec2 kWarningSize{1000, 50};
constexpr float kWarningY = -102;
constexpr float kColumnWidth = 620;

/// A board with an emblem on its top edge, a heading, and a few lines of explanation.
Placed<Node> AddNotice(Node& parent, std::string name, const char* emblem, TextKey heading, TextKey words) {
  auto panel = parent.Add(std::move(name)).At(kPanelPlace).Hidden();
  kit::Board(panel, "Board", {1180, 780});
  panel.Add<Picture>("Emblem", emblem).At(0, 410).Scaled(0.85);
  kit::Line(panel, "Heading", heading, kit::BodyText(72, kit::kCoral.deep), 1000).At(0, 245);
  kit::Text(panel, "Words", words, kit::BodyText(44)).Sized(1020, 110).At(0, 145);
  return panel;
}

Placed<Label> AddWarning(Node& parent, std::string name, TextKey words, Vec2 size) {
  return kit::Text(parent, std::move(name), words, kit::BodyText(36, kit::kCoral.deep)).Sized(size).Hidden();
}

struct AddressForm {
  Ref<Auth_InputCheck_Email> field;
  Ref<Node> refusal;
  Placed<Button> submit;

  void OnSubmit(const Action<>& send) const {
    submit->SetOnClick(send);
    field->Input_Text->on_submit = {submit, [button = submit, send] {
                                      if (button->IsEnabled()) send();
                                    }};
  }
};

AddressForm AddAddressForm(Node& panel, TextKey refusal, kit::Wording caption) {
  constexpr float kWidth = 1000;
  auto input = kit::TextField(panel, "Email",
                              {.placeholder = "login_email"_key,
                               .width = kWidth,
                               .glyph = "mail-fill",
                               .max_length = kLongestEmail,
                               .end_room = 70});
  auto& field = input.Attach<Auth_InputCheck_Email>(
      {.Obj_Comment = AddWarning(panel, "Malformed", "login_email_rule"_key, kWarningSize).At(0, kWarningY),
       .Sp_Board = input.GetNode().Get<Picture>()});
  AddFieldButton(panel, "Clear", "close-circle-fill")
      .At(kWidth / 2 - 70, 0)
      ->SetOnClick({&field, &Auth_InputCheck_Email::OnClick_Clear});
  return {field, AddWarning(panel, "Refused", refusal, kWarningSize).At(0, kWarningY),
          kit::PillButton(panel, "Submit", {std::move(caption), kit::kLeaf, 600}).At(0, kButtonY)};
}

/// A line that is ticked by a press anywhere on it. Its tick mark lies over it, and takes the next press.
struct TickRow {
  Placed<Button> row;
  Placed<Button> mark;

  template <class Box>
  Box& Drive(typename Box::Setup setup) const {
    Box& box = row.Attach<Box>(std::move(setup));
    row->SetOnClick({&box, &Box::OnClick_Check_On});
    mark->SetOnClick({&box, &Box::OnClick_Check_Off});
    return box;
  }
};

TickRow AddTickRow(Node& parent, std::string name, TextKey words, float y, float width) {
  const Vec2 size{width, 108};
  const float box_x = 50 - width / 2;
  auto row = kit::BareButton(parent, std::move(name), size).At((width - kColumnWidth) / 2, y);
  row.Add<Picture>("Box", "shell/kit/tick-box").At(box_x, 0);
  kit::Line(row, "Words", words, kit::BodyText(40, kit::kInk, TextAlign::kLeft), width - 116).At(54, 2);
  auto mark = kit::BareButton(row, "Tick", size).Hidden();
  mark.Add<Picture>("Mark", "shell/kit/tick-box-on").At(box_x, 0);
  row->touch.least_size = mark->touch.least_size = 0;  // The rows touch each other.
  return {row, mark};
}

/// One row of the form's table: a field, and room for its warning.
template <class Check>
Placed<Node> AddFieldRow(Node& table, std::string name, TextKey rule,
                         Placed<TextInput> (*add_input)(Node&, float)) {
  auto row = table.Add(std::move(name)).Sized(kColumnWidth, 260);
  add_input(row, kColumnWidth).At(0, 56);
  row.Attach<Check>({.Obj_Comment = AddWarning(row, "Warning", rule, {kColumnWidth - 30, 96}).At(0, -68)});
  return row;
}

Placed<TextInput> AddNameField(Node& parent, float width) {
  return kit::TextField(
      parent, "Name",
      {.placeholder = "login_name"_key, .width = width, .glyph = "user-3-fill", .max_length = 40});
}

}  // namespace

void AddEmailCheckPanel(Node& panels) {
  using Check = Auth_Panel_EmailCheck;
  auto panel = AddNotice(panels, "EmailCheck", "shell/overlay/icon-letter", "login_join_title"_key,
                         "login_email_check"_key);
  const AddressForm form = AddAddressForm(panel, "login_email_taken"_key, "");
  auto next = kit::RoundButton(panel, "Next", kit::kNext).At(-kBackPlace.x, kButtonY).With<Sway>(kit::kPulse);
  auto confirm = kit::RoundButton(panel, "Confirm", kit::kDone).At(-kBackPlace.x, kButtonY);
  auto& check = panel.Attach<Check>(
      {.InputCheck_Email = form.field,
       .Obj_OverlapError = form.refusal,
       .Btn_Check = form.submit,
       .Txt_EmailCheck = kit::FaceOf(form.submit).Find("Caption")->Get<Label>(),
       .Obj_NextArrow = next,
       .Btn_EmailCheck = confirm,
       .Obj_NotChecked =
           AddWarning(panel, "Unconfirmed", "login_email_unconfirmed"_key, kWarningSize).At(0, kWarningY)});
  confirm->SetOnClick({&check, &Check::OnClick_Check_Valid});
  form.OnSubmit({&check, &Check::OnClick_CheckOverLap});
  next->SetOnClick({&check, &Check::OnClick_Next});
  AddBackButton(panel, {&check, &Check::OnClick_Back}).At(kBackPlace);
}

void AddJoinPanel(Node& panels, Node& scene) {
  using Join = Auth_Panel_Join;
  constexpr float kBottomY = -320;
  constexpr float kConsentWidth = kColumnWidth - 110;
  auto panel = panels.Add("Join").At(kPanelPlace).Hidden();
  kit::Board(panel, "Board", {1420, 950});
  auto own_title = kit::Ribbon(panel, "OwnTitle", "login_join_title"_key).At(0, 465);
  auto provider_title = kit::Ribbon(panel, "ProviderTitle", "login_join_sns_title"_key).At(0, 465);

  auto table = panel.Add<Table>("Fields", {.vertical = true, .pivot = 0}).At(-335, 360);
  AddFieldRow<Auth_InputCheck_Name>(table, "NameRow", "login_name_rule"_key, AddNameField);
  auto password = AddFieldRow<Auth_InputCheck_Password>(table, "PasswordRow", "login_password_rule"_key,
                                                        AddPasswordField);

  auto column = panel.Add("Consents").At(330, 0);
  kit::Well(column, "Well", {kColumnWidth + 30, 350}).At(0, 72);
  auto boxes = column.Add("Boxes");
  const TickRow all = AddTickRow(column, "All", "login_join_agree_all"_key, 304, kColumnWidth);
  auto& group = all.Drive<Auth_CheckBox_All>({.Obj_Checkbox_Group = boxes, .Obj_CheckButton = all.mark});
  const auto add_box = [](const TickRow& line, bool required) -> Auth_CheckBox& {
    return line.Drive<Auth_CheckBox>({.Obj_CheckBox = line.mark, .IsMust = required});
  };
  add_box(AddTickRow(boxes, "Terms", "login_join_term_membership"_key, 180, kConsentWidth), true);
  add_box(AddTickRow(boxes, "Privacy", "login_join_term_privacy"_key, 72, kConsentWidth), true);
  auto& marketing =
      add_box(AddTickRow(boxes, "Marketing", "login_join_term_marketing"_key, -36, kConsentWidth), false);
  auto& adult = add_box(AddTickRow(column, "Adult", "login_join_age_check"_key, -164, kColumnWidth), true);

  auto submit = kit::PillButton(panel, "Submit", {"login_join"_key, kit::kStone, 600}).At(0, kBottomY);
  auto ready = kit::PillButton(submit, "Ready", {"login_join"_key, kit::kLeaf, 600});
  auto& join = panel.Attach<Join>({.WebView = Container::AddWebViewPanel(scene),
                                   .Obj_Veltrano_Title = own_title,
                                   .Obj_SNS_Title = provider_title,
                                   .Table_Items = table,
                                   .Btn_Join = submit,
                                   .Sp_JoinBtn_Nor = ready,
                                   .ProvisionGroup = group,
                                   .CheckBox_Marketing = marketing,
                                   .AgeCheck = adult,
                                   .arVeltranoGroup = {password}});
  for (const auto& button : {submit, ready}) button->SetOnClick({&join, &Join::OnClick_Join});
  for (const auto& [name, open] : {std::pair{"Terms", &Join::OnClick_Provision},
                                   {"Privacy", &Join::OnClick_Privacy},
                                   {"Marketing", &Join::OnClick_Marketing}}) {
    kit::RoundButton(column, std::string("Read") + name, {"document-fill", kit::kGrape}, {&join, open})
        .At(kConsentWidth / 2, boxes->Find(name)->Y())
        .Scaled(0.62);
  }
  AddBackButton(panel, {&join, &Join::OnClick_Back}).At(-540, kBottomY);
}

void AddWelcomePanel(Node& panels) {
  auto panel =
      AddNotice(panels, "Welcome", "shell/overlay/gift", "login_welcome_title"_key, "login_welcome"_key);
  auto address =
      kit::PlainLine(kit::Well(panel, "Well", {1000, 130}).At(0, 20), "Address", kit::BodyText(52), 920);
  kit::Shadow(panel, 130).At(0, -310);
  kit::Child(panel, "Friend", "Celebrate").At(0, -310).Scaled(0.36);
  auto back = kit::RoundButton(panel, "Back", kit::kBack).At(kBackPlace);
  auto& welcome = panel.Attach<Auth_Panel_JoinEnd>({.Txt_Email = address, .Btn_Back = back});
  const Action<> leave{&welcome, &Auth_Panel_JoinEnd::OnClick_Back};
  back->SetOnClick(leave);
  OnBackKey(panel, leave);
}

void AddDormantPanel(Node& panels) {
  auto panel =
      AddNotice(panels, "Dormant", "shell/overlay/icon-bell", "login_dormant_title"_key, "login_dormant"_key);
  kit::Text(kit::Well(panel, "Well", {1000, 170}).At(0, -20), "Help", "login_dormant_help"_key,
            kit::BodyText(42))
      .Sized(900, 130);
  const Action<> login{&panel.Attach<Auth_Panel_Inactive>(), &Auth_Panel_Inactive::OnClick_GotoLogin};
  kit::PillButton(panel, "ToLogin", {"login_sign_in"_key, kit::kLeaf, 600}, login).At(0, kButtonY);
  OnBackKey(panel, login);
}

void AddFindPassPanel(Node& panels) {
  using Find = Auth_Panel_FindPass;
  auto panel =
      AddNotice(panels, "FindPass", "shell/overlay/icon-lock", "login_forgot"_key, "login_find_pass"_key);
  const AddressForm form = AddAddressForm(panel, "login_find_pass_failed"_key, "login_find_pass_send"_key);
  auto& find = panel.Attach<Find>(
      {.InputCheck_Email = form.field, .Obj_OverlapError = form.refusal, .Btn_Check = form.submit});
  form.OnSubmit({&find, &Find::OnClick_SendEmail});
  AddBackButton(panel, {&find, &Find::OnClick_Back}).At(kBackPlace);
}

void AddAccountKindPanel(Node& parent) {
  using Select = Auth_Panel_Select;
  auto panel = AddNotice(parent, "AccountKind", "shell/overlay/icon-question", "login_join_title"_key,
                         "login_join_kind"_key);
  auto& select = panel.Attach<Select>();
  kit::PillButton(panel, "Own", {"login_email"_key, kit::kSky, 460, "mail-fill"},
                  {&select, &Select::OnClick_Veltrano})
      .At(-210, 0);
  AddKakaoButton(panel).At(150, 0)->SetOnClick({&select, &Select::OnClick_Login_Kakao});
  AddNaverButton(panel).At(350, 0)->SetOnClick({&select, &Select::OnClick_Login_Naver});
  AddBackButton(panel, {&select, &Select::OnClick_Back}).At(kBackPlace);
}

}  // namespace lyrabee::Veltrano_Auth
