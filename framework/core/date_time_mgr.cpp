/*
 * Converts between wall-clock DateTimes and counts of seconds from StartTimestampDT, and turns
 * intervals and date keys into texts and numbers. Server time is not kept as a running clock:
 * SetServerCurrTimestamp stores how far the device is ahead, and each later reading subtracts that
 * offset from the device's time. Until it is first called the offset is 0, so server time equals
 * device time. Countdown texts are all split by GetIntervalMS, and date keys are all read by
 * DateKeyField.
 */
#include "framework/core/date_time_mgr.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/core/clock.h"

namespace Keltrin {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;
constexpr float kSecondsPerDay = 86400;
constexpr int kMonthsPerYear = 12;
constexpr std::size_t kDateKeyLength = 8;
constexpr std::string_view kColon = ":";
constexpr std::string_view kFullWidthColon = "：";

/// The sign does not count towards the two digits: -5 reads "-05".
std::string TwoDigits(int value) { return fmt::format("{:0{}}", value, value < 0 ? 3 : 2); }

// The format string numbers its arguments so that the colon, argument 0, can stand twice.
std::string HmsText(std::int64_t interval, std::string_view colon) {
  const auto [hour, minute, second] = DateTimeMgr::GetIntervalHMS(interval);
  return fmt::format("{1}{0}{2}{0}{3}", colon, TwoDigits(hour), TwoDigits(minute), TwoDigits(second));
}

std::string MsText(std::int64_t interval, std::string_view colon) {
  const DateTimeMgr::IntervalParts parts = DateTimeMgr::GetIntervalMS(interval);
  return fmt::format("{1}{0}{2}", colon, TwoDigits(parts.minute), TwoDigits(parts.second));
}

// Reads a run of digits at a fixed place: offset 4 and length 2 in "20240210" give 2. Characters
// after the eighth are ignored. The number's range is not checked here, so month 13 passes and is
// refused only when a DateTime is built from it.
int DateKeyField(std::string_view key, std::size_t offset, std::size_t length) {
  // The length test comes first because the pointers below must stay inside the key.
  if (key.size() >= kDateKeyLength) {
    const char* const end = key.data() + offset + length;
    unsigned value = 0;
    // Parsing as unsigned refuses a minus sign, and the comparison with end demands that every
    // character was a digit: for "1x" it stops after the 1 and the key is rejected.
    if (std::from_chars(key.data() + offset, end, value).ptr == end) return static_cast<int>(value);
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not a date of the form yyyyMMdd", key));
}

}  // namespace

// The cast drops the fraction of the current second, so the offset and intervals built on this are
// whole seconds.
std::int64_t DateTimeMgr::GetCurrTimestamp() const {
  return static_cast<std::int64_t>(GetTimeStamp(DateTime::Now()));
}

std::string DateTimeMgr::GetCurrTimestampInfo() const { return std::to_string(GetCurrTimestamp()); }

// If the device reads 1000 when the server sends 990, the offset becomes 10, and a later device
// reading of 1060 gives a server time of 1050. The value matters only relative to the moment of
// this call, so pass a timestamp as soon as it arrives.
void DateTimeMgr::SetServerCurrTimestamp(std::int64_t serverCurrTimeStamp) {
  ServerTickTimeStamp = serverCurrTimeStamp;
  // Unsigned, so that no value from the wire can overflow the subtraction.
  ServerTimeOffset = static_cast<std::int32_t>(static_cast<std::uint64_t>(GetCurrTimestamp()) -
                                               static_cast<std::uint64_t>(serverCurrTimeStamp));
}

std::int64_t DateTimeMgr::GetServerCurrTimestamp() const { return GetCurrTimestamp() - ServerTimeOffset; }

DateTime DateTimeMgr::GetServerCurrDateTime() const { return GetDateTime(GetServerCurrTimestamp()); }

// The inverse of GetTimeStamp, to the whole second. A timestamp that leads outside the years 1 to
// 9999 throws std::out_of_range from AddSeconds.
DateTime DateTimeMgr::GetDateTime(std::int64_t timeStamp) const {
  return StartTimestampDT.AddSeconds(static_cast<double>(timeStamp));
}

double DateTimeMgr::GetTimeStamp(DateTime date) const { return date.SecondsSince(StartTimestampDT); }

double DateTimeMgr::GetTimeStampInMilliSecond(DateTime date) const { return GetTimeStamp(date) * 1000; }

std::int64_t DateTimeMgr::GetCurrTimeInterval(std::int64_t timeStamp) const {
  return timeStamp - GetCurrTimestamp();
}

std::int64_t DateTimeMgr::GetServerCurrTimeInterval(std::int64_t timeStamp) const {
  return timeStamp - GetServerCurrTimestamp();
}

// Rounding goes towards positive infinity: 90000 seconds ahead is about 1.04 days and gives 2,
// while 3600 seconds ago is about -0.04 and gives 0. A result of 0 therefore covers less than a
// day past as well as now.
int DateTimeMgr::GetInteralDay(DateTime time) const {
  const auto seconds = static_cast<float>(time.SecondsSince(GetServerCurrDateTime()));
  return static_cast<int>(std::ceil(seconds / kSecondsPerDay));
}

// An offset of 19800 seconds, +5:30, gives 5; -12600 seconds, -3:30, gives -3, since the fraction
// is cut towards zero.
int DateTimeMgr::GetCurrTimeZone() { return Clock::UtcOffset(Clock::WallTime()) / kSecondsPerHour; }

float DateTimeMgr::Millisecond2Second(std::uint32_t millisecond) {
  return static_cast<float>(millisecond) / 1000;
}

// Splits the minutes of GetIntervalMS once more: 90061 seconds are 1501 minutes and 1 second,
// which become 25 hours, 1 minute and 1 second.
DateTimeMgr::IntervalParts DateTimeMgr::GetIntervalHMS(std::int64_t interval) {
  const IntervalParts parts = GetIntervalMS(interval);
  return {.hour = parts.minute / kMinutesPerHour,
          .minute = parts.minute % kMinutesPerHour,
          .second = parts.second};
}

// The hour stays 0 and the minutes run past 59: 3725 gives 62 and 5. Division truncates towards
// zero, so -65 gives -1 and -5, each with its own sign.
DateTimeMgr::IntervalParts DateTimeMgr::GetIntervalMS(std::int64_t interval) {
  return {.minute = static_cast<int>(interval / kSecondsPerMinute),
          .second = static_cast<int>(interval % kSecondsPerMinute)};
}

std::string DateTimeMgr::GetIntervalHMSTextEn(std::int64_t interval) { return HmsText(interval, kColon); }
std::string DateTimeMgr::GetIntervalHMSTextCn(std::int64_t interval) {
  return HmsText(interval, kFullWidthColon);
}
std::string DateTimeMgr::GetIntervalMSTextEn(std::int64_t interval) { return MsText(interval, kColon); }
std::string DateTimeMgr::GetIntervalMSTextCn(std::int64_t interval) {
  return MsText(interval, kFullWidthColon);
}

std::string DateTimeMgr::DateTimeToSimpleString(DateTime time) { return time.ToString("yyyy/MM/dd"); }
std::string DateTimeMgr::DateTimeToMMdd(DateTime date) { return date.ToString("MM/dd"); }
std::string DateTimeMgr::DateTimeToYYYYMMDD(DateTime time) { return time.ToString("yyyyMMdd"); }
std::string DateTimeMgr::DateTimeToString(DateTime time) { return time.ToString("yyyy/MM/dd HH:mm:ss"); }
std::string DateTimeMgr::DateTimeToDetailString(DateTime time) {
  return time.ToString("yyyy/MM/dd HH:mm:ss:ffff dddd");
}

std::string DateTimeMgr::GetIntervalDateSimpleString(std::int64_t timeStamp) const {
  return DateTimeToSimpleString(GetDateTime(timeStamp));
}

std::string DateTimeMgr::TimestampToString(std::int64_t endTimestamp) const {
  return DateTimeToString(GetDateTime(endTimestamp));
}

std::string DateTimeMgr::GetMSMTimeUID() {
  return fmt::format("{}{}{}", GetNowMinute(), GetNowSecond(), GetNowMillisecond());
}

int DateTimeMgr::GetYearByDateStr(std::string_view dateStr) { return DateKeyField(dateStr, 0, 4); }
int DateTimeMgr::GetMonthByDateStr(std::string_view dateStr) { return DateKeyField(dateStr, 4, 2); }
int DateTimeMgr::GetDayByDateStr(std::string_view dateStr) { return DateKeyField(dateStr, 6, 2); }

// Two kinds of exception can come out: std::invalid_argument for a key that is too short or has a
// non-digit, and std::out_of_range for digits that name no real day, such as 20230229.
DateTime DateTimeMgr::GetDateTimeBy_yyyyMMddStr(std::string_view str) {
  return {GetYearByDateStr(str), GetMonthByDateStr(str), GetDayByDateStr(str)};
}

// From 20231130 to 20240201 is 1 * 12 + 2 - 11 = 3. The result is negative when newDate lies in an
// earlier month.
int DateTimeMgr::GetMonthDuration(std::string_view oldDate, std::string_view newDate) {
  return (GetYearByDateStr(newDate) - GetYearByDateStr(oldDate)) * kMonthsPerYear +
         GetMonthByDateStr(newDate) - GetMonthByDateStr(oldDate);
}

int DateTimeMgr::GetMonthDuration(DateTime oldDate, DateTime newDate) {
  return (newDate.Year() - oldDate.Year()) * kMonthsPerYear + newDate.Month() - oldDate.Month();
}

DateTime DateTimeMgr::FirstDayOfMonth(DateTime datetime) { return datetime.AddDays(1 - datetime.Day()); }

// Starts from the first of the month because AddMonths shortens a day that the next month lacks.
// January 31 goes to January 1, February 1 and back to January 31; adding the month directly would
// reach the end of February and then land a day before it.
DateTime DateTimeMgr::LastDayOfMonth(DateTime datetime) {
  return FirstDayOfMonth(datetime).AddMonths(1).AddDays(-1);
}

}  // namespace Keltrin
