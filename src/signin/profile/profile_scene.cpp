/*
 * Lays out the profile scene: the avatar choice, the hub with the ways to make a new one, the map
 * with the avatar to drag, and pieces shared by several pages. Building starts with the
 * controller, then adds each page hidden below it and stores the pages in the order of their enum.
 * In each page the widgets come first, then the script that receives them, then the click actions
 * bound to that script.
 */
#include "core/media/sound_manager.h"
#include "engine/sounds.h"
#include "shell/kit/boards.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/popup_frame.h"
#include "signin/profile/create_pages.h"
#include "signin/profile/into_map_page.h"
#include "signin/profile/profile_layout.h"
#include "signin/profile/select_page.h"
#include "signin/scene_sound.h"

namespace lyrabee::Container {
namespace {

// CardPlace centres its row on index 1, so it fits three cards.
constexpr int kCardCount = 3;
constexpr float kCaptionY = -202;

// Indexes 0, 1 and 2 give x = -480, 0 and 480.
Vec2 CardPlace(int index) { return {480.0F * static_cast<float>(index - 1), -30}; }

Placed<Container_Panel_Login_Character> AddAvatarCard(Node& page, int index) {
  using Card = Container_Panel_Login_Character;
  // Names count from one while places count from zero: index 0 is "Card1", at the left.
  auto card = page.Add("Card" + std::to_string(index + 1)).At(CardPlace(index));
  auto choose = kit::PictureButton(card, "Choose", "signin/card");
  // The avatar and the name are put on the button's face, so they belong to the button and are
  // hidden along with it.
  Node& face = kit::FaceOf(choose);
  auto avatar = face.Add<Container_Panel_Login_Custom_Player>("Avatar", "Greet").At(0, -115).Scaled(0.63);
  auto name = kit::PlainLine(face, "Name", kit::BodyText(60), 350).At(0, kCaptionY);
  auto add = kit::PictureButton(card, "Add", "signin/card-add");
  kit::Line(kit::FaceOf(add), "Caption", "avatar_new"_key, kit::BodyText(52, kit::kSoftInk), 350)
      .At(0, kCaptionY);

  // The card holds two buttons at the same place, one with an avatar and one to add a new one. The
  // script gets both, so it can switch between them.
  auto& rules = card.Attach<Card>(
      {.CustomPlayer = avatar, .objCharacterInfo = choose, .objAddButton = add, .txtNick = name});
  choose->SetOnClick({&rules, &Card::OnClick_Select});
  add->SetOnClick({&rules, &Card::OnClick_Add});
  return rules;
}

Placed<Button> AddKindCard(Node& page, std::string name, int index, const char* art, TextKey caption) {
  auto card = kit::PictureButton(page, std::move(name), art).At(CardPlace(index));
  kit::Line(kit::FaceOf(card), "Caption", caption, kit::BodyText(56), 350).At(0, kCaptionY);
  // The three cards pass 0, 0.3 and 0.6, so that they do not bob alike.
  return card.With<Sway>(kit::Bob(index * 0.3));
}

}  // namespace

Placed<Node> AddPlayroomPage(Node& scene, std::string name) {
  auto page = scene.Add(std::move(name)).Hidden();
  page.Add<Picture>("Playroom", "signin/playroom");
  return page;
}

Placed<Picture> AddPageTitle(Node& page, TextKey title) {
  return kit::Ribbon(page, "Ribbon", title).At(0, 405).Scaled(1.25);
}

Placed<Button> AddNextButton(Node& page) {
  return kit::RoundButton(page, "Next", kit::kNext).At(kit::kBottomRight).With<Sway>(kit::kPulse);
}

Placed<Node> AddChoiceSparkles(Node& parent) {
  // Hidden from the start, because showing the node is what sets off the burst.
  auto node = parent.Add("Sparkles").Hidden();
  node.Attach<Particles>({.arts = {"shell/kit/particle-star", "shell/kit/particle-sparkle"},
                          .tints = {kit::kHoney.light, kit::kCoral.light, kit::kSky.light, kWhite},
                          .burst = 40,
                          .speed = {600, 1200},
                          .scale = {0.8, 1.5},
                          .spin = {-200, 200},
                          .gravity = {0, -500},
                          .drag = 1.2});
  return node;
}

UIPanelObject& AddSelectPage(Node& scene) {
  auto page = AddPlayroomPage(scene, "Select");
  AddSpokenPrompt(page, "signin/who-is-playing");
  AddPageTitle(page, "avatar_select_title"_key);
  Container_Panel_Login_Select::Setup setup{.acEffecSound = Sound("signin/chosen"),
                                            .ptcSelect = AddChoiceSparkles(page)};
  // The list must be complete before the setup is moved into the script below. Its order is that
  // of the cards from left to right.
  for (int i = 0; i < kCardCount; ++i) setup.arCharacter.push_back(AddAvatarCard(page, i));
  return page.Attach<Container_Panel_Login_Select>(std::move(setup));
}

UIPanelObject& AddHubPage(Node& scene) {
  using Hub = Container_Panel_Login_Create;
  auto page = AddPlayroomPage(scene, "Hub");
  AddSpokenPrompt(page, "signin/make-your-own");
  AddPageTitle(page, "avatar_create_title"_key);
  auto draw = AddKindCard(page, "Draw", 0, "signin/card-draw", "avatar_create_draw"_key);
  auto album = AddKindCard(page, "Album", 1, "signin/card-album", "avatar_create_album"_key);
  auto camera = AddKindCard(page, "Camera", 2, "signin/card-camera", "avatar_create_camera"_key);
  draw.Add<Picture>("Hand", "shell/kit/hint-hand")
      .At(205, -290)
      .Scaled(0.8)
      .Rotated(25)
      .With<Sway>({.offset = {-8, 16}, .seconds = 1.2});

  // The guide is built into this page, not a page of its own, so the controller does not know it.
  // The hub's script gets its root, and its button reports to the same script.
  const PopupFrame guide = AddPopupFrame(page, "CameraGuide", {1000, 880});
  guide.board.Add<Picture>("Picture", "shell/scenes/guide-camera").At(0, 150);
  kit::Text(guide.board, "Words", "avatar_camera_guide"_key).Sized(860, 130).At(0, -170);
  auto go =
      kit::RoundButton(guide.board, "Next", kit::kNext).At(0, -370).Scaled(1.15).With<Sway>(kit::kPulse);

  auto& hub = page.Attach<Hub>({.Obj_ARGuide = guide.root});
  draw->SetOnClick({&hub, &Hub::OnClick_Custom});
  album->SetOnClick({&hub, &Hub::OnClick_Album});
  camera->SetOnClick({&hub, &Hub::OnClick_AR});
  go->SetOnClick({&hub, &Hub::OnClick_ARGuide});
  return hub;
}

Container_Login_Drag& AddMapAndAvatar(Node& page) {
  constexpr Vec2 kStart{-520, 20};
  // Measured from the avatar's centre. The figure stands at this height, its name plate 50 below
  // and the cloud 20 below.
  constexpr float kFeetY = -250;
  AddSpokenPrompt(page, "signin/drag-to-the-island");
  page.Add<Picture>("Sky", "shell/scenes/main-sky");
  kit::Cloud(page, 2, {-120, 400}, 0.7F);
  // Landing squashes the target's parent, so the world and the target both hang below this node
  // and give way together.
  auto island = page.Add("Island").At(420, 20);
  island.Add<Picture>("World", "shell/scenes/world-1").Scaled(1.3);
  auto target = island.Add<Picture>("Target", "signin/drop-target").At(20, -10).With<Sway>(kit::kPulse);
  // Placed over the island but added to the page, so the squash does not distort the sparkles.
  auto sparkles = kit::Sparkles(page).At(island->Position());
  // The cloud belongs to the page and not to the avatar, so it stays behind when the avatar is
  // dragged away. It lies at (-520, -250).
  page.Add<Picture>("Perch", "shell/kit/cloud-1").At(kStart + Vec2{0, kFeetY - 20}).Scaled(1.5);
  kit::Line(kit::Plate(page, "Plate", 820).At(0, -470), "Words", "avatar_drag_hint"_key, kit::BodyText(44),
            750)
      .At(0, 3);

  auto avatar = page.Add("Avatar").At(kStart).Sized(420, 620);
  auto body = avatar.Add<Container_Panel_Login_Custom_Player>("Figure", "Greet").At(0, kFeetY).Scaled(0.9);
  auto name =
      kit::PlainLine(kit::Plate(avatar, "Plate", 320).At(0, kFeetY - 50), "Name", kit::BodyText(44), 270)
          .At(0, 3);

  // It acts out the drag: takes hold, glides to the island, lets go.
  auto hand = page.Add<Picture>("Hand", "shell/kit/hint-hand");
  auto& motion = hand.Attach<Animator>();
  // The hand fades in by 0.2 s, shrinks to 0.9 by 0.45 s as if gripping, and travels from 0.5 s to
  // 1.7 s. Halfway, at 1.1 s, it is at its highest, which makes the path an arc. It grows again as
  // it lets go, is gone by 2.3 s, and rests until the loop restarts at 2.6 s.
  motion.Define("Drag")
      .Key(hand, Property::kX, {{0.5, -440}, {1.7, 460}})
      .Key(hand, Property::kY, {{0.5, -190}, {1.1, -60}, {1.7, -140}})
      .Key(hand, Property::kScale, {{0.2, 1.1}, {0.45, 0.9}, {1.7, 0.9}, {1.9, 1.1}})
      .Key(hand, Property::kAlpha, {{0, 0}, {0.2, 1}, {2, 1}, {2.3, 0}})
      .Lasts(2.6)
      .Loop();
  motion.SetDefaultState("Drag");

  // The script keeps these widgets for good: it hides and shows the hand, and measures drops
  // against the target.
  auto& drag = avatar.Attach<Container_Login_Drag>(
      {.txtName = name, .trMap = target, .objHand = hand, .CustomPlayer = body});
  drag.on_dropped = {sparkles, [sparkles] {
                       constexpr double kVanishSeconds = 0.8;
                       SoundManager::Instance().Play(Sound("signin/arrive"));
                       // The avatar's shrink ends 0.9 s after the drop, so the stars burst just as
                       // it disappears.
                       tween::Call(kVanishSeconds, {sparkles, &Particles::Burst, 30});
                     }};
  return drag;
}

UIPanelObject& AddIntoMapPage(Node& scene) {
  // Without the playroom behind it, since the map brings its own sky.
  auto page = scene.Add("IntoMap").Hidden();
  return page.Attach<Container_Panel_Login_IntoMap>(AddMapAndAvatar(page));
}

void BuildProfileScene(Node& scene) {
  AddMusic(scene, "signin/music-playroom");
  // Must be attached before the pages are built, because each profile page looks for the
  // controller among its parents as it is attached.
  auto& controller = scene.Attach<Container_Panel_Login>();
  // ChangePage uses the enum value as the index, so this order must match `LoginPage`: the hub at
  // 0 for `AddCharacter`, the map at 5 for `Move_Map`, the name at 6 for `SetNick`. A new page
  // needs its place in both.
  controller.arPages = {AddHubPage(scene),     AddSelectPage(scene), AddCustomPage(scene),
                        AddCropPage(scene),    AddCameraPage(scene), AddIntoMapPage(scene),
                        AddNicknamePage(scene)};
}

}  // namespace lyrabee::Container
