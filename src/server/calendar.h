#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace lyrabee::server {

constexpr int kDaysPerWeek = 7;

/// The time of one request, in the forms that the tables hold.
struct Moment {
  explicit Moment(std::chrono::system_clock::time_point time);

  /// The Monday on or before `day`.
  int WeekStart() const;

  std::int64_t seconds;  ///< Since 1970.
  int day;               ///< Local calendar days since 1970-01-01.
};

/// A day as "2026.03.05", or with another separator.
std::string DayText(int day, char separator = '.');

}  // namespace lyrabee::server
