#pragma once

#include "core/account/text_key.h"
#include "engine/animation/particles.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "shell/widgets/tooltip.h"

// What the layouts of the three maps share.

namespace lyrabee::Container {

TextKey StepTitle(int step);
/// A step's name on a ribbon in that step's tone.
Placed<Picture> AddStepRibbon(Node& parent, int step);
/// The names of the genres' drawings, by `SongType`.
std::vector<std::string> GenreCharacters();

/// Stars that light up and go out all over `area`.
Placed<Particles> AddTwinkles(Node& parent, Vec2 area);
/// Flakes that fall from a line `width` long, each for about `seconds`.
Placed<Particles> AddSnow(Node& parent, float width, double seconds);
/// What moves in the air of a step's world: petals, snow or stars.
Placed<Node> AddWeather(Node& parent, int step);

/// Marks its node as the next thing to touch: it pulses, and a bee hovers at `bee_place` on it. Only
/// `pulsing` pulses, if given: a picture alone is less to paint at each step than all that stands on it.
class Beacon : public Component {
 public:
  explicit Beacon(Vec2 bee_place, Ref<Node> pulsing = nullptr) : bee_place_(bee_place), pulsing_(pulsing) {}

  void SetLit(bool lit);

 private:
  Node& Pulsing() const { return pulsing_ ? *pulsing_ : GetNode(); }

  Vec2 bee_place_;
  Ref<Node> pulsing_;
  Ref<Node> bee_;
};

/// The corners that the lesson map and the activity map have alike.
struct MapControls {
  Placed<Button> back;
  Placed<Button> scores;
  Ref<Label> points;
  Placed<UITooltipObject> tooltip;

  /// The back key does what the Back button does.
  void Bind(Node& screen, const Action<>& on_back, Action<> on_scores) const;
};
MapControls AddMapControls(Node& screen);

}  // namespace lyrabee::Container
