/*
 * Converts moments between time points and local calendar fields, and keeps a clock that follows
 * the machine or a set moment. One atomic tick count holds the clock's state: its lowest value
 * means following the machine, other values are the moment itself. So Advance does nothing until
 * Set has been called.
 */
#include "platform/clock.h"

#include <ctime>
#include <string>

namespace lyrabee::platform {
namespace {

namespace chrono = std::chrono;

constexpr int kTmBaseYear = 1900;

LocalTime FromTm(const std::tm& parts) {
  return {.year = parts.tm_year + kTmBaseYear,
          .month = parts.tm_mon + 1,
          .day = parts.tm_mday,
          .hour = parts.tm_hour,
          .minute = parts.tm_min,
          .second = parts.tm_sec};
}

}  // namespace

LocalTime ToLocalTime(TimePoint moment) {
  // Rounding down, not towards zero, keeps the milliseconds within 0 to 999 before 1970 too: -0.25
  // s becomes second -1 and 750 ms.
  const auto whole = chrono::floor<chrono::seconds>(moment);
  const std::time_t seconds = chrono::system_clock::to_time_t(whole);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  LocalTime time = FromTm(parts);
  time.millisecond = static_cast<int>(chrono::floor<chrono::milliseconds>(moment - whole).count());
  return time;
}

TimePoint ToTimePoint(const LocalTime& time) {
  std::tm parts{};
  parts.tm_year = time.year - kTmBaseYear;
  parts.tm_mon = time.month - 1;
  parts.tm_mday = time.day;
  parts.tm_hour = time.hour;
  parts.tm_min = time.minute;
  parts.tm_sec = time.second;
  parts.tm_isdst = -1;  // Let the time zone's rules decide on summer time.
  return chrono::system_clock::from_time_t(std::mktime(&parts)) + chrono::milliseconds(time.millisecond);
}

bool IsValid(const LocalTime& time) {
  const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
  // chrono keeps months and days in small types, so ranges are checked first, or an oversized
  // number could wrap to a valid one. Zero passes here and is refused by ok().
  return below(time.month, 13) && below(time.day, 32) &&
         (chrono::year(time.year) / time.month / time.day).ok() && below(time.hour, 24) &&
         below(time.minute, 60) && below(time.second, 60) && below(time.millisecond, 1000);
}

std::optional<LocalTime> ParseIsoTime(std::string_view text) {
  const std::string terminated(text);
  std::tm parts{};
  const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
  if (rest == nullptr || *rest != '\0' || !IsValid(FromTm(parts))) return std::nullopt;
  return FromTm(parts);
}

TimePoint Clock::Now() const {
  // Read once, so that the test and the result use the same value.
  const TimePoint::rep ticks = ticks_;
  return ticks == kFollowsMachine ? chrono::system_clock::now() : TimePoint(TimePoint::duration(ticks));
}

void Clock::Set(TimePoint moment) { ticks_ = moment.time_since_epoch().count(); }

void Clock::Advance(chrono::duration<double> span) {
  if (ticks_ != kFollowsMachine) ticks_ += chrono::round<TimePoint::duration>(span).count();
}

}  // namespace lyrabee::platform
