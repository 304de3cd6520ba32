/*
 * Lays out the desk and the story viewer on it: a cover, and an open book with page number,
 * caption, turn hint and page buttons. The nodes are collected in a StoryFolio::Setup while they
 * are built, and the viewer is attached once that is full, because it takes its parts in the
 * constructor. The buttons that call the viewer are wired after that. Cover and open book share
 * one root, and the viewer switches between them.
 */
#include "activities/story_folio/viewer_layout.h"

#include "activities/story_line.h"
#include "core/account/lesson_manager.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/how_to.h"
#include "shell/overlay/popup_frame.h"
#include "shell/widgets/avatar_face.h"

namespace lyrabee::StoryBookFolio {
namespace {

/// Each step's books have their own binding, as on the shelf.
Art Bound(const char* name) {
  constexpr std::array kBindings{kit::kCoral, kit::kSky, kit::kGrape};
  // The clamp keeps the index from falling below 0: steps 0 and 1 both give the first binding. The
  // table needs an entry for each step up to MAX_STEP_COUNT.
  const int step = std::clamp(Container::LessonManager::Instance().CurStep, 1, GLOBAL::MAX_STEP_COUNT);
  return kit::Toned(name, kBindings[step - 1], kit::kTeal);
}

void AddCover(Node& root, StoryFolio::Setup& parts) {
  auto cover = root.Add<Picture>("Cover", Bound("activities/story_folio/cover")).With<Container::PopsIn>();
  parts.objBookCover = cover;
  parts.txtTitle = kit::Text(cover, "Title", {}, kit::LearningText(68)).At(25, 286).Sized(560, 190);
  parts.objFace = cover.Add<Container::Container_Character_Face>("Face", 250.0F).At(25, -48);
  parts.txtNickname = kit::PlainLine(cover, "Nickname", kit::BodyText(56), 270).At(25, -266);
  // Only tiles belong below this node, since InitCover puts a word's art on every Picture that it
  // finds there.
  auto pattern = cover.Add("Pattern");
  parts.trPatten = pattern;
  for (const float y : {70, -96, -262}) {
    for (const float x : {-218, 268}) {
      // The phase depends on the place, so the tiles sway out of step: (-218, 70) gives about
      // -0.21 and (268, 70) about 0.48.
      kit::WordPicture(pattern, "Tile", 96).At(x, y).With<Sway>({.degrees = 6, .phase = (x + y) / 700});
    }
  }
}

/// It hangs in the book's right half, so that a drag which starts on it turns the page.
Placed<Button> AddTurnHint(Node& half) {
  auto hint = kit::BareButton(half, "Hand", {160, 160}).At(300, -260).Hidden();
  Node& hand = AddHand(kit::FaceOf(hint), "Picture").Scaled(0.9);
  auto& motion = hint.Attach<Animator>();
  // The keys move the picture and not the button, whose touch area stays put. The hand sweeps left
  // from 0.3 to 1.3 seconds, is gone at 1.6, and the loop restarts at 1.8.
  motion.Define("Sweep")
      .Key(hand, Property::kX, {{0, 30}, {0.3, 30}, {1.3, -420}})
      .Key(hand, Property::kY, {{0, -70}, {0.3, -70}, {0.8, 120, Ease::kOutSine}, {1.3, 60, Ease::kInSine}})
      .Key(hand, Property::kAlpha, {{0, 0}, {0.2, 1}, {1.3, 1}, {1.6, 0}})
      .Lasts(1.8)
      .Loop();
  motion.SetDefaultState("Sweep");
  return hint;
}

}  // namespace

ViewerLayout AddViewer(Node& parent) {
  parent.Add<Picture>("Desk", "activities/story_folio/desk");
  auto root = parent.Add("Folio").Hidden();
  StoryFolio::Setup parts;
  AddCover(root, parts);

  // Starts hidden because reading begins with the cover; OpenBook swaps the two.
  auto open = root.Add("Open").Hidden();
  parts.objOpenBook = open;
  open.Add<Picture>("Binding", Bound("activities/story_folio/book")).At(0, -20);
  auto controls = open.Add("Controls");
  auto number = kit::Plate(controls, "PageNumber", 220).At(0, 478);
  parts.txtCurPage = kit::Text(number, "Current", {}, kit::BodyText(48)).At(-38, 3);
  parts.txtMaxPage = kit::Text(number, "Count", {}, kit::BodyText(48, kit::kSoftInk)).At(26, 3);
  auto book = AddFlipBook(open, "Book", kBookSize);
  parts.FlipBook = book;
  // The hint goes inside the flip book, so that must exist first. The result of Find is used
  // unchecked, so the name has to match the book's own node.
  auto hand = AddTurnHint(*book.GetNode().Find("Right"));
  parts.objHand = hand;
  parts.txtCaption = AddCaption(open, Rect::Around({0, -335}, {1160, 116}), 60);

  auto& viewer = root.Attach<StoryFolio>(parts);
  hand->SetOnClick({&viewer, &StoryFolio::OnClick_HideHand});
  kit::RoundButton(controls, "Previous", {"left-fill", kit::kSky}, {&viewer, &StoryFolio::OnClick_PrePage})
      .At(-850, 0);
  kit::RoundButton(controls, "Next", {"right-fill", kit::kLeaf}, {&viewer, &StoryFolio::OnClick_NextPage})
      .At(850, 0);
  return {viewer, open, controls};
}

}  // namespace lyrabee::StoryBookFolio
