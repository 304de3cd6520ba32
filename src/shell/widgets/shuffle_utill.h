#pragma once

#include <iterator>
#include <utility>

#include "engine/random.h"

/// The shuffles that decide the order of questions, answers and keys. They reorder in place.
namespace lyrabee::ShuffleUtill {

/// As many swaps as there are elements, each of two places drawn independently. That is not uniform: an
/// element stays where it is somewhat more often than by chance.
template <class Array>
void ShuffleArray(Array& array) {
  const int count = static_cast<int>(std::size(array));
  for (int i = 0; i < count; ++i) {
    const int first = Random::Range(0, count);
    const int second = Random::Range(0, count);
    if (first != second) std::swap(array[first], array[second]);
  }
}

template <class List>
void ShuffleList(List& list) {
  ShuffleArray(list);
}

/// One cycle through all places, so that no element stays where it is.
template <class Array>
void ShuffleArrayType2(Array& array) {
  for (int i = static_cast<int>(std::size(array)) - 1; i > 0; --i) {
    std::swap(array[Random::Range(0, i)], array[i]);
  }
}

}  // namespace lyrabee::ShuffleUtill
