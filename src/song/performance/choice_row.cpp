/*
 * Treats the children of a grid as a row of choices known by their position, and moves one mark to
 * the chosen one. The row keeps no list or choice of its own: it looks the buttons up in the grid
 * on each call.
 */
#include "song/performance/choice_row.h"

#include <algorithm>
#include <array>

namespace lyrabee::SongPreform {
namespace {

constexpr std::array<Vec2, 3> kBounceScales = {{{1.1, 0.9}, {0.9, 1.0}, {1, 1}}};
constexpr double kBounceStepSeconds = 0.1;

Action<> Reporting(const Action<int>& onClick, int index) {
  return onClick ? Action<>{onClick.Owner(), [onClick, index] { onClick(index); }} : Action<>{};
}

}  // namespace

void ChoiceRow::Bind(const Action<int>& onClick) const {
  for (int i = 0; i < Count(); ++i) At(i).SetOnClick(Reporting(onClick, i));
}

void ChoiceRow::BindAlso(const Action<int>& onClick) const {
  for (int i = 0; i < Count(); ++i) At(i).AddOnClick(Reporting(onClick, i));
}

void ChoiceRow::Select(int index) const {
  // An index outside the row enables every button and leaves the mark where it is.
  for (int i = 0; i < Count(); ++i) At(i).SetEnabled(i != index);
  MoveMarkTo(index);
}

void ChoiceRow::MoveMarkTo(int index) const {
  if (index < 0 || index >= Count()) return;
  // The grid is laid out first because the mark takes its x from the button's place.
  gridGroup->Reposition();
  mark->SetWorldPosition({At(index).GetNode().WorldPosition().x, mark->WorldPosition().y});
}

void ChoiceRow::OfferGenres(const std::vector<Container::SongType>& typeList) const {
  for (int i = 0; i < Count(); ++i)
    At(i).SetActive(std::ranges::count(typeList, static_cast<Container::SongType>(i)) > 0);
  gridGroup->Reposition();
}

void Bounce(Node& button) {
  StopBounce(button);
  // The delays are 0, 0.1 and 0.2 seconds, so the steps follow one another, and the last one
  // restores the full size.
  for (int step = 0; const Vec2 scale : kBounceScales)
    tween::Scale(button, scale, kBounceStepSeconds, {.delay = kBounceStepSeconds * step++});
}

void StopBounce(Node& button) {
  tween::Cancel(button);
  button.SetScale(1);
}

}  // namespace lyrabee::SongPreform
