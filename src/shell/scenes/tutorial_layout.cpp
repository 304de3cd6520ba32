#include "engine/sounds.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"
#include "shell/overlay/popup_frame.h"
#include "shell/scenes/tutorial.h"

namespace lyrabee::Container {
namespace {

/// The panda and its words keep to the half of the screen that the targets are not in.
void AddTeller(Node& page, TextKey text, bool at_top) {
  auto teller = page.Add("Teller").At(0, at_top ? 375 : -410).With<PopsIn>();
  auto board = kit::Board(teller, "Board", {1040, 230}).At(90, 0);
  kit::Text(board, "Words", text, kit::BodyText(52)).Sized(860, 136).At(30, 14);
  teller.Add<Picture>("Sun", "shell/overlay/result-sun").Sized(290, 290).At(-470, 20);
  kit::Panda(teller, "Panda", "Talk").At(-470, -110).Scaled(0.4);
}

void AddHand(Node& page, const Node& target) {
  constexpr Vec2 kFromTarget{62, -112};
  // Under a control at the screen's bottom there is no room, so the hand comes from above.
  const bool from_above = target.WorldPosition().y < -330;
  page.Add("Pointer")
      .At(target.WorldPosition())
      .Rotated(from_above ? 150 : 0)
      .Add<Picture>("Hand", "shell/kit/hint-hand")
      .At(kFromTarget)
      .Rotated(16)
      .Scaled(0.8)
      .With<Sway>({.offset = {-6, 16}, .seconds = 0.9});
}

}  // namespace

void BuildTutorial(Node& overlay, const std::vector<TutorialTopic>& topics) {
  AddFadingDim(overlay);
  auto pages = overlay.Add("Pages");
  for (const TutorialTopic& topic : topics) {
    // Borrowed controls become the pages' siblings; the depth keeps a page above them.
    auto page = pages.Add("Page" + std::to_string(pages->ChildCount() + 1)).AtDepth(1).Hidden();
    const auto is_low = [](const Ref<Node>& target) { return target->WorldPosition().y < -40; };
    AddTeller(page, topic.text, std::ranges::any_of(topic.targets, is_low));
    AddHand(page, *topic.targets.front());
    page.Attach<Container_Tutorial_Page>(
        {.TrTargets = topic.targets, .voice = Sound("shell/scenes/" + topic.voice)});
  }
  AddBlocker(overlay, "Glass");

  auto& tutorial = overlay.Attach<Container_Tutorial>({.trPages = pages});
  const Action<> skip{&tutorial, &Container_Tutorial::OnClick_Skip};
  kit::RoundButton(overlay, "Skip", kit::kClose, skip).At(kit::kBottomLeft).Scaled(0.88);
  kit::RoundButton(overlay, "Next", kit::kNext, {&tutorial, &Container_Tutorial::OnClick_Next})
      .At(kit::kBottomRight - Vec2{16, -10})
      .Scaled(1.15)
      .With<Sway>(kit::kPulse);
  OnBackKey(overlay, skip);
}

}  // namespace lyrabee::Container
