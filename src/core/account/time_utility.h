#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/clock.h"

/// Dates and times as text. "Now" is the machine's clock in local time.
///
/// A format is made of runs of letters: y year, M month, d day, H hour, h hour of twelve, m minute, s second,
/// f fraction of a second, F the same without trailing zeros. A run's length is its least number of digits,
/// and "yy" drops the century. Every other character stands for itself.
namespace lyrabee::Content::Common::TimeUtility {

using platform::LocalTime;

/// "mm:ss"; whole hours are dropped.
std::string getTimeString(unsigned inSecond);
std::string getTimeString(const LocalTime& time, std::string_view format);
std::string getCurrentTime(std::string_view format);
std::string getCurrentTimeForFileName();
/// Today as the number yyyyMMdd, the form in which days are stored.
int getToday();

/// Reads a time written exactly in `format`. When it is not, logs that and gives now.
LocalTime getTime(std::string_view time, std::string_view format);

LocalTime getTimeFromUnixTime(double unixTime);
double getUnixTime(const LocalTime& time);

/// In Korean, as "1시간5분30초"; days are dropped.
std::string getTimeSpanString(std::chrono::seconds span);
/// As "p.m. 11:59".
std::string get12Hour(const LocalTime& time, bool isKorean, bool hasNewLine);

}  // namespace lyrabee::Content::Common::TimeUtility
