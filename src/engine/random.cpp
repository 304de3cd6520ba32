/*
 * Draws whole and fractional random numbers from one 64-bit state held by the app.
 */
#include "engine/random.h"

#include "base/geometry.h"
#include "engine/app.h"

namespace lyrabee {

void Random::Seed(std::uint64_t seed) { App::Local<Random>().state_ = seed; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits, since the distance can exceed an int. From -2 to 3 it is 5, so the remainder
  // is 0 to 4 and the result -2 to 2.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Between(float min, float max) {
  // The top 24 bits, which a float holds exactly, give a share below 1.
  return Lerp(min, max, static_cast<float>(Next() >> 40) * 0x1p-24F);
}

// SplitMix64. The standard library's distributions differ from one implementation to the next.
std::uint64_t Random::Next() {
  std::uint64_t value = App::Local<Random>().state_ += 0x9E3779B97F4A7C15;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
  return value ^ (value >> 31);
}

}  // namespace lyrabee
