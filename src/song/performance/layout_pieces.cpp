/*
 * Builds the small pieces that the panels share: pages, headings, captions, cards, dancers and
 * ringed rows, and the templates for stages and back dancers. The helpers add their nodes under
 * the parent they are given, and those that return something hand back the part that a caller goes
 * on to place, fill or wire. The template lists draw nothing yet; they hold functions that fill a
 * node when they are run.
 */
#include "engine/animation/puppet.h"
#include "engine/audio_source.h"
#include "engine/sounds.h"
#include "shell/kit/boards.h"
#include "song/dancer/dancer_puppet.h"
#include "song/performance/layouts.h"
#include "song/song_scenery.h"

namespace lyrabee::SongPreform {
namespace {

constexpr int kStageCount = 6;

/// Speaks when it is shown, and falls silent when it is hidden.
class SpokenHint : public AudioSource {
 public:
  explicit SpokenHint(AudioClip line) { clip = std::move(line); }

 protected:
  void OnEnable() override { Play(kBreathSeconds); }

 private:
  static constexpr double kBreathSeconds = 0.4;
};

}  // namespace

Placed<Node> AddBackstagePage(Node& parent, std::string name, const Theatre& theatre) {
  return parent.Add(std::move(name)).Hidden().With<SongPreform_Filter>({theatre.backstage});
}

Label& AddHeading(Node& page, kit::Wording title) {
  return kit::TitleOf(kit::Ribbon(page, "Heading", std::move(title)).At(0, 420).Scaled(1.2));
}

void AddSpokenHint(Node& node, const std::string& line) {
  node.Attach<SpokenHint>(Sound("song/performance/" + line));
}

Label& AddCaption(Node& parent, kit::Wording caption, float width, Vec2 position) {
  auto plate = kit::Plate(parent, "Caption", width).At(position);
  // The text keeps 20 units clear at each side of the plate: a plate 470 wide gets a line of 430.
  return kit::Line(plate, "Text", std::move(caption), kit::BodyText(42), width - 40).At(0, 4);
}

Placed<Picture> AddTile(Node& parent, const kit::Tone& tone, float scale) {
  return parent.Add<Picture>("Tile", kit::Toned("song/pages/tile", tone)).Scaled(scale);
}

Placed<DanceDummy> AddDanceDummy(Node& parent, Vec2 feet, float scale) {
  return parent.Add<DanceDummy>("Dancer").At(feet).Scaled(scale);
}

ChoiceRow AddRingedRow(Node& parent, float pitch, float ring_scale) {
  auto row = parent.Add<Grid>("Row", {.cell = {pitch, 0}});
  // The ring goes under `parent` and not into the grid, so it never counts as one of the row's
  // choices.
  return {row, parent.Add<Picture>("Ring", "shell/camera/choice-ring").At(0, 4).Scaled(ring_scale)};
}

std::vector<Template> StageTemplates() {
  std::vector<Template> stages;
  // `i` is copied into the template, which runs after the loop variable is gone. Index 5 builds
  // "stage-5".
  for (int i = 0; i < kStageCount; ++i)
    stages.emplace_back([i](Node& node) { AddStageScenery(node, "stage-" + std::to_string(i)); });
  return stages;
}

std::vector<Template> BackDancerTemplates() {
  // The inner function keeps just the pointer, so `art` must outlive the template. String literals
  // do.
  const auto dancer = [](const char* art) -> Template {
    return [art](Node& node) {
      node.Attach<Puppet>(
          {.art = art, .clips = "song/dancers/dances", .state = DanceState(SongDanceType::Idle)});
    };
  };
  return {dancer("song/dancers/back-panda"), dancer("song/dancers/back-cupid")};
}

}  // namespace lyrabee::SongPreform
