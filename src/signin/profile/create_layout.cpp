/*
 * Builds the node trees of three pages: choosing and dressing an avatar, naming it, and a quick
 * page that does a shorter version of both. Each builder lays out its widgets, attaches the page's
 * rules with references to them, and then connects the handlers that need the rules' address. That
 * order matters, because a handler cannot point at rules that are not yet attached. The caller
 * gets back a reference to the attached rules. Avatar types are counted from 0 throughout, except
 * in the click handler of the dressing page.
 */
#include "engine/sounds.h"
#include "shell/kit/boards.h"
#include "shell/kit/scenery.h"
#include "shell/widgets/avatar_face.h"
#include "signin/profile/create_pages.h"
#include "signin/profile/profile_layout.h"
#include "signin/profile/quick_create_page.h"
#include "signin/scene_sound.h"

// The pages on which a drawn avatar gets its looks, and any avatar its name.

namespace lyrabee::Container {
namespace {

using Custom = Container_Panel_Login_Custom;
using Preview = Container_Panel_Login_Custom_Player;

// The height at which the figures' feet stand. Previews, type buttons and the quick page's chosen
// figure all use it, so they share one floor.
constexpr float kFloorY = -370;
constexpr float kPreviewX = -560;
// The board sits right of the middle, leaving the left side to the preview at kPreviewX.
constexpr Vec2 kBoardPlace{290, 70};
// Indexed by character type, so the order must stay child, then panda.
constexpr const char* kTypeNames[] = {"Child", "Panda"};

// Everything but the type keeps its default value.
ProfileInfo ProfileOf(int type) {
  ProfileInfo profile;
  profile.CharacterType = type;
  return profile;
}

// The light's height follows the floor: -370 + 390 puts it at 20.
Placed<Picture> AddSpotlight(Node& parent, float x) {
  return parent.Add<Picture>("Spotlight", "signin/spotlight").At(x, kFloorY + 390);
}

Placed<Preview> AddPreview(Node& parent, std::string state) {
  AddSpotlight(parent, kPreviewX);
  return parent.Add<Preview>("Preview", std::move(state)).At(kPreviewX, kFloorY).Scaled(1.1);
}

/// The child or the panda, standing on the rug and waiting to be chosen.
Placed<Button> AddTypeButton(Node& parent, int type) {
  // The pivot at the bottom edge makes kFloorY the height of the feet. At 480 wide and 320 off the
  // middle, the child's button ends at -80 and the panda's begins at 80, so the two do not
  // overlap.
  auto button = kit::BareButton(parent, kTypeNames[type], {480, 640})
                    .At(type == 0 ? -320 : 320, kFloorY)
                    .Pivoted(0.5, 0);
  kit::Shadow(kit::FaceOf(button), 300);
  kit::FaceOf(button).Add<Preview>("Figure", "Greet").Scaled(1.1)->init(ProfileOf(type));
  return button;
}

/// Shows on an item's tile the avatar's head, or its clothes, as they would be with that item.
void DrawItem(Node& look, AvatarPart row, int id, ProfileInfo profile) {
  // Clothes are drawn as a bare garment in the avatar's skin, so the profile needs no change for
  // them.
  if (row == AvatarPart::kBody) {
    look.Get<Picture>()->SetArt({AvatarPartArt(profile.CharacterType, row, id), AvatarSkin(profile)});
    return;
  }
  (row == AvatarPart::kHead ? profile.Head_ID : profile.Face_ID) = id;
  // The profile came by value, so trying on the tile's id does not touch what the avatar wears.
  // With hair 1 and face 2 worn, tile 0 of the hair row draws hair 0 with face 2.
  look.Get<Container_Custum_Face>()->Init(profile);
}

// Builds one type's preview and its board of tiles. The page must already be attached, since each
// tile's click handler keeps its address.
Custom::TypeRoot AddTypeRoot(Node& parent, int type, Custom& page) {
  struct Item {
    Ref<Node> look;
    AvatarPart row;
    int id;
  };
  constexpr Vec2 kTile{184, 200};
  auto root = parent.Add("type_" + std::to_string(type + 1));
  Custom::TypeRoot parts{.root = root, .preview = AddPreview(root, "Idle")};
  auto board = kit::Board(root, "Board", {1120, 800}).At(kBoardPlace);
  // The panda's clothes are drawn smaller. The tile's offset below is multiplied by the same
  // factor, giving 91 for the child and 72.8 for the panda.
  const float clothes_scale = type == ProfileInfo::kPandaCharacter ? 0.4F : 0.5F;
  std::vector<Item> items;
  for (int r = 0; r < Custom::kRowCount; ++r) {
    // The row number doubles as the AvatarPart, so the rows must follow the order of that enum.
    const auto row = static_cast<AvatarPart>(r);
    // The rows come out at 240, 16 and -208. A step of 224 leaves 24 between tiles 200 high.
    auto line = board.Add("row_" + std::to_string(r + 1)).At(0, 240 - 224 * static_cast<float>(r));
    // The bound is included because itemMaxCount is the highest id, not a count.
    for (int id = 0; id <= Custom::itemMaxCount; ++id) {
      // Id 0 lies at -396 and id 2 at 0, so the row is centred for five ids; another number of
      // variants needs another offset. The step of 198 leaves 14 between tiles.
      auto tile = kit::BareButton(line, "item_" + std::to_string(id + 1), kTile,
                                  {&page, &Custom::selectItem, row, id})
                      .At(198 * static_cast<float>(id - 2), 0);
      Node& face = kit::FaceOf(tile);
      kit::Panel(face, "Tile", kTile);
      const Ref<Node> look =
          row == AvatarPart::kBody
              ? face.Add<Picture>("Look").At(0, 182 * clothes_scale).Scaled(clothes_scale).GetNode()
              : face.Add<Container_Custum_Face>("Look").At(0, 2).Scaled(0.32).GetNode();
      items.push_back({look, row, id});
      // Every tile gets its own mark here; setItemCheck later picks the one to show in each row.
      parts.check_marks[r][id] = face.Add<Picture>("Check", "shell/kit/mark-done").At(66, 76).Scaled(0.8);
    }
  }
  // The list is captured by copy because `items` is a local that is gone when this function
  // returns, while the tiles are redrawn at every choice.
  parts.redraw_items = {root, [items](const ProfileInfo& profile) {
                          for (const Item& item : items) DrawItem(*item.look, item.row, item.id, profile);
                        }};
  return parts;
}

// The mark is kept beside its button because the page's rules switch it on and off separately.
struct SexButton {
  Placed<Button> button;
  Ref<Node> mark;
};

SexButton AddSexButton(Node& board, std::string name, const kit::Tone& tone, int hair, Vec2 place) {
  auto button = kit::SquareButton(board, std::move(name), {nullptr, tone}).At(place);
  // A default profile with just the hair changed; it serves as the button's picture and has no
  // link to the avatar being made.
  ProfileInfo child;
  child.Head_ID = hair;
  kit::FaceOf(button).Add<Container_Custum_Face>("Head").At(0, 8).Scaled(0.25)->Init(child);
  return {button, button.Add<Picture>("Check", "shell/kit/mark-done").At(62, 62).Scaled(0.8)};
}

}  // namespace

// The page has two halves, the choice of type and the looks, and its rules show one at a time.
UIPanelObject& AddCustomPage(Node& scene) {
  auto page = AddPlayroomPage(scene, "Custom");
  auto choice = page.Add("Types");
  AddSpokenPrompt(choice, "signin/child-or-panda");
  auto light = AddSpotlight(choice, 0);
  // Switched on once here, since the page's rules toggle the light and do not handle the sparkles.
  AddChoiceSparkles(light)->SetActive(true);
  AddPageTitle(choice, "avatar_type_title"_key);
  const std::array buttons{AddTypeButton(choice, 0), AddTypeButton(choice, 1)};
  auto looks = page.Add("Looks");
  AddSpokenPrompt(looks, "signin/dress-up");

  auto& custom = page.Attach<Custom>({.objSelectType = choice,
                                      .objSelectCustom = looks,
                                      .objLight = light,
                                      .arCharacter = {buttons[0], buttons[1]},
                                      .acSelectSound = Sound("signin/chosen"),
                                      .acItemSound = Sound("common/pop")});
  // Fills arTypeRoots, which Init walks and curType indexes, so this must be done before the page
  // is shown.
  for (int type = 0; type < Custom::kTypeCount; ++type) {
    // The handler counts from 1: the child's button sends 1, which it turns back into index 0.
    buttons[type]->SetOnClick({&custom, &Custom::fn_clickCharacter, type + 1});
    custom.arTypeRoots[type] = AddTypeRoot(looks, type, custom);
  }
  AddNextButton(looks)->SetOnClick({&custom, &Custom::nextButton});
  return custom;
}

// Shared by both naming pages, which therefore have the same limit of 12. The place is left to the
// caller.
Placed<TextInput> AddNicknameField(Node& parent, float width) {
  return kit::TextField(parent, "Nickname",
                        {.placeholder = "avatar_create_info_name"_key,
                         .width = width,
                         .glyph = "user-3-fill",
                         .max_length = 12});
}

UIPanelObject& AddNicknamePage(Node& scene) {
  using Page = Container_Panel_Login_SetNick;
  constexpr float kWidth = 820;
  constexpr float kSexY = -170;
  auto page = AddPlayroomPage(scene, "SetNick");
  AddSpokenPrompt(page, "signin/what-is-your-name");
  auto preview = AddPreview(page, "Greet");
  auto board = kit::Board(page, "Board", {1000, 720}).At(kBoardPlace.x, 30);
  kit::Ribbon(board, "Ribbon", "avatar_name_title"_key).At(0, 350).Scaled(1.2);
  auto nickname = AddNicknameField(board, kWidth).At(0, 170);
  // Two characters at most, so the highest age that fits is 99. The value stays text and may be
  // empty.
  auto age = kit::TextField(board, "Age",
                            {.placeholder = "avatar_create_info_age"_key,
                             .width = kWidth,
                             .glyph = "cake-fill",
                             .max_length = 2})
                 .At(0, 10);
  // The text starts empty and is filled by UpdateSexText. The well spans -410 to 10, so its left
  // edge lines up with that of the 820 wide fields above.
  auto sex =
      kit::Line(kit::Well(board, "Well", {420, 130}).At(-200, kSexY), "Sex", "", kit::BodyText(48), 360);
  const SexButton boy = AddSexButton(board, "Boy", kit::kTeal, 1, {130, kSexY});
  const SexButton girl = AddSexButton(board, "Girl", kit::kHoney, 0, {320, kSexY});
  auto next = AddNextButton(page);

  // The marks must be in the order boy, girl, because UpdateSexText picks one by the number of the
  // sex less one.
  auto& rules = page.Attach<Page>({.CustomPlayer = preview,
                                   .inputNick = nickname,
                                   .inputAge = age,
                                   .Txt_Sex = sex,
                                   .objNextButton = next,
                                   .arSexMarks = {boy.mark, girl.mark}});
  // One handler serves both fields, though the test it runs looks at the name alone.
  nickname->on_change = age->on_change = {&rules, &Page::OnChangedValue};
  boy.button->SetOnClick({&rules, &Page::OnClick_Boy});
  girl.button->SetOnClick({&rules, &Page::OnClick_Gril});
  next->SetOnClick({&rules, &Page::OnClick_Next});
  return rules;
}

UIPanelObject& AddQuickCreatePage(Node& scene) {
  using Page = Container_Panel_Login_Add;
  constexpr Vec2 kFieldPlace{kBoardPlace.x, 0};
  auto page = AddPlayroomPage(scene, "Quick");
  auto choice = page.Add("Choice");
  // One light is stretched sideways to serve both figures, unlike the single-width light on the
  // dressing page.
  auto light = AddSpotlight(choice, 0).Scaled(2.4, 1);
  auto group = choice.Add("Types");
  auto naming = page.Add("Naming");
  auto nickname = AddNicknameField(naming, 820);
  // The resting height is the same value as the end of the field's slide below, so the two agree
  // on where the field belongs.
  nickname.Attach<UIKeybordPosition>({.Default_Y = kFieldPlace.y, .Keybord_Y = 300});
  auto next = AddNextButton(naming);
  // A sibling of the three pages rather than part of one, so the chosen figure does not depend on
  // which of them is shown. Standing on the floor, it lets its children use heights measured from
  // there: the sparkles at 300 end up at -70.
  auto chosen = page.Add("Chosen").At(0, kFloorY);
  auto sparkles = AddChoiceSparkles(chosen).At(0, 300);
  std::vector<Ref<Node>> figures;
  // Both figures are made in advance and stored by type, so a type can serve as the index.
  for (int type = 0; type < Custom::kTypeCount; ++type) {
    auto figure = chosen.Add<Preview>(kTypeNames[type], "Happy").Scaled(1.1);
    figure->init(ProfileOf(type));
    figures.push_back(figure);
  }
  auto map = page.Add("Map");

  auto& rules = page.Attach<Page>({.arPages = {choice, naming, map},
                                   .inputNick = nickname,
                                   .objNextButton = next,
                                   .widCharBtnGroup = group,
                                   .trSelChar = chosen,
                                   .arSelCharacter = figures,
                                   .spLight = light,
                                   .ptcSelect = sparkles,
                                   .trPos_SetNick_Char = {kPreviewX, kFloorY},
                                   .trPos_Nicbar_Start = {kFieldPlace.x, 640},
                                   .trPos_Nicbar_End = kFieldPlace,
                                   .loginDrag = AddMapAndAvatar(map),
                                   .arEffecSound = {Sound("signin/chosen")}});
  for (int type = 0; type < Custom::kTypeCount; ++type) {
    // This handler takes the type counted from 0, unlike fn_clickCharacter.
    AddTypeButton(group, type)->SetOnClick({&rules, &Page::OnChoiceCharacter, type});
  }
  // `rules` refers to the attached page, not to a local, so the capture outlives this function.
  // `nickname` is a local handle and has to be copied.
  nickname->on_change = {&rules, [&rules, nickname] { rules.OnChangedNickname(nickname->Value()); }};
  next->SetOnClick({&rules, &Page::OnNextButton});
  return rules;
}

}  // namespace lyrabee::Container
