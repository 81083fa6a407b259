/*
 * Plays the game's login against a scripted server and checks what the player sees when replies
 * are refused, damaged, late or absent. A test sets the fixture's reply data and switches, lets
 * game time pass, then reads back the requests received, the reconnect window's status and the
 * log. A reply has to be set before the login that it answers, so the order of these steps
 * matters. Over the secure link the settings arrive inside the login reply; over the plain link
 * the reply gives an address to download them from. Caches outlive a restart within a test, which
 * is how the later logins are checked.
 */
#include "app/shell/common/common_const.h"
#include "app/shell/common/common_global.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/session/login_cache.h"
#include "app/shell/session/login_ctrl.h"
#include "framework/net/channel/channel.h"
#include "framework/presentation/ui_mgr.h"
#include "framework/util/path_util.h"
#include "framework/util/sealed_text.h"
#include "framework/util/zlib_helper.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/device/data_folder.h"
#include "platform/device/file.h"
#include "platform/net/network.h"
#include "tests/app/shell/shell_fixture.h"
#include "tests/support/recorder.h"

namespace ProjectApp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The energy limit that holds when no settings from the server were taken. The tests offer 41, so
// the two cannot be confused.
constexpr int kPackagedEnergyMax = 30;

class SecureLogin : public ScriptedShellTest {
 protected:
  // With an empty document the reply names a hash but carries no settings, so the game has to use
  // the copy it cached under that hash.
  void OfferSettings(const std::string& hash, const std::string& document) {
    const std::string zip = document.empty() ? "" : ZlibHelper::CompressString(document);
    loginData.Set("game_settings_info", JsonValue::Object({{"hash", hash}, {"zip", zip}}));
  }

  // Needs a login to have been received already, as back() on an empty list is undefined.
  JsonValue LastLogin() const { return Received("C2S_reg_login").back(); }
};

TEST_F(SecureLogin, ARefusedOrEmptyReplyLogsNobodyInAndCanBeRetried) {
  const JsonValue goodData = loginData;
  const std::string retry = "ReconnectUI/com_btnStatus/btn_retry";
  Launch();
  // In turn: a refusal that still carries good data, no data and no error, a refusal without data,
  // and data with nothing in it.
  const std::pair<std::string, JsonValue> badReplies[] = {
      {"BANNED", goodData}, {"", nullptr}, {"RELOGIN MUST DELAY", nullptr}, {"", JsonValue::Object()}};
  for (const auto& reply : badReplies) {
    std::tie(loginError, loginData) = reply;
    // The first bad reply answers the launch's own login, when no window is up yet. Later rounds
    // set their reply first and then tap for the login that gets it.
    if (game->IsOpen("ReconnectUI")) {
      const std::size_t before = Received("C2S_reg_login").size();
      game->Tap(retry);
      EXPECT_TRUE(game->WaitUntil([&] { return Received("C2S_reg_login").size() > before; }, 0.5));
      EXPECT_EQ(Received("C2S_reg_login").size(), before + 1) << "one a tap";
    }
    game->Wait(6);
    EXPECT_EQ(Text("ReconnectUI/text_status"), "Status :SendLoginError");
    // This also shows that the good data sent along with the BANNED refusal was not taken in.
    EXPECT_FALSE(Prefs().IsLoaded());
  }
  EXPECT_GE(Received("C2S_reg_login").size(), std::size(badReplies)) << "one a tap, and retries of its own";

  // The last bad reply left loginError empty, so only the data has to be put back.
  loginData = goodData;
  game->Tap(retry);
  Await("MainUI", 1);
  EXPECT_FALSE(game->IsOpen("ReconnectUI") || game->IsOpen("GameLoadingUI"));
}

// A refusal leaves the link standing, so no loss of it tries again: the game does, after waits that double
// with each refusal in a row, and the retry button still works in between.
TEST_F(SecureLogin, ARefusedLoginIsTriedAgainAfterWaitsThatDoubleUpToAMinute) {
  const JsonValue goodData = std::exchange(loginData, nullptr);
  loginError = "SERVER ERROR";
  std::vector<double> attempts;
  // The listener lives until the test ends, so it also counts the login that the tap near the end
  // sends.
  const Log::Listener listener{[&](LogLevel, std::string_view line) {
    if (line.starts_with("[LoginCtrl]ConnectLogin")) attempts.push_back(Clock::UnscaledTime());
  }};
  Launch();
  Await("ReconnectUI");
  // The waits expected below add up to 1+2+4+8+16+32+60 = 123 s, so 130 s has room for them but
  // not for another 60.
  game->Wait(130);
  EXPECT_TRUE(game->IsOpen("ReconnectUI"));
  std::vector<double> waits;
  for (std::size_t next = 1; next < attempts.size(); ++next)
    waits.push_back(std::round(attempts[next] - attempts[next - 1]));
  EXPECT_THAT(waits, ElementsAre(1, 2, 4, 8, 16, 32, 60));

  loginError.clear();
  loginData = goodData;
  game->Tap("ReconnectUI/com_btnStatus/btn_retry");
  Await("MainUI", 2);
  EXPECT_FALSE(game->IsOpen("ReconnectUI"));
  // Seven waits lie between eight attempts, and the tap makes the ninth.
  EXPECT_EQ(attempts.size(), 9u);
}

TEST_F(SecureLogin, AServerThatNeverAnswersTheLoginLeavesARetry) {
  answersLogins = false;
  Launch();
  // The window may not be up after 19 s but must be within the next 5, which brackets the time
  // that the game gives an unanswered login.
  game->Wait(19);
  EXPECT_FALSE(game->IsOpen("ReconnectUI"));
  Await("ReconnectUI", 5);
  EXPECT_EQ(Text("ReconnectUI/text_status"), "Status :Logining");

  answersLogins = true;
  game->Tap("ReconnectUI/com_btnStatus/btn_retry");
  Await("MainUI");
  // One from the launch and one from the tap: the unanswered login was not repeated by itself.
  EXPECT_EQ(Received("C2S_reg_login").size(), 2u);
  EXPECT_FALSE(game->IsOpen("ReconnectUI"));
}

// Two games with one device id would otherwise log each other out for ever, each overwriting the other's
// save: the one that the server sends away waits for its player, whether or not the server also ends the
// link.
TEST_F(SecureLogin, AGameLoggedInElsewhereLogsInAgainOnlyWhenThePlayerTapsRetry) {
  Start();
  for (const bool serverCloses : {true, false}) {
    const std::size_t logins = Received("C2S_reg_login").size();
    Push("S2C_unlogined", nullptr, "LOGGED IN ELSEWHERE");
    if (serverCloses) server.CloseSocket(1000, "");
    Await("ReconnectUI", 2);
    // Both waits, 130 s here and 70 s below, are longer than the 60 s at which retry waits stop
    // growing, so a retry of the game's own would show in the count.
    game->Wait(130);
    // A network that returns and an app that resumes are both occasions to reconnect; neither may
    // bring this game back.
    ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::NetworkStatusChanged_True);
    MainThreadDispatcher::Instance().Dispatch(MainThreadMsg::App_Pause_False);
    game->Wait(70);
    EXPECT_EQ(Received("C2S_reg_login").size(), logins) << serverCloses;
    EXPECT_EQ(Text("ReconnectUI/text_status"), "Status :Closed") << serverCloses;

    game->Tap("ReconnectUI/com_btnStatus/btn_retry");
    EXPECT_TRUE(game->WaitUntil([&] { return !game->IsOpen("ReconnectUI"); }, 5)) << serverCloses;
    EXPECT_EQ(Received("C2S_reg_login").size(), logins + 1) << serverCloses;
  }
  // A link that is simply lost comes back by itself again.
  Relogin();
  // One login at the start, one for each of the two taps, and one for the lost link.
  EXPECT_EQ(Received("C2S_reg_login").size(), 4u);
  EXPECT_EQ(Logged("[LoginCtrl]Logged In Elsewhere"), 2);
}

// Help is offered once the state has stood for 5 s, and its text tells whether the game had been shown.
TEST_F(SecureLogin, TheHelpTextSaysWhetherTheGameWasShown) {
  const std::string help = "ReconnectUI/com_btnStatus/btn_help";
  answersLogins = false;
  Launch();
  Await("ReconnectUI", 21);
  game->Wait(5.5);
  game->Tap(help);
  EXPECT_EQ(Logged("feedback Error: Network error: Status :Logining, GameSence Shown: False"), 1);

  answersLogins = true;
  game->Tap("ReconnectUI/com_btnStatus/btn_retry");
  Await("MainUI");
  // Missed heartbeats end the link, and the unanswered login then keeps the reconnect from
  // completing.
  answersLogins = false;
  answersHeartbeats = false;
  Await("ReconnectUI", 12);
  // The state stands once the reconnect attempt waits for its answer.
  for (int step = 0; step < 20 && Text("ReconnectUI/text_status") != "Status :Logining"; ++step)
    game->Wait(0.5);
  game->Wait(5.5);
  game->Tap(help);
  EXPECT_EQ(Logged("GameSence Shown: True"), 1);
}

TEST_F(SecureLogin, LaterLoginsNameWhatIsCachedAndReadItWhenTheServerSendsNothing) {
  OfferSettings("h1", GameSettings(41));
  Start();
  // Nothing is cached at the first login, so it has no hash or uid to name.
  EXPECT_TRUE(LastLogin()["conf_hash"].IsNull());
  EXPECT_TRUE(LastLogin()["crypt_info"]["uid"].IsNull());
  EXPECT_EQ(LastLogin()["game_settings_info"], JsonValue::Parse(R"({"hash": null, "zip": true})"));
  EXPECT_EQ(CommonVOStatic::energy_Max, 41);
  EXPECT_TRUE(File::Exists(PathConst::WssGameConfigPath));
  EXPECT_EQ(Prefs().Coin(), 500) << "a reply without preferences starts from the defaults";

  // From here the replies carry neither settings nor conf, only the known settings hash and a
  // different uid.
  OfferSettings("h1", "");
  loginData.Set("conf", nullptr);
  loginData.Set("uid", "u2");
  // Cleared so that the value found after the restart must have been set again by it, from the
  // cached settings.
  AppConst::ConfigServerVersion.clear();
  Restart();
  EXPECT_EQ(AppConst::ConfigServerVersion, "Wh1");
  EXPECT_EQ(Global().Country(), "US");

  Relogin();
  EXPECT_EQ(LastLogin()["relogin"], true);
  EXPECT_EQ(LastLogin()["conf_hash"], "c1");
  EXPECT_EQ(LastLogin()["game_settings_info"]["hash"], "h1");
  // Still u1, although the reply since then said u2: the uid named here belongs to the cached
  // conf, which that reply did not replace.
  EXPECT_EQ(LastLogin()["crypt_info"]["uid"], "u1");
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SecureLogin, CachesThatAreDamagedOrOlderThanTheAppAreNotNamed) {
  OfferSettings("h1", GameSettings(41));
  Start();
  const auto expectNoHashes = [&] {
    Relogin();
    EXPECT_TRUE(LastLogin()["conf_hash"].IsNull());
    EXPECT_TRUE(LastLogin()["game_settings_info"]["hash"].IsNull());
  };
  // A version code one higher makes the caches older than the app. They are dropped without being
  // reported as damaged, hence crack_conf is false below.
  LoginCache::Prepare(Channel::Current().ver_code() + 1);
  expectNoHashes();
  EXPECT_EQ(LastLogin()["crypt_info"]["crack_conf"], false);

  // The relogin just made was answered in full and so filled the caches again, which gives this
  // loop files to cut. Half a file must count as damage, and crack_conf then tells the server so.
  for (const auto& file : std::filesystem::directory_iterator(PathConst::ConfigDir()))
    std::filesystem::resize_file(file, file.file_size() / 2);
  expectNoHashes();
  EXPECT_EQ(LastLogin()["crypt_info"]["crack_conf"], true);
}

TEST_F(SecureLogin, AHashThatLeadsOutOfTheFolderIsRefused) {
  // The hash becomes part of the cached file's name, so this one would climb out of the config
  // folder.
  OfferSettings("/../../stray", GameSettings(41));
  Start();
  EXPECT_EQ(CommonVOStatic::energy_Max, kPackagedEnergyMax);
  EXPECT_THAT(log.errors, Contains(HasSubstr("Refused Config Name")));
  // Compares the stem, so a stray file is found whatever its extension.
  for (const auto& file : std::filesystem::recursive_directory_iterator(DataFolder::Path()))
    EXPECT_NE(file.path().stem(), "stray");
}

TEST_F(SecureLogin, SettingsThatAreNoDocumentAreNeitherReadNorNamedAsTheCachedFile) {
  // Valid JSON, but a list and not an object, so it is turned down before any table is read.
  OfferSettings("h1", "[41]");
  Start();
  EXPECT_EQ(CommonVOStatic::energy_Max, kPackagedEnergyMax);
  EXPECT_EQ(PathConst::WssGameConfigPath, "");
}

TEST_F(SecureLogin, TablesThatDoNotParseLeaveTheReconnectWindowUp) {
  // This one is an object, so it gets as far as the tables, where a row cannot be read. The login
  // then stops with an error and does not fall back on the packaged tables.
  OfferSettings("h1", R"({"Fish": [{"id": "none"}]})");
  Launch();
  game->Wait(3);
  EXPECT_EQ(Text("ReconnectUI/text_status"), "Status :ConfigParseError");
  EXPECT_FALSE(game->IsOpen("MainUI"));
}

TEST_F(SecureLogin, AMissedHeartbeatIsOneDisconnectAndTheGameComesBack) {
  Start();
  int disconnects = 0;
  // The listener stays through the recovery below, so a second report of the same loss would be
  // counted too.
  AppDispatcher::Instance().AddListener(AppMsg::WebSocketServer_Disconnect, [&] { ++disconnects; });
  answersHeartbeats = false;
  Await("ReconnectUI", 12);
  EXPECT_EQ(Received("C2S_heartbeat").size(), 1u);

  answersHeartbeats = true;
  game->Wait(32);
  EXPECT_EQ(disconnects, 1);
  EXPECT_EQ(Received("C2S_reg_login").size(), 2u);
  // One heartbeat went unanswered, and five more in the 32 s show that the beat resumed after the
  // relogin.
  EXPECT_EQ(Received("C2S_heartbeat").size(), 6u);
  EXPECT_FALSE(game->IsOpen("ReconnectUI"));
}

TEST_F(SecureLogin, DecliningAnUpdateWithoutANetworkShowsTheReconnectWindow) {
  struct OfflineChannel : BaseChannel {
    bool isNetworkAvailable() override { return false; }
  };
  loginData.Set("update", JsonValue::Object({{"must", false}}));
  Launch();
  Await("UpdataUI");
  // The offline channel comes in only once the offer is up, so the login itself still had a
  // network. Declining lets that login go on to the main window, with the reconnect window open as
  // well.
  Channel::Init(std::make_unique<OfflineChannel>());
  ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::NetworkStatusChanged_False);
  game->Wait(1);
  game->Tap("UpdataUI/com_buttomStatus/btn_cancel");
  Await("MainUI");
  EXPECT_TRUE(game->IsOpen("ReconnectUI"));
}

// A second update while the window is up changes what its buttons do, not the window; only a required update
// also changes its page, since the offer's decline would no longer continue a login.
TEST_F(SecureLogin, AnUpdateWindowThatIsUpKeepsItselfAndTakesTheNewestUpdate) {
  loginData.Set("update", JsonValue::Object({{"must", false}}));
  Launch();
  Await("UpdataUI");
  // Kept to compare identity: a window closed and opened again would not equal this handle.
  const Handle<BaseUI> window = UIMgr::Instance().GetDynamicUI("UpdataUI");
  Testing::Recorder declined;
  // Replaces the decline action that came with the login, so the tap below must call A and nothing
  // else.
  SendUI(UICtrlMsg::UpdateUI_ShowNeed, UpdateUIData{{}, {&declined, &Testing::Recorder::A}});
  game->Wait(1);
  EXPECT_EQ(UIMgr::Instance().GetDynamicUI("UpdataUI"), window);
  game->Tap("UpdataUI/com_buttomStatus/btn_cancel");
  EXPECT_EQ(declined.Take(), "A");

  SendUI(UICtrlMsg::UpdateUI_ShowNeed, UpdateUIData{{}, {&declined, &Testing::Recorder::B}});
  game->Wait(1);
  // The required update arrives over an offer whose decline would call B. The decline button must
  // go, and B must not be called by the change, which the empty record at the end confirms.
  SendUI(UICtrlMsg::UpdateUI_ShowMust, Protocol::Update{.must = true});
  game->Wait(1);
  EXPECT_FALSE(game->IsReachable("UpdataUI/com_buttomStatus/btn_cancel"));
  EXPECT_TRUE(game->IsReachable("UpdataUI/com_buttomStatus/btn_update"));
  EXPECT_TRUE(CommonConst::UpdataStatus());
  EXPECT_EQ(declined.calls, "");
}

// An offered update waits for the next start: it never interrupts play.
TEST_F(SecureLogin, AnUpdateOfferedAtAReloginShowsNoWindow) {
  Start();
  loginData.Set("update", JsonValue::Object({{"must", false}, {"ver", "2.0"}}));
  Relogin();
  game->Wait(1);
  EXPECT_FALSE(game->IsOpen("UpdataUI"));
  // The second login shows that the offer did reach the game, so the missing window is not just a
  // reply that never came.
  EXPECT_EQ(Received("C2S_reg_login").size(), 2u);
}

// The window goes with a restart, and so must its hold on the reconnect window.
TEST_F(SecureLogin, AnUpdateWindowThatARestartTakesAwayNoLongerHoldsTheReconnectWindowBack) {
  loginData.Set("update", JsonValue::Object({{"must", false}}));
  Launch();
  Await("UpdataUI");
  // Otherwise the restart's login would offer the update again, and a new window would set the
  // status that the next check expects to be clear.
  loginData.Set("update", nullptr);
  Restart();
  EXPECT_FALSE(CommonConst::UpdataStatus());
  Relogin();
}

TEST_F(SecureLogin, TheUpdateButtonHandsTheOfferToTheHostAndQuits) {
  struct StoreChannel : BaseChannel {
    void updateApp(const std::string& json) override { offer = JsonValue::Parse(json); }
    JsonValue offer;
  };
  // Holds a value for each key sent, so the comparison below notices one that is lost or changed
  // on its way to the host.
  const JsonValue offer =
      JsonValue::Parse(R"({"must": true, "ver": "2.0", "pg": "p", "log": "l", "url": "u", "md5": "m"})");
  loginData.Set("update", offer);
  Launch();
  Await("UpdataUI");
  // Swapped in after the window opened, so the button has to look up the current channel when it
  // is tapped.
  Channel::Init(std::make_unique<StoreChannel>());
  game->Tap("UpdataUI/com_buttomStatus/btn_update");
  EXPECT_EQ(dynamic_cast<StoreChannel&>(Channel::Current()).offer, offer);
  // The quit is only requested, which lets the test go on and check it.
  EXPECT_TRUE(FrameLoop::IsQuitRequested());
}

// Logs in over a link without TLS, where the reply gives the address of a sealed settings file.
class PlainLogin : public ScriptedShellTest {
 protected:
  // The address needs the server's own URL, so it is set in the body, after the base has built the
  // server.
  PlainLogin() : ScriptedShellTest(Security::Plain) {
    loginData.Set("game_settings_url", server.HttpUrl(kTarget));
  }

  // Sealed text is what the game expects to download; plain JSON at this address would be no valid
  // file.
  void Publish(int energyMax) {
    server.replies[kTarget] = {.body = SealedText::Seal(GameSettings(energyMax))};
  }
  // Counts by target, because the socket's own request is in the same list.
  auto Downloads() const {
    return std::ranges::count(server.requests, kTarget, &Testing::LoopbackServer::Request::target);
  }
  // The cached file takes its name from the address: v7.json is kept as v7.bytes.
  static std::string CacheFile() { return PathConst::ConfigDir() + "v7.bytes"; }

  static constexpr const char* kTarget = "/settings/v7.json";
};

TEST_F(PlainLogin, TheSettingsAreDownloadedOnceAndAgainWhenTheirFileDoesNotOpen) {
  // The key is known only once the game has been launched.
  Launch();
  Publish(41);
  Await("MainUI");
  Restart();
  // Still one after the restart, so the second login read the cached file.
  EXPECT_EQ(Downloads(), 1);
  EXPECT_EQ(CommonVOStatic::energy_Max, 41);
  EXPECT_FALSE(LoginCtrl::Instance->isUpdateConfigFailed);

  File::Write(CacheFile(), "damaged");
  Restart();
  EXPECT_EQ(Downloads(), 2);
  // The cache keeps the body as it was downloaded, still sealed.
  EXPECT_TRUE(File::Read(CacheFile()) == server.replies[kTarget].body);
}

TEST_F(PlainLogin, AfterTwoBadDownloadsTheGameGoesOnAndTriesOnceMoreLater) {
  // A reply that succeeds but holds a web page, as networks with a sign-in page give. It must not
  // be cached as settings.
  server.replies[kTarget] = {.body = "<html>Sign in to this network</html>"};
  Start();
  EXPECT_EQ(Downloads(), 2);
  EXPECT_TRUE(LoginCtrl::Instance->isUpdateConfigFailed);
  EXPECT_EQ(CommonVOStatic::energy_Max, kPackagedEnergyMax);
  EXPECT_FALSE(File::Exists(CacheFile()));

  Publish(41);
  // The later try falls between 9 and 10 s after the start: no third download yet here, and the
  // file is there one second on.
  game->Wait(9);
  EXPECT_EQ(Downloads(), 2);
  game->Wait(1);
  EXPECT_TRUE(File::Exists(CacheFile()));
  EXPECT_FALSE(game->IsOpen("ReconnectUI"));
}

TEST_F(PlainLogin, AnAddressWhoseNameLeadsOutOfTheFolderIsRefused) {
  // Backslashes separate folders on some systems, so they are refused as well, and before anything
  // is requested.
  loginData.Set("game_settings_url", server.HttpUrl("/..\\..\\stray.json"));
  Start();
  EXPECT_EQ(server.requests.size(), 1u) << "only the socket's own request";
  EXPECT_THAT(log.errors, Contains(HasSubstr("Refused Config Name")));
}

using Reconnecting = ShellTest;

// Each loss of the link starts again at 1 s; only attempts refused while one is under way wait longer.
TEST_F(Reconnecting, RefusedAttemptsWaitTwiceAsLongEachTimeUpToAMinute) {
  Start();
  // Long enough that the hanging attempt cannot time out during the test. It stays under way, so
  // the attempts that follow are refused.
  Network::Config().connectTimeout = 1000;
  game->isServerSilent = true;
  game->DropConnections();
  // By then the heartbeat has closed the link as well, and an attempt hangs on the silent server.
  game->Wait(15);
  std::vector<double> attempts;
  const Log::Listener listener{[&](LogLevel, std::string_view line) {
    if (line.starts_with("[LoginCtrl]ConnectLogin")) attempts.push_back(Clock::UnscaledTime());
  }};
  // Taken just before the network event, so the first wait is measured from that event.
  double last = Clock::UnscaledTime();
  ChannelDispatcher::Instance().Dispatch(ChannelRawMsg::NetworkStatusChanged_True);
  // The expected waits add up to 183 s, and one more of 60 would end at 243, so 190 s sees exactly
  // eight attempts.
  game->Wait(190);

  std::vector<double> waits;
  // The exchange stores this attempt's time and returns the one before: attempts 1, 3 and 7 s
  // after the event give waits of 1, 2 and 4.
  for (const double at : attempts) waits.push_back(std::round(at - std::exchange(last, at)));
  EXPECT_THAT(waits, ElementsAre(1, 2, 4, 8, 16, 32, 60, 60));
}

}  // namespace
}  // namespace ProjectApp
