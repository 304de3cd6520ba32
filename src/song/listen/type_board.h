#pragma once

#include <vector>

#include "core/content/song_type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"

namespace lyrabee::ListenPreform {

/// The buttons of the genres that the song exists in.
class ListenPreform_TypeBoard : public Component {
 public:
  struct Setup {
    /// Holds a button for every genre, in the order of `SongType`.
    Ref<Grid> gridGroup;
    /// Marks the genre that is playing. It stands beside the grid, in the same space.
    Ref<Node> mark;
  };
  explicit ListenPreform_TypeBoard(Setup setup) : ui_(std::move(setup)) {}

  void Init(const std::vector<Container::SongType>& typeList, const Action<Container::SongType>& onClick);
  /// The genre that is playing cannot be chosen again.
  void ChageSongType(Container::SongType type) const;

 private:
  Setup ui_;
  std::vector<Ref<Button>> arButtons;
};

}  // namespace lyrabee::ListenPreform
