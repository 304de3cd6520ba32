// The settings screen and its main page.

#include "core/net/version_manager.h"
#include "shell/account/furniture.h"
#include "shell/account/screens.h"
#include "shell/account/settings.h"
#include "shell/overlay/escape_event.h"

namespace lyrabee::Container {
namespace {

using Main = Container_Setting_Main;

constexpr Vec2 kOptionSize{452, 152};

/// What stands at the right end of an option.
enum class Extra { kNone, kMusicSwitch, kPushSwitch, kVersion };

// A row of the table below. The handler is a pointer to a member, so the table can be a constant
// made before there is a page; AddOption joins the two.
struct Option {
  const char* name;
  TextKey caption;
  kit::Sign sign;
  void (Main::*on_click)();
  Extra extra = Extra::kNone;
  bool needs_password = false;
};

// clang-format off
constexpr Option kOptions[] = {
    {"Report",       "setting_report"_key,     {"chart-bar-2-fill", kit::kLeaf},   &Main::OnClick_Progress},
    {"Scores",       "setting_scores"_key,     {"star-fill", kit::kHoney},         &Main::OnClick_ScoreBoard},
    {"Avatars",      "setting_avatars"_key,    {"user-3-fill", kit::kCoral},       &Main::OnClick_Character},
    {"StudyType",    "setting_study_type"_key, {"route-fill", kit::kTeal},         &Main::OnClick_StudyType},
    {"Music",        "setting_music"_key,      {"music-2-fill", kit::kGrape},      &Main::OnClick_BGM, Extra::kMusicSwitch},
    {"Push",         "setting_push"_key,       {"notification-fill", kit::kHoney}, &Main::OnClick_Noti, Extra::kPushSwitch},
    {"Videos",       "setting_videos"_key,     {"tv-2-fill", kit::kCoral},         &Main::OnClick_Youtube},
    {"Policies",     "setting_policies"_key,   {"document-2-fill", kit::kSky},     &Main::OnClick_Policies},
    {"Version",      "setting_version"_key,    {"information-fill", kit::kTeal},   &Main::OnClick_Version, Extra::kVersion},
    {"Relogin",      "setting_relogin"_key,    {"refresh-2-fill", kit::kLeaf},     &Main::Relogin_Veltrano},
    {"Logout",       "setting_logout"_key,     {"exit-fill", kit::kSky},           &Main::OnClick_Logout},
    {"Password",     "setting_password"_key,   {"lock-fill", kit::kGrape},         &Main::OnClick_ModifyMember, Extra::kNone, true},
    {"FindPassword", "setting_find"_key,       {"key-2-fill", kit::kHoney},        &Main::OnClick_FindPassword, Extra::kNone, true},
    {"Withdraw",     "setting_withdraw"_key,   {"user-x-fill", kit::kCoral},       &Main::OnClick_WithdrawMember},
};
// clang-format on

void AddOption(Node& list, const Option& option, Main& page) {
  auto row = AddRowButton(list, option.name, kOptionSize, {&page, option.on_click});
  if (option.needs_password) row.With<Container_Setting_HideOption>({.Show_SNS = false});
  Node& face = kit::FaceOf(row);
  AddRoundSign(face, option.sign).At(-156, 2);
  // The caption starts at -94. With 300 it may run to 206, inside the button's edge at 226; with
  // 170 it ends at 76, which leaves room for the switch or number centred at 142.
  const float room = option.extra == Extra::kNone ? 300 : 170;
  kit::Line(face, "Caption", option.caption, LeftText(46), room).Pivoted(0, 0.5).At(-94, 5);

  // Both pictures stand in the same place, so the page should show one at a time. The references
  // passed in are the page's own fields, through which it reaches them.
  const auto add_switch = [&face](Ref<Node>& on, Ref<Node>& off) {
    on = face.Add<Picture>("On", "shell/kit/toggle-on").At(142, 2).Scaled(0.72);
    off = face.Add<Picture>("Off", "shell/kit/toggle-off").At(142, 2).Scaled(0.72);
  };
  // Each pair of fields belongs to one row: a second row with the same extra would overwrite the
  // references to the first one's pictures.
  if (option.extra == Extra::kMusicSwitch) add_switch(page.ui.objBGM_On, page.ui.objBGM_Off);
  if (option.extra == Extra::kPushSwitch) add_switch(page.ui.objNoti_On, page.ui.objNoti_Off);
  if (option.extra == Extra::kVersion) {
    page.ui.txtVersion = kit::Line(face, "Number", {}, kit::BodyText(40, kit::kSoftInk), 120).At(142, 5);
  }
}

void BuildMainPage(Node& page, const Action<>& close) {
  // Attached before the rows are made, because each row binds its click to this object and some
  // store their pictures in its `ui`.
  auto& main = page.Attach<Main>();
  auto view = AddScroller(AddSettingsBoard(page, "setting_title"_key), "Options", {1430, 710}).At(0, -16);
  main.ui.scrollview = view;
  // A cell is 464 by 164, the button and a gap of 12. Three of them take 1392 of the view's 1430.
  auto list = AddCells(view, "List", kOptionSize + Vec2{12, 12}, 3);
  // Read once, while the page is built: an address that changes later neither adds nor removes the
  // row.
  const bool has_password_site = !VersionManager::Instance().Addresses.find_password_url.empty();
  for (const Option& option : kOptions) {
    // The row is told by its handler, so its name and caption can change without touching this
    // test.
    if (has_password_site || option.on_click != &Main::OnClick_FindPassword) AddOption(list, option, main);
  }
  AddBackButton(page, close);
}

}  // namespace

// `Pages` is made first because the controller takes it when attached; the pages come last because
// their ways back call the controller. Each page starts hidden.
void BuildSettings(Node& screen) {
  screen.Add<Picture>("Workshop", "shell/menus/workshop");
  auto pages = screen.Add("Pages");
  auto& settings = screen.Attach<Container_Setting>({.trPanels = pages});

  BuildMainPage(pages.Add("MainPage").Hidden(), {&settings, &Container_Setting::OnClick_Back});
  // Binds the page's back key to the main state, then lets the builder fill the page. The main
  // page does not pass through here, as its own way back is OnClick_Back.
  const auto add_page = [&](const char* name, void (*build)(Node&)) {
    Node& page = pages.Add(name).Hidden();
    OnBackKey(page, {&settings, &Container_Setting::ChangeState, Container_Setting_State::Main});
    build(page);
  };
  add_page("AvatarsPage", BuildAvatarsPage);
  add_page("StudyTypePage", BuildStudyTypePage);
  add_page("VersionPage", BuildVersionPage);
  add_page("VideoPage", BuildVideoPage);
  add_page("ReportPage", BuildReportPage);
  add_page("PoliciesPage", BuildPoliciesPage);
  add_page("PasswordPage", BuildPasswordPage);
}

}  // namespace lyrabee::Container
