/*
 * Checks three shell helpers without starting the game: time spans as text, the test for an email
 * address, and the sharing and caching of image downloads. The first two are plain calls, while
 * the download runs against a loopback server that a pump drives.
 */
#include <gmock/gmock.h>

#include "app/shell/common/check_mgr.h"
#include "app/shell/util/date_utils.h"
#include "app/shell/util/download_util.h"
#include "platform/assets/assets.h"
#include "platform/device/file.h"
#include "tests/support/log_capture.h"
#include "tests/support/network_pump.h"

namespace ProjectApp {
namespace {

TEST(DateUtils, SpansAsTexts) {
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second: the clock form drops the day, the
  // minute form also the hour, and the unit form the seconds once there is a day.
  const struct {
    int seconds;
    const char *clock, *minutes, *units;
  } cases[] = {{90061, "01:01:01", "01:01", "1天01时01分"},
               {3725, "01:02:05", "02:05", "01时02分05秒"},
               {3599, "00:59:59", "59:59", "59分59秒"},
               {59, "00:00:59", "00:59", "59秒"},
               {0, "00:00:00", "00:00", "0"},
               {-5, "0", "0", "-5"}};
  for (const auto& each : cases) {
    EXPECT_EQ(DateUtils::GetTimeDiff(each.seconds), each.clock);
    EXPECT_EQ(DateUtils::GetTimeDiffMinuteAndSecond(each.seconds), each.minutes);
    EXPECT_EQ(DateUtils::GetTimeDiffShowAll(each.seconds), each.units);
  }
}

TEST(CheckMgr, TellsAnAddressFromWhatOnlyLooksLikeOne) {
  for (const char* address : {"a@b.c", "First.last+tag@mail-host.co.uk"})
    EXPECT_TRUE(CheckMgr::Instance().IsEmail(address)) << address;
  // A plus sign is accepted before the `@` but not after it.
  for (const char* text : {"", "a.b@c", "@b.c", "a..b@c.d", "a@b+c.d", "a@b.c.", "a@b@c.d", "a b@c.d"})
    EXPECT_FALSE(CheckMgr::Instance().IsEmail(text)) << text;
}

TEST(DownloadUtil, CallersShareADownloadAndOnlyASuccessIsCached) {
  Testing::LoopbackServer server;
  const Testing::NetworkPump pump(server);
  const Testing::LogCapture log;
  int pictures = 0;
  const auto ask = [&] {
    DownloadUtil::Instance().DownloadImage(
        server.HttpUrl("/head"), [&] { ++pictures; }, true);
  };
  // The server has no reply for this path yet, so this request fails and logs an error.
  ask();
  ASSERT_TRUE(pump.RunUntil([&] { return !log.errors.empty(); }));

  const auto isPicture = [](const auto& file) { return file.path().extension() == ".png"; };
  const std::filesystem::recursive_directory_iterator assets(Assets::Folder());
  server.replies["/head"] = {.body = File::Read(std::find_if(begin(assets), end(assets), isPicture)->path())};
  ask();
  // Asked before the pump runs again, so both callers wait on one request.
  ask();
  ASSERT_TRUE(pump.RunUntil([&] { return pictures > 0; }));
  ask();
  // Two shared callbacks plus one from the cache, which came without pumping; the requests are the
  // failed one and the shared one.
  EXPECT_EQ(pictures, 3);
  EXPECT_EQ(server.requests.size(), 2u);
}

}  // namespace
}  // namespace ProjectApp
