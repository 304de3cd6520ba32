/*
 * Builds three small acted scenes out of the same props the stages use. Each scene sets up a
 * backdrop and figures, then attaches a guideScript that carries one piece to its place. The
 * pieces shown are disabled, so only the script moves them.
 */
#include "games/dino/how_to_pages.h"

#include "games/dino/guide_script.h"
#include "games/dino/props.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/how_to.h"

namespace lyrabee::gameDino {
namespace {

tapFingerEventScript& AddFinger(Node& piece, Vec2 tip) {
  auto finger = piece.Add<Animator>("Finger").At(tip);
  auto ring = finger.Add<Picture>("Circle", "games/dino/bubble_glow").Sized(260, 260);
  auto hand = AddHand(finger, "Hand");
  // The hand is down and the ring appears at 0.5 seconds, just when guideScript calls
  // `hold(true)`. Change the two times together, or the grip no longer matches the tap.
  finger->Define("Tap")
      .Key(hand, Property::kRotation, {{0, -25}, {0.5, 0, Ease::kInQuad}})
      .Key(hand, Property::kAlpha, {{0, 0}, {0.25, 1}})
      .Key(ring, Property::kAlpha, {{0, 0}, {0.5, 1, Ease::kStep}, {1.1, 0}})
      .Key(ring, Property::kScale, {{0.5, 0.3}, {1.1, 1.4, Ease::kOutQuad}});
  return finger.Attach<tapFingerEventScript>(Ref<Animator>(*finger));
}

/// Only for show: it takes no presses.
Placed<dragObjectScript> AddExample(Node& page, const std::string& icon, Vec2 position) {
  auto bubble = AddBubble(page, "Example").At(position);
  bubble->SetEnabled(false);
  bubble->ui.img_example->SetArt("noto:" + icon);
  return bubble;
}

// The finger is a child of the apple, so moving the apple carries both. SetHeld serves as the hold
// action, called with false at the start of a pass and true at the grip.
void CarryApple(Node& page, Vec2 from, Vec2 to) {
  auto apple = AddExample(page, "red-apple", from);
  page.Attach<guideScript>({.objMove = apple,
                            .to = to,
                            .fingerEventScript = AddFinger(apple, {70, -90}),
                            .hold = {apple, &dragObjectScript::SetHeld}});
}

void AddVoice(Node& page, Vec2 position) {
  AddSpeakerSign(page).At(position).With<Sway>({.grow = 0.12, .seconds = 0.75});
}

}  // namespace

void BuildSoundPage(Node& page) {
  AddLandscape(page, "jungle");
  AddFigure(page, "rex", "talk").At(-540, -265);
  AddVoice(page, {-130, 350});
  AddExample(page, "banana", {660, 230});
  CarryApple(page, {480, -200}, {-130, -60});
}

void BuildWordPage(Node& page) {
  constexpr Vec2 kFlyer{-420, 200};
  constexpr float kScale = 1.2;
  AddLandscape(page, "valley");
  AddFigure(page, "ptero").At(kFlyer).Scaled(kScale);
  AddLeafWord(page, kFlyer, kScale)->SetText("[FF0000]a[-]pple");
  AddExample(page, "banana", {660, 200});
  CarryApple(page, {520, -260}, {-20, 40});
}

void BuildSentencePage(Node& page) {
  constexpr float kScale = 1.6;
  constexpr float kRowY = 330;
  const auto add_log = [&page](const char* word, Vec2 position) {
    auto log = AddLog(page, "Example").At(position).Scaled(kScale);
    log->SetEnabled(false);
    // This page gives guideScript no hold action, so nothing would take the moss away during the
    // carry. It is hidden from the start instead.
    log.GetNode().Find("img_log_bg")->SetActive(false);
    log.GetNode().Find("label_example")->Get<Label>()->SetText(word);
    return log;
  };

  AddLandscape(page, "trail");
  AddFigure(page, "rex", "talk").At(-620, -280).Scaled(0.8);
  AddVoice(page, {-180, -20});
  add_log("I", {-520, kRowY});
  add_log("like", {0, kRowY});
  AddSlot(page, "Gap", /*hanging=*/false).At(520, kRowY).Scaled(kScale);
  auto last = add_log("apples.", {260, -290});
  // Undoes the log's scale, 1 / 1.6 = 0.625, so that the finger is as large here as on the other
  // pages.
  Node& finger = last.Add("Grip").At(100, -30).Scaled(1 / kScale);
  page.Attach<guideScript>({.objMove = last, .to = {520, kRowY}, .fingerEventScript = AddFinger(finger, {})});
}

}  // namespace lyrabee::gameDino
