/*
 * Turns points in time into local day numbers, counted from the epoch, and those into week starts
 * and date text.
 */
#include "server/calendar.h"

#include <fmt/core.h>

#include <ctime>

namespace lyrabee::server {
namespace {

namespace chrono = std::chrono;

int LocalDay(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  // The offset is added before rounding down: at UTC+9, 20:00 UTC on day 5 is 05:00 on day 6.
  const chrono::sys_seconds wall_time{chrono::seconds(time + local.tm_gmtoff)};
  return static_cast<int>(chrono::floor<chrono::days>(wall_time).time_since_epoch().count());
}

}  // namespace

// `day` is computed from `seconds`, which must therefore be declared first.
Moment::Moment(chrono::system_clock::time_point time)
    : seconds(chrono::system_clock::to_time_t(time)), day(LocalDay(seconds)) {}

int Moment::WeekStart() const {
  const chrono::weekday weekday{chrono::sys_days(chrono::days(day))};
  // Weekday differences run from 0 to 6. Day 3 is a Sunday, so it gives 3 - 6 = -3, a Monday.
  return day - static_cast<int>((weekday - chrono::Monday).count());
}

std::string DayText(int day, char separator) {
  const chrono::year_month_day date{chrono::sys_days(chrono::days(day))};
  return fmt::format("{1:04}{0}{2:02}{0}{3:02}", separator, static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

}  // namespace lyrabee::server
