/*
 * Collects the areas that other source files declare, and gives them the means to time work and
 * print rows. An area adds itself to a shared list when constructed.
 */
#include "bench/bench.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

namespace lyrabee::bench {

Area::Area(std::string name, std::function<Rows()> measure)
    : name(std::move(name)), measure(std::move(measure)) {
  // A copy goes into the list, so both members must be set by now.
  All().push_back(*this);
}

std::vector<Area>& Area::All() {
  // Made on first use, since areas in other source files may be constructed in any order before
  // main.
  static std::vector<Area> areas;
  return areas;
}

void Timings::Time(const std::function<void()>& work) { Add(Milliseconds(work)); }

double Timings::Percentile(double percent) const {
  if (samples_.empty()) return 0;
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  // The index is cut down, not interpolated: of 240 samples, the 95th percentile is 239 * 95 / 100
  // = 227.05, so sorted[227].
  return sorted[static_cast<std::size_t>(static_cast<double>(sorted.size() - 1) * percent / 100)];
}

void Print(const Row& row) {
  const std::string verdict =
      row.limit ? fmt::format("{} {:g}", row.value <= *row.limit ? "within" : "OVER", *row.limit) : "";
  fmt::print("  {:<60}{:>10.2f} {:<7}{}\n", row.name, row.value, row.unit, verdict);
}

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace lyrabee::bench
