/*
 * Sets the clock to one known instant and checks how DateTimeMgr turns it into local time, server
 * time, texts and calendar steps. ClockIn changes the zone and the virtual wall time, then
 * disposes the manager, so a test works with one fetched after both changes. Nothing waits for
 * real time: FrameLoop::Step moves the clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "framework/core/date_time_mgr.h"
#include "platform/core/clock.h"

using namespace Keltrin;

namespace {

constexpr std::int64_t kJulyNoonUtc = 1'720'094'400;  // 2024-07-04 12:00

DateTimeMgr& ClockIn(const char* zone) {
  setenv("TZ", zone, 1);
  tzset();
  // The extra 0.75 s shows that timestamps drop the fraction: the tests expect the whole second,
  // not the next one.
  Clock::UseVirtualWallTime(kJulyNoonUtc + 0.75);
  DateTimeMgr::Instance().Dispose();
  return DateTimeMgr::Instance();
}

TEST(DateTimeTest, TimestampsFollowTheLocalWallClock) {
  // POSIX zone texts count westward, so "IST-5:30" lies east. The timestamp moves by summer time
  // alone (3600 for CEST), while the text gets the full offset: 12:00 + 1 h + 1 h = 14:00. Half
  // hours are cut toward zero, 5:30 to 5 and -3:30 to -3.
  const struct {
    const char* zone;
    int shift;
    int hoursEast;
    const char* text;
  } cases[] = {
      {"UTC0", 0, 0, "2024/07/04 12:00:00"},
      {"IST-5:30", 0, 5, "2024/07/04 17:30:00"},
      {"NST3:30", 0, -3, "2024/07/04 08:30:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", 3600, 2, "2024/07/04 14:00:00"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.zone);
    const DateTimeMgr& clock = ClockIn(expected.zone);
    EXPECT_EQ(clock.GetCurrTimestamp(), kJulyNoonUtc + expected.shift);
    EXPECT_EQ(clock.GetCurrTimeZone(), expected.hoursEast);
    EXPECT_EQ(clock.TimestampToString(clock.GetCurrTimestamp()), expected.text);
  }
}

TEST(DateTimeTest, ServerTimeRunsOnWithTheDevice) {
  DateTimeMgr& clock = ClockIn("UTC0");
  EXPECT_EQ(clock.GetServerCurrTimestamp(), kJulyNoonUtc);
  clock.SetServerCurrTimestamp(kJulyNoonUtc - 100);
  FrameLoop::Step(10);
  EXPECT_EQ(clock.GetServerCurrTimestamp(), kJulyNoonUtc - 90);
  EXPECT_EQ(clock.GetServerCurrTimeInterval(kJulyNoonUtc - 30), 60);

  // Days left are rounded up, and a moment already past gives 0.
  for (const auto& [seconds, days] : {std::pair{-1, 0}, {1, 1}, {86400, 1}, {86401, 2}}) {
    EXPECT_EQ(clock.GetInteralDay(clock.GetServerCurrDateTime().AddSeconds(seconds)), days) << seconds;
  }
}

TEST(DateTimeTest, Texts) {
  EXPECT_EQ(DateTimeMgr::GetIntervalHMSTextEn(90061), "25:01:01");
  EXPECT_EQ(DateTimeMgr::GetIntervalHMSTextCn(61), "00：01：01");
  EXPECT_EQ(DateTimeMgr::GetIntervalMSTextEn(3725), "62:05");
  EXPECT_EQ(DateTimeMgr::GetIntervalMSTextEn(-5), "00:-05");
  // The last field counts ten-thousandths and is cut, not rounded: 0.01239 s gives 0123.
  EXPECT_EQ(DateTimeMgr::DateTimeToDetailString(DateTime(2024, 2, 10, 15, 4, 5).AddSeconds(0.01239)),
            "2024/02/10 15:04:05:0123 Saturday");
  EXPECT_EQ(DateTimeMgr::DateTimeToString(DateTime().AddSeconds(-1)), "1969/12/31 23:59:59");
}

TEST(DateTimeTest, CalendarArithmeticAndBadDates) {
  // Only year and month count: 15 November to 1 February is 3, though fewer than three full months
  // pass.
  EXPECT_EQ(DateTimeMgr::GetMonthDuration("20231115", "20240201"), 3);
  EXPECT_EQ(DateTimeMgr::LastDayOfMonth({2024, 2, 10, 12}), DateTime(2024, 2, 29, 12));
  EXPECT_EQ(DateTime(2023, 12, 31, 6).AddMonths(2), DateTime(2024, 2, 29, 6));
  EXPECT_EQ(DateTimeMgr::GetDateTimeBy_yyyyMMddStr("20240229"), DateTime(2024, 2, 29));
  for (const char* key : {"", "2024022", "2024x229", "20230229", "20241301"}) {
    EXPECT_THROW(DateTimeMgr::GetDateTimeBy_yyyyMMddStr(key), std::logic_error) << key;
  }
  EXPECT_THROW(DateTimeMgr::Instance().GetDateTime(INT64_MAX), std::out_of_range);
}

}  // namespace
