#pragma once

#include <atomic>
#include <chrono>
#include <limits>
#include <optional>
#include <string_view>

namespace lyrabee::platform {

using TimePoint = std::chrono::system_clock::time_point;

/// A moment as the wall calendar and the wall clock show it, in the machine's time zone.
struct LocalTime {
  int year = 1970;
  int month = 1;  ///< 1 to 12
  int day = 1;    ///< 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  bool operator==(const LocalTime&) const = default;
};

LocalTime ToLocalTime(TimePoint moment);
TimePoint ToTimePoint(const LocalTime& time);

/// False for a 30th of February, a 25th hour and the like.
bool IsValid(const LocalTime& time);

/// Reads a local time written as "2026-03-05T09:07:00".
std::optional<LocalTime> ParseIsoTime(std::string_view text);

/// The one source of dates. It follows the machine's clock until it is set; from then on it moves only
/// through Advance. Any thread may read it, since the driver shares it with its server.
class Clock {
 public:
  TimePoint Now() const;
  LocalTime LocalNow() const { return ToLocalTime(Now()); }

  void Set(TimePoint moment);
  /// Moves a clock that was set; one that follows the machine needs no help.
  void Advance(std::chrono::duration<double> span);

 private:
  static constexpr TimePoint::rep kFollowsMachine = std::numeric_limits<TimePoint::rep>::min();

  std::atomic<TimePoint::rep> ticks_ = kFollowsMachine;
};

}  // namespace lyrabee::platform
