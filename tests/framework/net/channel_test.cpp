#include "framework/net/channel/channel.h"

#include <gmock/gmock.h>

#include "framework/core/engine_launcher.h"
#include "framework/net/channel/firebase_user_info.h"
#include "framework/util/prefs_util.h"
#include "platform/core/clock.h"
#include "platform/device/desktop.h"
#include "platform/scene/scene.h"
#include "tests/framework/net/channel_posts.h"
#include "tests/support/log_capture.h"

namespace Keltrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Channel, TheDebugFlagChoosesTheChannelType) {
  struct ReleaseChannel : BaseChannel {
    bool debug() override { return false; }
  };
  EXPECT_THROW(Channel::Current(), std::logic_error);

  Channel::Init(std::make_unique<ReleaseChannel>());
  EXPECT_EQ(AppInfoConst::ChannelType, ChannelType::NetRelease);
  EXPECT_FALSE(AppConst::IsDebugVersion);
  EXPECT_EQ(KeltrinPlugin::LauncherConst::ShowLogViewerCount, 50);

  Channel::Init();
  EXPECT_EQ(AppInfoConst::ChannelType, ChannelType::LocalDebug);
  EXPECT_TRUE(AppConst::IsDebugVersion);
  EXPECT_EQ(KeltrinPlugin::LauncherConst::ShowLogViewerCount, 10);
  EXPECT_EQ(Scene::Find("[Channel]")->survivesSceneLoads, true);
}

TEST(Channel, AQuitReleasesTheChannel) {
  Channel::Init();
  FrameLoop::Shutdown();
  EXPECT_THROW(Channel::Current(), std::logic_error);
}

TEST(Channel, TheSimulationAnswersThroughTheBusInALaterFrame) {
  Testing::ChannelPosts posts;
  Channel::Init();
  Channel::Current().showVideoAd("bonus", 3);
  Channel::Current().showInterstitialAd("break");
  Channel::Current().share("{}");
  Channel::Current().accountKitTokenCheck("");
  EXPECT_TRUE(posts.IsEmpty());
  EXPECT_THAT(posts.AfterAFrame(),
              ElementsAre("206 bonus", "200 break", "100 yes", testing::StartsWith("1 +")));
}

TEST(Channel, ASimulatedSignInCarriesItsTokenButDoesNotLogIt) {
  const Testing::LogCapture log;
  Testing::ChannelPosts posts;
  Channel::Init();
  Channel::Current().facebookLogin();

  const std::string post = posts.AfterAFrame().at(0);
  ASSERT_THAT(post, testing::StartsWith("2 {"));
  const auto account = SerializeUtil::ToObject<FirebaseUserInfo>(post.substr(2));
  EXPECT_TRUE(account.isSuccess);
  EXPECT_EQ(account.type, "facebook");
  EXPECT_EQ(account.firebase_token, "testfirebase_token");
  EXPECT_THAT(post, HasSubstr(R"("icon":null)"));
  EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr(account.firebase_token))));
}

TEST(Channel, TheSimulatedDeviceIdIsMadeOnceAndStored) {
  Channel::Init();
  Clock::UseVirtualWallTime(1'700'000'000);
  const std::string first = Channel::Current().aid();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9]{10}"));

  Testing::RunSeconds(3);
  Channel::Init();
  EXPECT_EQ(Channel::Current().aid(), first);
  EXPECT_EQ(PrefsUtil::ReadString("Channel_newAidTest"), first);
}

TEST(Channel, EachSimulatedDeviceFactLogsItsName) {
  Channel::Init();
  BaseChannel& host = Channel::Current();
  const Testing::LogCapture log;
  host.aid();
  host.umid();
  host.lang();
  host.dev_fac();
  host.sdk_int();
  host.dev_model();
  host.isRoot();
  host.isProxy();
  host.isVPN();
  host.pg();
  host.ver_code();
  host.ver();
  host.os_ver();
  host.channel();
  host.imsi();
  host.hash();
  host.debug();
  host.network();
  host.isNetworkAvailable();
  std::vector<std::string> channelLines;
  std::ranges::copy_if(log.lines, std::back_inserter(channelLines),
                       [](const std::string& line) { return line.starts_with("[Channel]"); });
  EXPECT_THAT(channelLines,
              ElementsAre("[Channel]aid", "[Channel]umid", "[Channel]lang", "[Channel]dev_fac",
                          "[Channel]sdk_int", "[Channel]dev_model", "[Channel]isRoot", "[Channel]isProxy",
                          "[Channel]isVPN", "[Channel]pg", "[Channel]ver_code", "[Channel]ver",
                          "[Channel]os_ver", "[Channel]channel", "[Channel]imsi", "[Channel]hash",
                          "[Channel]debug", "[Channel]network", "[Channel]isNetworkAvailable"));
}

TEST(Channel, WithoutAWindowTheDesktopOnlyRecords) {
  Channel::Init();
  Channel::Current().copy("CODE42", "Copied");
  Channel::Current().openAppInGooglePlay();
  Desktop::OpenWebPage("file:///bin/sh");
  EXPECT_EQ(Desktop::ClipboardText(), "CODE42");
  EXPECT_THAT(Desktop::OpenedWebPages(), ElementsAre(testing::StartsWith("https://")));
}

}  // namespace
}  // namespace Keltrin
