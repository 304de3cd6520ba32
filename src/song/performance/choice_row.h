#pragma once

#include <vector>

#include "core/content/song_type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"

namespace lyrabee::SongPreform {

/// A row of buttons of which one is chosen: that one cannot be pressed, and a mark stands at it.
struct ChoiceRow {
  /// Its children are the buttons.
  Ref<Grid> gridGroup;
  /// A ring, a light or a line. It keeps its own height.
  Ref<Node> mark;

  int Count() const { return gridGroup->GetNode().ChildCount(); }
  Button& At(int index) const { return *gridGroup->GetNode().Child(index).Get<Button>(); }

  /// Each button reports its position, and nothing else.
  void Bind(const Action<int>& onClick) const;
  /// Each button reports its position as well.
  void BindAlso(const Action<int>& onClick) const;
  void Select(int index) const;
  void MoveMarkTo(int index) const;
  /// For a row with a button for each genre: shows only these, and closes the gaps.
  void OfferGenres(const std::vector<Container::SongType>& typeList) const;
};

/// The hop of a button that has just been chosen, and its end.
void Bounce(Node& button);
void StopBounce(Node& button);

}  // namespace lyrabee::SongPreform
