/*
 * Builds the stage picture with its lights, and the plated lyrics line. Plate and line are
 * siblings in one view, tied by a small component that sets the plate's alpha from the line's
 * text.
 */
#include "song/song_scenery.h"

#include <array>

#include "base/text.h"
#include "engine/animation/puppet.h"
#include "engine/widgets/picture.h"
#include "shell/kit/text.h"

namespace lyrabee {
namespace {

/// Lets the plate on its node come and go with the label.
class LyricsPlate : public Component {
 public:
  explicit LyricsPlate(Ref<Label> line) : line_(std::move(line)) {}

 protected:
  /// A pause between lines comes as a blank cue.
  void OnLateUpdate() override { GetNode().SetAlpha(text::Trim(line_->PlainText()).empty() ? 0 : 1); }

 private:
  Ref<Label> line_;
};

}  // namespace

Placed<Node> AddStageScenery(Node& parent, const std::string& stage) {
  auto scenery = parent.Add("Scenery");
  scenery.Add<Picture>("Stage", "song/stages/" + stage);
  scenery.Add<Puppet>("Life", "song/stages/" + stage + "-life", "song/stages/life");
  return scenery;
}

Placed<Label> AddPlatedLine(Node& view, float width, const TextStyle& style) {
  // The plate starts transparent, so it stays out of sight until a late update has found a text in
  // the line.
  auto plate = view.Add<Picture>("Plate", {.art = "song/pages/lyric-plate", .slice = {64, 0, 64, 0}})
                   .Sized(width, 130)
                   .Faded(0);
  auto line = kit::Line(view, "Line", {}, style, width - 100).At(0, 4);
  plate.Attach<LyricsPlate>(Ref<Label>(line));
  return line;
}

Placed<MovieCaption_Ngui> AddLyricsView(Node& parent) {
  auto view = parent.Add("Lyrics");
  return view.Attach<MovieCaption_Ngui>(
      {.txt_Caption = AddPlatedLine(view, 1300, kit::LearningText(72, kWhite))});
}

std::string GenreArtName(Container::SongType genre) {
  // The order must follow the numbers of `SongType`: 2 gives "hiphop". A value of 8 or more makes
  // `at` throw.
  constexpr std::array kNames = {"edm", "rock", "hiphop", "jazz", "reggae", "classic", "marching", "country"};
  return kNames.at(static_cast<std::size_t>(genre));
}

}  // namespace lyrabee
