/*
 * Writes and reads local times by a small format language. Both directions cut the format into
 * runs of one repeated letter with TakeRun and ask FieldOf which member of LocalTime a run stands
 * for; WriteRun then gives text, while ReadRun eats text and fills the member. Reading is strict:
 * Parse yields a time only when the whole text was used up and the result is valid, and getTime
 * falls back to the present otherwise.
 */
#include "core/account/time_utility.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "base/text.h"
#include "engine/app.h"
#include "platform/machine.h"

namespace lyrabee::Content::Common::TimeUtility {
namespace {

namespace chrono = std::chrono;

// A year read by "yy" lands in 2000 to 2099, so 1999 written that way comes back as 2099.
constexpr int kCenturyStart = 2000;
// LocalTime keeps whole milliseconds, hence three digits.
constexpr std::size_t kFractionDigits = 3;

LocalTime Now() { return App::Machine().clock.LocalNow(); }

/// Takes the run of equal characters off the front of `format`.
std::string_view TakeRun(std::string_view& format) {
  // When the rest of the format is one run, the search gives npos and substr takes everything. The
  // format must not be empty, which both callers check in their loops.
  const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
  format.remove_prefix(run.size());
  return run;
}

/// Null for a character that stands for itself.
int LocalTime::*FieldOf(char letter) {
  // H and h share a member, as do f and F; the callers tell them apart by the run's letter.
  switch (letter) {
    case 'y':
      return &LocalTime::year;
    case 'M':
      return &LocalTime::month;
    case 'd':
      return &LocalTime::day;
    case 'H':
    case 'h':
      return &LocalTime::hour;
    case 'm':
      return &LocalTime::minute;
    case 's':
      return &LocalTime::second;
    case 'f':
    case 'F':
      return &LocalTime::millisecond;
    default:
      return nullptr;
  }
}

std::string WriteRun(const LocalTime& time, std::string_view run) {
  const auto field = FieldOf(run.front());
  if (field == nullptr) return std::string(run);
  if (field == &LocalTime::millisecond) {
    std::string digits = fmt::format("{:03}", time.millisecond);
    // Cuts or pads on the right, never rounds: 50 ms is "050", which "f" writes as "0" and "fffff"
    // as "05000".
    digits.resize(run.size(), '0');
    // "FFF" turns "050" into "05". For "000" the search gives npos, which wraps to 0 when 1 is
    // added, so nothing is written.
    return run.front() == 'F' ? digits.substr(0, digits.find_last_not_of('0') + 1) : digits;
  }
  int value = time.*field;
  if (run == "yy") value %= 100;
  // Maps 0 to 12, 12 to 12 and 13 to 1.
  if (run.front() == 'h') value = (value + 11) % 12 + 1;
  return fmt::format("{:0{}}", value, run.size());
}

/// Takes what `run` stands for off the front of `text`.
bool ReadRun(LocalTime& time, std::string_view run, std::string_view& text) {
  const auto field = FieldOf(run.front());
  if (field == nullptr) {
    if (!text.starts_with(run)) return false;
    text.remove_prefix(run.size());
    return true;
  }
  const bool fraction = field == &LocalTime::millisecond;
  // A single letter still takes two digits if they are there, so "H" reads both 7 and 17. It is
  // greedy: "Hmm" fails on "730", because H takes 73 and leaves one digit for mm.
  const std::size_t most = fraction ? run.size() : std::max<std::size_t>(run.size(), 2);
  std::string digits(text.substr(0, std::min(most, text.find_first_not_of("0123456789"))));
  // F may find fewer digits than its length, or none, since writing drops trailing zeros.
  if (digits.size() < run.size() && run.front() != 'F') return false;
  text.remove_prefix(digits.size());
  // Digits of a fraction count from the left: "5" becomes "500" milliseconds, and digits after the
  // third are cut off.
  if (fraction) digits.resize(kFractionDigits, '0');
  time.*field = text::ParseInt(digits).value_or(-1) + (run == "yy" ? kCenturyStart : 0);
  return true;
}

std::optional<LocalTime> Parse(std::string_view text, std::string_view format) {
  LocalTime time;
  while (!format.empty()) {
    if (!ReadRun(time, TakeRun(format), text)) return std::nullopt;
  }
  // Text left over is a failure too. Fields that the format does not name keep the defaults of
  // LocalTime.
  return text.empty() && IsValid(time) ? std::optional(time) : std::nullopt;
}

}  // namespace

std::string getTimeString(unsigned inSecond) {
  // 3725 seconds leave 125 after the whole hour, which gives "02:05".
  return fmt::format("{:02}:{:02}", inSecond % 3600 / 60, inSecond % 60);
}

std::string getTimeString(const LocalTime& time, std::string_view format) {
  std::string text;
  while (!format.empty()) text += WriteRun(time, TakeRun(format));
  return text;
}

std::string getCurrentTime(std::string_view format) { return getTimeString(Now(), format); }

// The name has 14 to 17 characters, because FFF leaves out trailing zeros.
std::string getCurrentTimeForFileName() { return getCurrentTime("yyyyMMddHHmmssFFF"); }

int getToday() {
  // Read once, so that year, month and day belong to the same moment even around midnight.
  const LocalTime now = Now();
  return now.year * 10000 + now.month * 100 + now.day;
}

LocalTime getTime(std::string_view time, std::string_view format) {
  if (const auto parsed = Parse(time, format)) return *parsed;
  log::Error("TimeUtility.getTime error: \"{}\" is not a time written as {}", time, format);
  return Now();
}

LocalTime getTimeFromUnixTime(double unixTime) {
  // Rounds to the nearest millisecond, because a double cannot hold most decimal fractions exactly
  // and cutting could lose one.
  const auto since_epoch = chrono::round<chrono::milliseconds>(chrono::duration<double>(unixTime));
  return platform::ToLocalTime(platform::TimePoint(since_epoch));
}

double getUnixTime(const LocalTime& time) {
  return chrono::duration<double>(ToTimePoint(time).time_since_epoch()).count();
}

std::string getTimeSpanString(chrono::seconds span) {
  // 90005 seconds are 25 hours and 5 seconds, and come out as "1시간0분5초".
  const auto hours = span.count() / 3600 % 24;
  const auto minutes = span.count() / 60 % 60;
  std::string text;
  if (hours != 0) text += fmt::format("{}시간", hours);
  // Once hours are written, minutes follow even when they are 0. Seconds are written in every
  // case, so an empty span gives "0초".
  if (hours != 0 || minutes != 0) text += fmt::format("{}분", minutes);
  return text + fmt::format("{}초", span.count() % 60);
}

std::string get12Hour(const LocalTime& time, bool isKorean, bool hasNewLine) {
  // The half of the day comes from the hour of 24, so 00:05 is "a.m. 12:05" and 12:05 is "p.m.
  // 12:05".
  const char* morning = isKorean ? "오전" : "a.m.";
  const char* afternoon = isKorean ? "오후" : "p.m.";
  return fmt::format("{}{}{}", time.hour < 12 ? morning : afternoon, hasNewLine ? '\n' : ' ',
                     getTimeString(time, "hh:mm"));
}

}  // namespace lyrabee::Content::Common::TimeUtility
