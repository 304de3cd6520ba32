#include "core/net/version_manager.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "signin/auth/auth_layout.h"
#include "signin/auth/form_controls.h"
#include "signin/auth/login_panels.h"

namespace lyrabee::Veltrano_Auth {
namespace {

constexpr float kFormWidth = 620;
constexpr float kLinkY = -362;

struct LoginForm {
  Placed<Node> panel;
  Placed<Picture> board;
  Auth_Panel_SignIn::Credentials fields;
  Placed<Button> submit;

  /// Enter does what the next thing in the form would.
  void OnSubmit(const Action<>& login) const {
    submit->SetOnClick(login);
    fields.Input_ID->on_submit = {fields.Input_Pass, &TextInput::Focus};
    fields.Input_Pass->on_submit = login;
  }
};

/// The logo, the panda's friend, and a board with the two fields and their button.
LoginForm AddLoginForm(Node& panels, std::string name) {
  auto panel = panels.Add(std::move(name)).Hidden();
  panel.Add<Picture>("Logo", "shell/kit/logo").At(-370, 340).Scaled(0.86);
  panel.Add("Flight")
      .At(-40, 130)
      .With<Sway>({.offset = {40, 16}, .degrees = 6, .seconds = 3.2})
      .Add<Puppet>("Bee", "shell/kit/bee")
      .Scaled(0.5);
  kit::Shadow(panel, 220).At(-270, -350);
  kit::Child(panel, "Friend", "Happy").At(-270, -350).Scaled(0.6).Mirrored();

  auto board = kit::Board(panel, "Board", {740, 1000}).At(550, 0);
  auto email = kit::TextField(board, "Email",
                              {.placeholder = "login_email"_key,
                               .width = kFormWidth,
                               .glyph = "mail-fill",
                               .max_length = kLongestEmail});
  email.At(0, 378);
  auto password = AddPasswordField(board, kFormWidth).At(0, 230);
  auto submit = kit::PillButton(board, "SignIn", {"login_sign_in"_key, kit::kSky, kFormWidth}).At(0, 72);
  return {panel, board, {email, password}, submit};
}

Placed<Button> AddLink(Node& board, std::string name, TextKey words, float width, Action<> open) {
  auto link = kit::BareButton(board, std::move(name), {width, 100}, std::move(open));
  kit::Line(kit::FaceOf(link), "Words", words, kit::BodyText(42, kit::kSky.deep), width - 20);
  return link;
}

/// A button that shows the current choice, and opens the two options above itself.
template <class Chooser>
Placed<Node> AddChooser(Node& panel, std::string name, const char* glyph, const std::string& english,
                        const std::string& korean) {
  constexpr float kWidth = 380;
  constexpr float kScale = 0.8F;
  auto root = panel.Add(std::move(name)).Scaled(kScale);
  auto opener = kit::PillButton(root, "Open", {"", kit::kGrape, kWidth, glyph});
  auto& chooser = root.Attach<Chooser>(kit::FaceOf(opener).Find("Caption")->Get<Label>());

  auto list = root.Add("List").Hidden();
  const Action<> close{list, &Node::SetActive, false};
  AddBlocker(list, "Outside").Scaled(4)->touch.on_press = close;
  kit::Panel(list, "Ground", {kWidth + 40, 350}).At(0, 256);
  const auto add_option = [&](const char* option, const std::string& words, void (Chooser::*choose)()) {
    auto button = kit::PillButton(list, option, {words, kit::kHoney, kWidth - 10}, {&chooser, choose});
    button->AddOnClick(close);
    return button;
  };
  add_option("Eng", english, &Chooser::OnClick_Eng).At(0, 334);
  add_option("Kor", korean, &Chooser::OnClick_Kor).At(0, 182);
  opener->SetOnClick({root, [root, list] {
                        root->BringToFront();
                        list->SetActive(true);
                      }});
  return root;
}

}  // namespace

void AddMainPanel(Node& panels) {
  using Container::LanguageType;
  using Main = Auth_Panel_Main;
  const LoginForm form = AddLoginForm(panels, "Main");
  for (const float side : {-1.0F, 1.0F}) {
    form.board.Add<Swatch>("Rule", kit::kPaper.deep, 3).Sized(220, 6).At(180 * side, -42);
  }
  kit::Line(form.board, "Or", "login_or"_key, kit::BodyText(40, kit::kSoftInk), 110).At(0, -42);

  // The flavour shows either Kakao or the guest's button, which is the one that a child needs.
  auto kakao = AddKakaoButton(form.board).At(-110, -170);
  auto guest = kit::PillButton(form.board, "Guest", {"login_guest"_key, kit::kLeaf, 430, kit::kPlay.glyph})
                   .At(-92, -170)
                   .With<Sway>(kit::kPulse);
  kit::Line(guest, "Name", "login_guest_note"_key, kit::BodyText(36), 400).At(0, -106);
  const bool beside_guest = Container::VersionManager::Instance().Ver == Container::VersionState::GLOBAL;
  auto naver = AddNaverButton(form.board).At(beside_guest ? 232 : 110, -170);

  auto country = AddChooser<Auth_Country_UI>(form.panel, "Country", "world-2-fill",
                                             Auth_Country_UI::GetCountryText("US"),
                                             Auth_Country_UI::GetCountryText("KR"));
  auto language = AddChooser<Auth_Language_UI>(form.panel, "Language", "translate-2-fill",
                                               Auth_Language_UI::GetLanguageText(LanguageType::Eng),
                                               Auth_Language_UI::GetLanguageText(LanguageType::Kor));
  auto& main = form.panel.Attach<Main>({.fields = form.fields,
                                        .obj_BtnKaKao = kakao,
                                        .obj_BtnGuest = guest,
                                        .obj_DbCountry = country.At(-620, -455),
                                        .obj_DbLanguage = language.At(-290, -455)});
  form.OnSubmit({&main, &Main::OnClick_Login});
  kakao->SetOnClick({&main, &Main::OnClick_Login_Kakao});
  naver->SetOnClick({&main, &Main::OnClick_Login_Naver});
  guest->SetOnClick({&main, &Main::OnClick_Guest_Login});
  AddLink(form.board, "SignUp", "login_join"_key, 200, {&main, &Main::OnClick_Join}).At(-190, kLinkY);
  form.board.Add<Swatch>("Rule", kit::kPaper.deep, 2).Sized(4, 44).At(-86, kLinkY);
  AddLink(form.board, "Forgot", "login_forgot"_key, 360, {&main, &Main::OnClick_Find_Pass}).At(112, kLinkY);
}

void AddLoginPanel(Node& panels) {
  using Login = Auth_Panel_Login;
  const Container::ServerAddresses& pages = Container::VersionManager::Instance().Addresses;
  const LoginForm form = AddLoginForm(panels, "Login");
  auto& login = form.panel.Attach<Login>(
      {.fields = form.fields, .URL_FIND_ID = pages.find_id_url, .URL_FIND_PASS = pages.find_password_url});
  form.OnSubmit({&login, &Login::OnClick_Login});
  form.board.Add<Picture>("Emblem", "shell/overlay/icon-lock").At(0, -170).Scaled(0.9);
  if (!pages.find_id_url.empty()) {
    AddLink(form.board, "FindId", "login_find_id"_key, 240, {&login, &Login::OnClick_Find_ID})
        .At(-170, kLinkY);
  }
  if (!pages.find_password_url.empty()) {
    AddLink(form.board, "Forgot", "login_forgot"_key, 340, {&login, &Login::OnClick_Find_Password})
        .At(124, kLinkY);
  }
  AddBackButton(form.panel, {&login, &Login::OnClick_Back}).At(60, kit::kBottomLeft.y);
}

}  // namespace lyrabee::Veltrano_Auth
