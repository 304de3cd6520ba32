/*
 * Builds a rounded plate with a text on it under the app's root, fades it in and out on unscaled
 * time and lets the last tween destroy it.
 */
#include "core/media/toast.h"

#include "engine/app.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

namespace lyrabee::Container {
namespace {

constexpr const char* kNodeName = "Toast";
/// Clear of a line of lyrics.
constexpr Vec2 kPosition{0, -310};
constexpr Vec2 kPadding{110, 48};
constexpr float kCornerRadius = 48;
constexpr Color kPlateColor = Color::Hex(0x43325E, 0.94F);
constexpr TextStyle kTextStyle{.size = 44, .wrap_width = 1500};
constexpr double kFadeSeconds = 0.2;
constexpr double kStaySeconds = 2;

}  // namespace

void ShowToastMessage(const std::string& message) {
  // The fixed node name is how the message before is found.
  if (Node* shown = App::Root().Find(kNodeName)) shown->Destroy();
  const auto plate =
      App::Root().Add<Swatch>(kNodeName, kPlateColor, kCornerRadius).At(kPosition).AtDepth(layer::kToast);
  const auto label = plate.Add<Label>("Text", {.text = message, .style = kTextStyle, .markup = false});
  // The label comes first because its measured text gives the plate its size: 600 by 50 becomes
  // 710 by 98.
  plate.Sized(label->TextSize() + kPadding).Faded(0);
  tween::Fade(plate, 1, kFadeSeconds, {.unscaled = true});
  // The delay runs alongside the fade-in, so the plate is gone about 2.2 seconds after the call.
  tween::Fade(plate, 0, kFadeSeconds,
              {.delay = kStaySeconds, .unscaled = true, .then = {&plate.GetNode(), &Node::Destroy}});
}

}  // namespace lyrabee::Container
