#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/base_mgr.h"
#include "framework/core/date_time.h"

namespace Keltrin {

/// The game's calendar clock: device time, server time (device time less the offset learnt at login and
/// from each heartbeat), and the date and countdown texts of the screens. A timestamp counts whole
/// seconds of local wall-clock time from `StartTimestampDT`.
class DateTimeMgr : public BaseMgr<DateTimeMgr> {
 public:
  /// An interval taken apart. Every field keeps the interval's sign; the largest one is not wrapped.
  struct IntervalParts {
    int hour = 0;
    int minute = 0;
    int second = 0;
  };

  /// 1970-01-01 00:00 UTC as the device's zone showed it.
  const DateTime StartTimestampDT = DateTime::FromUnixTime(0);
  /// The last server timestamp received.
  std::int64_t ServerTickTimeStamp = 0;
  /// Seconds that the device runs ahead of the server.
  std::int32_t ServerTimeOffset = 0;

  std::int64_t GetCurrTimestamp() const;
  std::string GetCurrTimestampInfo() const;
  void SetServerCurrTimestamp(std::int64_t serverCurrTimeStamp);
  std::int64_t GetServerCurrTimestamp() const;
  DateTime GetServerCurrDateTime() const;
  static DateTime GetCurrDateTime() { return DateTime::Now(); }
  DateTime GetDateTime(std::int64_t timeStamp) const;
  double GetTimeStamp(DateTime date) const;
  double GetTimeStampInMilliSecond(DateTime date) const;
  /// Seconds from now until the timestamp; negative once it is past.
  std::int64_t GetCurrTimeInterval(std::int64_t timeStamp) const;
  std::int64_t GetServerCurrTimeInterval(std::int64_t timeStamp) const;
  /// Days from server now until the time, rounded up.
  int GetInteralDay(DateTime time) const;
  /// Whole hours east of UTC; a half hour is dropped.
  static int GetCurrTimeZone();

  static int GetNowYear() { return DateTime::Now().Year(); }
  static int GetNowMonth() { return DateTime::Now().Month(); }
  static int GetNowDay() { return DateTime::Now().Day(); }
  static int GetNowHour() { return DateTime::Now().Hour(); }
  static int GetNowMinute() { return DateTime::Now().Minute(); }
  static int GetNowSecond() { return DateTime::Now().Second(); }
  static int GetNowMillisecond() { return DateTime::Now().Millisecond(); }
  static float Millisecond2Second(std::uint32_t millisecond);

  // Countdowns, from seconds. The "Cn" forms use the full-width colon.
  static IntervalParts GetIntervalHMS(std::int64_t interval);
  static IntervalParts GetIntervalMS(std::int64_t interval);
  static std::string GetIntervalHMSTextEn(std::int64_t interval);  ///< 25:01:01
  static std::string GetIntervalHMSTextCn(std::int64_t interval);
  static std::string GetIntervalMSTextEn(std::int64_t interval);  ///< 62:05
  static std::string GetIntervalMSTextCn(std::int64_t interval);

  static std::string DateTimeToSimpleString(DateTime time);               ///< 2024/02/10
  std::string GetIntervalDateSimpleString(std::int64_t timeStamp) const;  ///< 2024/02/10
  static std::string DateTimeToMMdd(DateTime date);                       ///< 02/10
  static std::string DateTimeToYYYYMMDD(DateTime time);                   ///< 20240210
  static std::string DateTimeToString(DateTime time);                     ///< 2024/02/10 15:04:05
  std::string TimestampToString(std::int64_t endTimestamp) const;         ///< 2024/02/10 15:04:05
  static std::string DateTimeToDetailString(DateTime time);  ///< 2024/02/10 15:04:05:1234 Saturday
  /// The current minute, second and millisecond, joined without padding.
  static std::string GetMSMTimeUID();

  // Date keys such as 20240210. A malformed key throws.
  static int GetYearByDateStr(std::string_view dateStr);
  static int GetMonthByDateStr(std::string_view dateStr);
  static int GetDayByDateStr(std::string_view dateStr);
  static DateTime GetDateTimeBy_yyyyMMddStr(std::string_view str);

  /// Calendar months from one date to the other; days do not count.
  static int GetMonthDuration(std::string_view oldDate, std::string_view newDate);
  static int GetMonthDuration(DateTime oldDate, DateTime newDate);
  /// Both keep the time of day.
  static DateTime FirstDayOfMonth(DateTime datetime);
  static DateTime LastDayOfMonth(DateTime datetime);
};

}  // namespace Keltrin
