/*
 * Checks how times become text and text becomes times. Input that departs from the format yields
 * the machine clock's current time plus an error in the log, so the returned value alone doesn't
 * reveal a failure.
 */
#include "core/account/time_utility.h"

#include "core_support/core_fixture.h"

namespace lyrabee::Content::Common::TimeUtility {
namespace {

using namespace std::chrono_literals;
using TimeUtilityTest = test::CoreFixture;

TEST_F(TimeUtilityTest, WritesTimes) {
  const LocalTime time = {2026, 3, 5, 0, 7, 9, 120};
  // Larger units fall away: 3725 s is 1 h 2 min 5 s but is written 02:05, and 24h + 3min loses its
  // day. Hour 0 reads as 12 on the 12-hour clock.
  const std::pair<std::string, std::string> cases[] = {
      {getTimeString(59), "00:59"},
      {getTimeString(3725), "02:05"},
      {getTimeString(time, "yyyy-MM-dd HH:mm:ss.fff"), "2026-03-05 00:07:09.120"},
      {getTimeString(time, "yy/M/d h FFF"), "26/3/5 12 12"},
      {getCurrentTimeForFileName(), "20260305090700"},
      {get12Hour(time, false, false), "a.m. 12:07"},
      {get12Hour({.hour = 12, .minute = 30}, true, true), "오후\n12:30"},
      {get12Hour({.hour = 23, .minute = 59}, false, false), "p.m. 11:59"},
      {getTimeSpanString(2h), "2시간0분0초"},
      {getTimeSpanString(24h + 3min), "3분0초"},
      {getTimeSpanString(42s), "42초"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST_F(TimeUtilityTest, ReadsOnlyWhatFitsTheFormatExactly) {
  const LocalTime time = {2024, 2, 29, 23, 5, 1, 500};
  EXPECT_EQ(getTime("202402292305015", "yyyyMMddHHmmssFFF"), time);
  EXPECT_EQ(getTimeFromUnixTime(getUnixTime(time)), time);
  // 2023 has no 29 February; the zero padding, separators and length must match as well.
  for (const char* bad : {"2023-02-29", "2024-2-29", "2024-02-29 ", "2024/02/29", ""}) {
    EXPECT_EQ(getTime(bad, "yyyy-MM-dd"), Machine().clock.LocalNow()) << bad;
  }
  EXPECT_THAT(Log(), testing::HasSubstr("TimeUtility.getTime error: "));
}

}  // namespace
}  // namespace lyrabee::Content::Common::TimeUtility
