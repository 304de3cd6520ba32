/*
 * Resets a node's scale, then hands it to one shared routine that grows it, waits, shrinks it and
 * puts it away. A tooltip may be moved to a new target midway and starts afresh there, while the
 * tap-driven bubble ignores taps as long as it is active.
 */
#include "shell/widgets/tooltip.h"

namespace lyrabee {
namespace {

constexpr double kGrowSeconds = 0.3;
constexpr double kStaySeconds = 2;

/// `home`, if there is one, takes the bubble back when it has gone.
void PopUp(Node& bubble, const Ref<Node>& home) {
  const auto put_away = [&bubble, home] {
    bubble.SetActive(false);
    if (home) bubble.SetParent(*home);
  };
  // Otherwise the delayed shrink of an earlier run would cut this one short.
  tween::Cancel(bubble);
  bubble.SetActive(true);
  tween::Scale(bubble, 1, kGrowSeconds, {.ease = Ease::kOutBack});
  // Both tweens are queued together, so the delay includes the growing: 2 - 0.3 leaves 1.7 seconds
  // at full size.
  tween::Scale(bubble, 0, kGrowSeconds,
               {.ease = Ease::kOutExpo, .delay = kStaySeconds, .then = {&bubble, put_away}});
}

}  // namespace

void UITooltipObject::Show(Node& target, const std::string& comment) {
  Node& node = GetNode();
  // Taken once only, as on a later call the parent may still be a former target.
  if (!oriParent) {
    oriParent = node.Parent();
    Txt_Comment = node.GetInChildren<Label>(Search::kIncludeHidden);
  }
  if (Txt_Comment) Txt_Comment->SetText(comment);
  node.SetParentKeepingLocal(target);
  node.SetPosition({});
  node.SetRotation(0);
  node.SetScale(0);
  PopUp(node, oriParent);
}

void UIPressAndShow::OnStart() {
  ShowObject->SetScale(0);
  ShowObject->SetActive(false);
}

void UIPressAndShow::OnClick() {
  Pressable::OnClick();
  if (ShowObject->IsActive()) return;
  if (trMoveParent) ShowObject->SetParent(*trMoveParent);
  PopUp(*ShowObject, trMoveParent ? &GetNode() : nullptr);
}

}  // namespace lyrabee
