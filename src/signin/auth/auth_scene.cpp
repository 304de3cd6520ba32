/*
 * Assembles the sign-in scene: provider settings and music, then scenery and mascot, then the
 * controller and the panels it switches. It also supplies the small buttons and the password field
 * that the panels share. The order of the calls carries meaning, because the controller finds its
 * panels by their position among their siblings.
 */
#include "core/net/version_manager.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"
#include "signin/auth/auth_layout.h"
#include "signin/auth/auth_ui.h"
#include "signin/auth/form_controls.h"
#include "signin/providers/attribution_manager.h"
#include "signin/providers/naver_oauth.h"
#include "signin/scene_sound.h"

namespace lyrabee::Veltrano_Auth {
namespace {

using namespace Container;

Placed<Button> AddProviderButton(Node& parent, const char* name, kit::Sign sign, TextKey caption) {
  auto button = kit::RoundButton(parent, name, sign);
  kit::Line(button, "Name", caption, kit::BodyText(36), 160).At(0, -108);
  return button;
}

}  // namespace

Placed<Button> AddKakaoButton(Node& parent) {
  return AddProviderButton(parent, "Kakao", {"chat-3-fill", kit::kHoney}, "login_kakao"_key);
}

Placed<Button> AddNaverButton(Node& parent) {
  auto button = AddProviderButton(parent, "Naver", {"chat-3-fill", kit::kLeaf}, "login_naver"_key);
  // The icon set has no such letter.
  for (Picture* mark : kit::FaceOf(button).Find("Glyph")->GetAllInChildren<Picture>()) {
    // Each picture below the glyph is swapped, so that no part of the chat sign remains.
    mark->SetArt("signin/letter-n");
    mark->SetSizeFromArt();
  }
  return button;
}

Placed<Button> AddFieldButton(Node& parent, std::string name, const char* glyph) {
  auto button = kit::BareButton(parent, std::move(name), {100, 100});
  // The glyph fills 60 of the button's 100, which leaves a margin of 20 on each side that still
  // takes touches.
  kit::FaceOf(button).Add<Picture>("Glyph", kit::GlyphArt(glyph)).Sized(60, 60).Tinted(kit::kStone.deep);
  return button;
}

Placed<TextInput> AddPasswordField(Node& parent, float width) {
  auto field = kit::TextField(parent, "Password",
                              {.placeholder = "login_password"_key,
                               .width = width,
                               .glyph = "lock-fill",
                               .password = true,
                               .end_room = 70});
  // For a width of 800 this is x = 330, which is 70 in from the right end. Both buttons share the
  // spot, and the toggle keeps just one of them active.
  auto eye = field.Add("Eye").At(width / 2 - 70, 0);
  auto view = AddFieldButton(eye, "View", "eye-close-fill");
  auto hide = AddFieldButton(eye, "Hide", "eye-2-fill");
  // No input is passed, so the toggle takes the one on its node's parent. "Eye" must therefore
  // remain a direct child of the field.
  auto& toggle = eye.Attach<Input_Pass_View_Toggle>({.Btn_View = view, .Btn_Hide = hide});
  view->SetOnClick({&toggle, &Input_Pass_View_Toggle::ViewPass});
  hide->SetOnClick({&toggle, &Input_Pass_View_Toggle::HidePass});
  return field;
}

Placed<Button> AddBackButton(Node& panel, const Action<>& back) {
  OnBackKey(panel, back);
  return kit::RoundButton(panel, "Back", kit::kBack, back);
}

void BuildAuthScene(Node& scene) {
  const ServerAddresses& settings = VersionManager::Instance().Addresses;
  AttributionManager::Instance().DevKey = settings.analytics_dev_key;
  scene.Attach<NaverOauthPlugin::NaverOauth_Init>({.Client_ID = settings.naver_client_id,
                                                   .Client_Secret = settings.naver_client_secret,
                                                   .Client_Name = settings.naver_client_name});
  AddMusic(scene, "common/music-calm");

  scene.Add<Picture>("Meadow", "signin/meadow");
  kit::Cloud(scene, 1, {-60, 120}, 0.55F);
  kit::Cloud(scene, 2, {760, 400}, 0.7F);
  constexpr Vec2 kPandaFeet{-680, -345};
  kit::Shadow(scene, 280).At(kPandaFeet);
  // The hop animates this outer node and ends by setting its scale to 1. The panda's own 0.74 has
  // to sit on the child, or the first hop would enlarge it for good. With the origin at the feet,
  // the squash presses towards the ground.
  auto panda = scene.Add("Mascot").At(kPandaFeet);
  kit::Panda(panda, "Panda", "Greet").Scaled(0.74);
  auto version = kit::Line(scene, "Version", "", kit::FaceText(32, kit::kLeaf), 200).At(-865, -508);

  auto panels = scene.Add("Panels");
  auto front = scene.Add("Front");
  auto plea = kit::Speech(front, "Plea", {400, 200}).At(-700, 310).With<Sway>(kit::Bob());
  kit::Text(plea, "Words", "login_ask_grown_up"_key, kit::BodyText(46)).Sized(330, 130).At(0, 4);
  // OnWake collects the children of "Panels", which are added only below. This order relies on
  // OnWake not running within Attach.
  scene.Attach<Auth_UI>({.trPanels = panels, .Obj_Panda = panda, .Txt_Version = version, .FrontUI = front});

  // Goes on the scene itself: as a child of "Panels" it would take index 0 and shift every state
  // to the wrong panel.
  AddAccountKindPanel(scene);
  // These seven calls must keep the order of Auth_State, whose value is used as the child index.
  // Join, for instance, is 3, so its panel has to be the fourth one added.
  AddMainPanel(panels);
  AddLoginPanel(panels);
  AddEmailCheckPanel(panels);
  AddJoinPanel(panels, scene);
  AddWelcomePanel(panels);
  AddDormantPanel(panels);
  AddFindPassPanel(panels);
}

}  // namespace lyrabee::Veltrano_Auth
