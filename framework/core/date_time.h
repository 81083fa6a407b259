#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Keltrin {

/// A reading of a wall clock and a Gregorian calendar, to the microsecond. It carries no time zone.
/// Anything that would leave the years 1 to 9999 throws std::out_of_range.
class DateTime {
 public:
  /// 1970-01-01 00:00.
  DateTime() = default;
  /// Throws std::out_of_range unless the fields name a real date and time of day.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// The device's local time now.
  static DateTime Now();
  /// What the device's clock showed at that instant, by the zone offset then in force.
  static DateTime FromUnixTime(double seconds);

  int Year() const;
  int Month() const;  ///< 1 to 12
  int Day() const;    ///< 1 to 31
  int Hour() const;   ///< 0 to 23
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfWeek() const;  ///< 0 is Sunday
  /// Midnight of the same day.
  DateTime Date() const;

  [[nodiscard]] DateTime AddSeconds(double seconds) const;
  [[nodiscard]] DateTime AddDays(double days) const;
  /// A day that the new month lacks becomes its last day.
  [[nodiscard]] DateTime AddMonths(int months) const;
  double SecondsSince(DateTime earlier) const;

  /// Replaces yyyy, MM, dd, HH, mm, ss, ffff (ten-thousandths of a second) and dddd (the English day
  /// name); every other character is copied.
  std::string ToString(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  static DateTime FromMicroseconds(std::int64_t microseconds);

  std::int64_t m_microseconds = 0;  ///< since 1970-01-01 00:00 on the same wall clock
};

}  // namespace Keltrin
