/*
 * Runs the Android channel against a real JVM inside the test process, with a Java host in the
 * place of the app. Queries and commands go from the channel through JNI to host methods; the host
 * answers the queries and records the commands, and the tests fetch that record as text. Callbacks
 * go the other way: they start on a Java thread and reach the bus as posts with the next frame.
 * The JVM lives as long as the process, so it is started by the first test and shared by the later
 * ones.
 */
#include "framework/net/channel/android_channel.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <jni.h>

#include "framework/net/channel/android_channel_cb_api.h"
#include "framework/net/channel/channel.h"
#include "tests/framework/net/channel_posts.h"
#include "tests/support/log_capture.h"

/// The leak checker crashes on a JVM's threads. The other sanitizers stay on.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace Keltrin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Starts a JVM that is strict about JNI, and hands it to the game as Android does when it loads a library.
void StartJvm() {
  void* library = dlopen(JVM_LIBRARY, RTLD_NOW);
  ASSERT_TRUE(library) << dlerror();
  // The type comes from the JNI header through decltype, which does not use the function itself,
  // so the program need not link against the JVM library.
  const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the class path is one option.
  std::string texts[] = {"-Djava.class.path=" HOST_CLASSES,
                         "-Xcheck:jni",
                         "-Xint",
                         "-Xmx32m",
                         "-XX:+UseSerialGC",
                         "-XX:-UsePerfData"};
  std::vector<JavaVMOption> options;
  // The options only point into the texts, which therefore have to stay in place until the JVM has
  // been created.
  for (std::string& text : texts) options.push_back({text.data(), nullptr});
  // JNI_FALSE makes creation fail on an option the JVM does not know, rather than pass over it.
  JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
  JavaVM* vm = nullptr;
  void* env = nullptr;
  ASSERT_EQ(create(&vm, &env, &arguments), JNI_OK);
  // Called by hand because no Java code loads this program as a library, which is when a JVM would
  // call it.
  JNI_OnLoad(vm, nullptr);
}

class AndroidChannelTest : public testing::Test {
 protected:
  void SetUp() override {
    // A process cannot start a second JVM, so one that is already there is used again.
    if (!JavaHost::IsPresent()) {
      // A fatal assertion leaves only the function it stands in. Without this wrapper SetUp would
      // go on with no JVM.
      ASSERT_NO_FATAL_FAILURE(StartJvm());
    }
    // The channel puts this and an underscore before the method names: toast reaches the host as
    // vespin_toast.
    AppProjectInfo_Frame::SDKApiPrefix = "vespin";
    Channel::Init();
  }

  static BaseChannel& Host() { return Channel::Current(); }
  // Reading also empties the record, so each call returns what has come since the last one, a line
  // for each command.
  static std::string TakeCalls() { return Host().api->CallReturnApi<std::string>("takeCalls"); }

  /// The host calls back on a thread of its own.
  static void CallBack(const std::string& method, const std::string& argument,
                       const std::string& target = "[Channel]") {
    // The target names the component meant to hear the callback. Any other than the channel's own
    // is refused with an error.
    Host().api->CallVoidApi("callBack", target, method, argument);
  }

  Testing::LogCapture log;
};

TEST_F(AndroidChannelTest, QueriesReturnWhatTheHostAnswers) {
  // The queries share one signature, so a table of member pointers covers them. The host answers
  // with its method's name, which exposes a query wired to the wrong method.
  const std::pair<std::string (BaseChannel::*)(), std::string> texts[] = {
      {&BaseChannel::lang, "lang"},
      {&BaseChannel::dev_fac, "dev_fac"},
      {&BaseChannel::dev_model, "dev_model"},
      {&BaseChannel::pg, "pg"},
      {&BaseChannel::ver, "ver"},
      {&BaseChannel::os_ver, "os_ver"},
      {&BaseChannel::channel, "channel"},
      {&BaseChannel::aid, "aid"},
      {&BaseChannel::umid, "umid"},
      {&BaseChannel::hash, "hash"},
      {&BaseChannel::network, "network"},
      {&BaseChannel::getCountry, "getCountry"},
      {&BaseChannel::getFirebaseToken, "getFirebaseToken"},
      {&BaseChannel::getAdWords, "getAdWords"}};
  for (const auto& [query, name] : texts) EXPECT_EQ((Host().*query)(), "host " + name);

  EXPECT_EQ(Host().imsi(), "");
  EXPECT_EQ(Host().sdk_int(), 34);
  EXPECT_EQ(Host().ver_code(), -7);
  EXPECT_TRUE(Host().isRoot());
  EXPECT_FALSE(Host().isProxy());
  EXPECT_TRUE(Host().firebaseIsLogin());
  // The two advert queries get opposite answers for the same name, so mixing them up would be
  // noticed.
  EXPECT_TRUE(Host().isPreLoadVideoAdSuccess("bonus"));
  EXPECT_FALSE(Host().isPreLoadIntersititialAd("bonus"));
  EXPECT_EQ(Channel::CurrType, ChannelType::NetRelease);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(AndroidChannelTest, CommandsReachTheirMethods) {
  // Pairs each member with the host method it must reach. The two names are not always alike:
  // showCenterBannerAdView calls showCenterBannerAd, for instance. Deriving one from the other
  // would therefore break calls.
  const std::pair<void (BaseChannel::*)(), std::string> plain[] = {
      {&BaseChannel::clearAdWords, "clearAdWords"},
      {&BaseChannel::firebaseSignOut, "firebaseSignOut"},
      {&BaseChannel::facebookLogin, "facebookLogin"},
      {&BaseChannel::googleLogin, "googleLogin"},
      {&BaseChannel::directorInitSuccess, "directorInitSuccess"},
      {&BaseChannel::hideSplashPage, "hideSplashPage"},
      {&BaseChannel::openAppInGooglePlay, "openAppInGooglePlay"},
      {&BaseChannel::showBannerAdView, "showBannerAdView"},
      {&BaseChannel::hideBannerAdView, "hideBannerAdView"},
      {&BaseChannel::showCenterBannerAdView, "showCenterBannerAd"},
      {&BaseChannel::hideCenterBannerAdView, "hideCenterBannerAd"},
      {&BaseChannel::openFyber, "openFyber"},
      {&BaseChannel::openIronsource, "openIronsource"},
      {&BaseChannel::queryPurchaseHistory, "queryPurchaseHistory"},
      {&BaseChannel::virateCancel, "virateCancel"}};
  for (const auto& [command, name] : plain) {
    (Host().*command)();
    // The whole record is compared, so a command that called the host twice or called a second
    // method would fail as well.
    EXPECT_EQ(TakeCalls(), "vespin_" + name);
  }

  // The pointer type also picks the overload: of the onFBEvent variants only the one with a single
  // text fits here. clickInAppBuyBtn is another member whose host method has a different name.
  const std::pair<void (BaseChannel::*)(const std::string&), std::string> withText[] = {
      {&BaseChannel::accountKitTokenCheck, "accountKitTokenCheck"},
      {&BaseChannel::sendUID, "sendUID"},
      {&BaseChannel::feedback, "feedback"},
      {&BaseChannel::share, "share"},
      {&BaseChannel::toast, "toast"},
      {&BaseChannel::updateApp, "updateApp"},
      {&BaseChannel::setAdConfig, "setAdConfig"},
      {&BaseChannel::setAdLimitConfig, "setAdLimitConfig"},
      {&BaseChannel::preLoadInterstitialAd, "preLoadInterstitialAd"},
      {&BaseChannel::showInterstitialAd, "showInterstitialAd"},
      {&BaseChannel::preLoadVideoAd, "preLoadVideoAd"},
      {&BaseChannel::clickSubscribeBtn, "clickSubscribeBtn"},
      {&BaseChannel::openAppInGooglePlayByPg, "openAppInGooglePlayByPg"},
      {&BaseChannel::openWebPage, "openWebPage"},
      {&BaseChannel::openApp, "openApp"},
      {&BaseChannel::onEvent, "onEvent"},
      {&BaseChannel::onFBEvent, "onFBEvent"},
      {&BaseChannel::onProfileSignIn, "onProfileSignIn"},
      {&BaseChannel::startLevel, "startLevel"},
      {&BaseChannel::finishLevel, "finishLevel"},
      {&BaseChannel::failLevel, "failLevel"},
      {&BaseChannel::clickInAppBuyBtn, "clickInAppBtn"}};
  for (const auto& [command, name] : withText) {
    (Host().*command)("x");
    EXPECT_EQ(TakeCalls(), "vespin_" + name + " String:x");
  }
}

TEST_F(AndroidChannelTest, ArgumentsKeepTheirOrderAndTypes) {
  // An empty configuration is not passed on: neither this call nor the next appears in the record.
  Host().setAdConfig("");
  Host().setAdLimitConfig("");
  // The fish lies outside the 16-bit range and needs two UTF-16 units in Java, so it shows whether
  // text is converted properly in both directions.
  Host().copy("å🐟", "hint");
  // The number stays on this side, as does the flag of onEventValue below: the host gets only the
  // arguments listed in the expected text.
  Host().showVideoAd("bonus", 9);
  Host().setIntstitlAdInterval(30);
  Host().setPlayerLevel(4);
  Host().onEventParam("k", "v");
  Host().onEventValue("k", -5, false);
  // The three forms share a method name, and the argument types alone choose the host's overload.
  // A number must arrive as a Double, not as text.
  Host().onFBEvent("k", 1.5);
  Host().onFBEvent("k", "v");
  Host().onFBEvent("k", 2.0, "{}");
  // Five billion does not fit into 32 bits, so the duration has to travel as a Long.
  Host().vibrate(5'000'000'000, 255);
  EXPECT_EQ(TakeCalls(),
            "vespin_copy String:å🐟 String:hint\n"
            "vespin_showVideoAd String:bonus\n"
            "vespin_setIntstitlAdInterval Integer:30\n"
            "vespin_setPlayerLevel Integer:4\n"
            "vespin_onEventParam String:k String:v\n"
            "vespin_onEventValue String:k Integer:-5\n"
            "vespin_onFBEvent String:k Double:1.5\n"
            "vespin_onFBEvent String:k String:v\n"
            "vespin_onFBEvent String:k Double:2.0 String:{}\n"
            "vespin_vibrate Long:5000000000 Integer:255");
  // The host counts two characters, so the fish arrived as one code point and not as two broken
  // halves.
  EXPECT_EQ(Host().api->CallReturnApi<int>("countCodePoints", "å🐟"), 2);
}

TEST_F(AndroidChannelTest, AMissingOrFailingMethodIsLoggedAndYieldsTheDefault) {
  // Three kinds of failure follow: a method the host lacks, one that throws, and one that exists
  // but returns text where an int is asked for. Each leaves one error line and yields the default
  // of its type.
  Host().openTayjor();
  EXPECT_FALSE(Host().isVPN());
  EXPECT_EQ(Host().api->CallReturnApi<int>("lang"), 0);
  EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("vespin_openTayjor"), HasSubstr("NoSuchMethodError")),
                                      HasSubstr("not allowed"), HasSubstr("vespin_lang()I")));
  // A Java exception left pending would upset the next JNI call, so a working query afterwards
  // shows that the failures were cleared.
  EXPECT_EQ(Host().lang(), "host lang");
}

TEST_F(AndroidChannelTest, CallbacksFromAnotherThreadArriveOnTheBus) {
  // The first number of a post is its message and the rest its payload. Flags are read without
  // regard to case or outer blanks, so " FALSE " gives no. For the network the flag chooses the
  // message, 101 or 102, and the payload is yes in both cases.
  const std::array<std::string, 3> cases[] = {
      // The method, its argument, and what is posted.
      {"onAccountKitMobile", "555", "1 555"},
      {"onLoginBindToken", "🐟", "2 🐟"},
      {"shareSuccess", " FALSE ", "100 no"},
      {"networkStatusChanged", "True", "101 yes"},
      {"networkStatusChanged", "false", "102 yes"},
      {"sendAdwords", "", "103"},
      {"onInterstitialAdClose", "a", "200 a"},
      {"onVideoAdLoadStart", "a", "201 a"},
      {"onVideoAdLoaded", "a", "202 a"},
      {"onVideoAdFaiToLoaded", "a", "203 a"},
      {"onVideoAdOpen", "a", "204 a"},
      {"onVideoAdClick", "a", "205 a"},
      {"onVideoAdRewarded", "a", "206 a"},
      {"onVideoAdClosed", "a", "207 a"},
      {"onAdEvent", "{}", "208 {}"},
      {"onHandlePurchase", R"({"purchaseToken":"hush"})", R"(300 {"purchaseToken":"hush"})"},
  };
  Testing::ChannelPosts posts;
  Channel::Init();  // After a restart the new component is the one that hears the host.
  for (const auto& [method, argument, post] : cases) {
    CallBack(method, argument);
    // Nothing may be posted from the Java thread itself: listeners hear the callback only when the
    // next frame runs.
    EXPECT_TRUE(posts.IsEmpty());
    EXPECT_THAT(posts.AfterAFrame(), ElementsAre(post));
  }

  // These are known to the channel but lead to no post and no error, unlike an unknown method.
  for (const char* method : {"onAndroidLifecycleListener", "updatePersonInfo", "updateAppLists"})
    CallBack(method, "");
  CallBack("onFirebaseToken", "hush");
  // Neither true nor false, so the callback is logged as an error and dropped rather than taken
  // for one of them.
  CallBack("shareSuccess", "perhaps");
  CallBack("onSomethingNew", "");
  CallBack("sendAdwords", "", "[Elsewhere]");
  EXPECT_THAT(posts.AfterAFrame(), IsEmpty());
  EXPECT_THAT(log.errors,
              ElementsAre(HasSubstr("perhaps"), HasSubstr("onSomethingNew"), HasSubstr("[Elsewhere]")));
  // Covers the token and the purchase from the table: the purchase is posted with its token, yet
  // no log line may contain either.
  EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr("hush"))));
}

}  // namespace
}  // namespace Keltrin
