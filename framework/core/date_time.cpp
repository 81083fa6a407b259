#include "framework/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/core/clock.h"

namespace Keltrin {
namespace {

namespace chrono = std::chrono;

constexpr double kMicrosecondsPerSecond = 1e6;
constexpr double kSecondsPerDay = 86400;
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
/// Longer than the whole calendar, yet safe to convert to microseconds.
constexpr double kLongestSpanSeconds = 1e12;
constexpr std::array kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};

constexpr std::int64_t MidnightOf(chrono::year_month_day date) {
  return chrono::microseconds(chrono::sys_days(date).time_since_epoch()).count();
}

chrono::sys_days DayOf(std::int64_t microseconds) {
  return chrono::sys_days(chrono::floor<chrono::days>(chrono::microseconds(microseconds)));
}

chrono::year_month_day CalendarOf(std::int64_t microseconds) { return DayOf(microseconds); }

chrono::hh_mm_ss<chrono::microseconds> TimeOfDay(std::int64_t microseconds) {
  return chrono::hh_mm_ss(chrono::microseconds(microseconds) - DayOf(microseconds).time_since_epoch());
}

bool Within(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

[[noreturn]] void ThrowOutsideCalendar() {
  throw std::out_of_range("The date lies outside the years 1 to 9999");
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const chrono::year_month_day date = chrono::year(year) / month / day;
  const bool isDate =
      Within(year, kFirstYear, kLastYear) && Within(month, 1, 12) && Within(day, 1, 31) && date.ok();
  if (!isDate || !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
    throw std::out_of_range(fmt::format("{}-{}-{} {}:{}:{} is not a valid date and time", year, month, day,
                                        hour, minute, second));
  }
  const chrono::microseconds time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
  m_microseconds = MidnightOf(date) + time.count();
}

DateTime DateTime::FromMicroseconds(std::int64_t microseconds) {
  constexpr std::int64_t kBegin = MidnightOf(chrono::year(kFirstYear) / 1 / 1);
  constexpr std::int64_t kEnd = MidnightOf(chrono::year(kLastYear + 1) / 1 / 1);
  if (microseconds < kBegin || microseconds >= kEnd) ThrowOutsideCalendar();
  DateTime result;
  result.m_microseconds = microseconds;
  return result;
}

DateTime DateTime::Now() { return FromUnixTime(Platform::Clock::WallTime()); }

DateTime DateTime::FromUnixTime(double seconds) {
  const DateTime utc = DateTime().AddSeconds(seconds);
  return utc.AddSeconds(Platform::Clock::UtcOffset(seconds));
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(m_microseconds).year()); }
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarOf(m_microseconds).month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarOf(m_microseconds).day()));
}
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(m_microseconds).hours().count()); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(m_microseconds).minutes().count()); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(m_microseconds).seconds().count()); }
int DateTime::Millisecond() const {
  return static_cast<int>(TimeOfDay(m_microseconds).subseconds().count() / 1000);
}
int DateTime::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(DayOf(m_microseconds)).c_encoding());
}

DateTime DateTime::Date() const { return FromMicroseconds(MidnightOf(CalendarOf(m_microseconds))); }

DateTime DateTime::AddSeconds(double seconds) const {
  if (!(std::abs(seconds) < kLongestSpanSeconds)) ThrowOutsideCalendar();
  return FromMicroseconds(m_microseconds + std::llround(seconds * kMicrosecondsPerSecond));
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

DateTime DateTime::AddMonths(int months) const {
  if (!Within(months, -12 * kLastYear, 12 * kLastYear)) ThrowOutsideCalendar();
  const chrono::year_month_day moved = CalendarOf(m_microseconds) + chrono::months(months);
  const chrono::year_month_day lastDay = moved.year() / moved.month() / chrono::last;
  return FromMicroseconds(MidnightOf(std::min(moved, lastDay)) +
                          TimeOfDay(m_microseconds).to_duration().count());
}

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(m_microseconds - earlier.m_microseconds) / kMicrosecondsPerSecond;
}

std::string DateTime::ToString(std::string_view pattern) const {
  constexpr std::string_view kDayName = "dddd";
  const int tenThousandths = static_cast<int>(TimeOfDay(m_microseconds).subseconds().count() / 100);
  const std::pair<std::string_view, int> numbers[] = {
      {"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},           {"HH", Hour()},
      {"mm", Minute()}, {"ss", Second()}, {"ffff", tenThousandths}};

  std::string text;
  while (!pattern.empty()) {
    const auto* number =
        std::ranges::find_if(numbers, [&](const auto& n) { return pattern.starts_with(n.first); });
    if (pattern.starts_with(kDayName)) {
      text += kDayNames.at(DayOfWeek());
      pattern.remove_prefix(kDayName.size());
    } else if (number != std::end(numbers)) {
      text += fmt::format("{:0{}}", number->second, number->first.size());
      pattern.remove_prefix(number->first.size());
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace Keltrin
