/*
 * Offers a button for each genre the song has and marks the playing one. A button's place in the
 * grid is its SongType value, and Init has to collect the buttons before ChageSongType can match
 * one.
 */
#include "song/listen/type_board.h"

#include <algorithm>

namespace lyrabee::ListenPreform {

using Container::SongType;

void ListenPreform_TypeBoard::Init(const std::vector<SongType>& typeList, const Action<SongType>& onClick) {
  // Hidden buttons count too: leaving one out would shift the genre of those behind it.
  const auto buttons = ui_.gridGroup->GetNode().GetAllInChildren<Button>(Search::kIncludeHidden);
  arButtons.assign(buttons.begin(), buttons.end());
  for (int index = 0; const Ref<Button>& button : arButtons) {
    const auto type = static_cast<SongType>(index++);
    button->SetActive(std::ranges::count(typeList, type) > 0);
    button->SetOnClick({this, [onClick, type] { onClick(type); }});
  }
  ui_.gridGroup->Reposition();
  ui_.gridGroup->SetEnabled(false);
}

void ListenPreform_TypeBoard::ChageSongType(SongType type) const {
  for (int index = 0; const Ref<Button>& button : arButtons) {
    const bool playing = static_cast<SongType>(index++) == type;
    button->SetEnabled(!playing);
    if (playing) ui_.mark->SetPosition(button->GetNode().Position());
  }
}

}  // namespace lyrabee::ListenPreform
