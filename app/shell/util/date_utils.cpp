/*
 * Converts between time stamps and local time, and formats spans of seconds by taking remainders
 * and then dividing.
 */
#include "app/shell/util/date_utils.h"

#include "platform/core/clock.h"

namespace ProjectApp::DateUtils {
namespace {
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
}  // namespace

DateTime GetTime(int timeStamp) { return DateTime::FromUnixTime(timeStamp); }

// The offset depends on the instant sought, so a first guess is made with the offset at the
// uncorrected value, and the offset at that guess is then used. This matters near a clock change.
// At eight hours ahead, 86400 less 28800 gives 57600.
int ConvertDateTimeInt(DateTime time) {
  const double asIfUtc = time.SecondsSince(DateTime());
  return static_cast<int>(asIfUtc - Clock::UtcOffset(asIfUtc - Clock::UtcOffset(asIfUtc)));
}

int GetNowClientTime() { return static_cast<int>(Clock::WallTime()); }
int GetNowHourTimeStamp() { return DateTime::Now().Hour() * kHour; }
int GetNowMinuteTimeStamp() { return DateTime::Now().Minute() * kMinute; }
int GetNowSecondTimeStamp() { return DateTime::Now().Second(); }
int GetNowTimeStampFromZeroOClock() {
  return GetNowHourTimeStamp() + GetNowMinuteTimeStamp() + GetNowSecondTimeStamp();
}

std::string FixZero(int num) { return (num < 10 ? "0" : "") + std::to_string(num); }

// 90061 seconds, a day and 3661 seconds, give "01:01:01".
std::string GetTimeDiff(int diff) {
  return diff < 0 ? "0" : FixZero(diff % kDay / kHour) + ":" + GetTimeDiffMinuteAndSecond(diff);
}

std::string GetTimeDiffMinuteAndSecond(int diff) {
  return diff < 0 ? "0" : FixZero(diff % kHour / kMinute) + ":" + FixZero(diff % kMinute);
}

// 90061 gives "1天01时01分" and 3661 gives "01时01分01秒". Zero and negative spans come back as bare
// numbers.
std::string GetTimeDiffShowAll(int diff) {
  if (diff <= 0) return std::to_string(diff);
  const std::string hours = FixZero(diff % kDay / kHour) + "时";
  const std::string minutes = FixZero(diff % kHour / kMinute) + "分";
  if (diff >= kDay) return std::to_string(diff / kDay) + "天" + hours + minutes;
  return (diff >= kHour ? hours : "") + (diff >= kMinute ? minutes : "") + FixZero(diff % kMinute) + "秒";
}

}  // namespace ProjectApp::DateUtils
