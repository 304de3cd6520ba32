#pragma once

#include <cstdint>
#include <vector>

namespace lyrabee {

/// The app's one source of chance. The same seed gives the same run on every machine.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  /// From `min` up to, but without, `max`; `min` when that leaves nothing.
  static int Range(int min, int max);
  static float Between(float min, float max);

  /// One element of a list that is not empty.
  template <class List>
  static auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  static std::uint64_t Next();

  std::uint64_t state_ = 0;
};

}  // namespace lyrabee
