#include "app/shell/common/common_global.h"
#include "app/shell/config/fishing_tables.h"
#include "app/shell/startup/project_application.h"
#include "framework/util/prefs_util.h"
#include "platform/device/data_folder.h"
#include "platform/device/stored_settings.h"
#include "tests/app/shell/shell_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/recorder.h"

namespace ProjectApp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Saving : public ScriptedShellTest {
 protected:
  /// Starts the game, and lets it save what its start has changed.
  void StartSaved() {
    Start();
    // With full energy its time stamp would change every second.
    Prefs().SetEnergy(0);
    game->Wait(PreferencesConst::AutoDelaySaveTimeInterval);
    NewSaves();
  }

  /// The saves that have arrived since the last call.
  std::vector<JsonValue> NewSaves() {
    const std::vector<JsonValue> all = Received("C2S_preferences");
    return {all.begin() + std::exchange(m_seen, std::ssize(all)), all.end()};
  }

  void FlushAsAtPause() {
    SendApp(AppMsg::App_Pause_True, true);
    game->Wait(0.1);
  }

  /// The change of each balance request of that type that has arrived.
  std::vector<double> Changes(std::string_view type) const {
    std::vector<double> sent;
    for (const JsonValue& request : Received(type)) sent.push_back(request["change"].AsDouble());
    return sent;
  }

  /// The credit requests that have arrived.
  std::vector<JsonValue> Credits() const { return Received("C2S_update_credit"); }

  /// A fish that pays diamonds, read from the tables of the current run.
  static const FishVO& Fish() { return *FishVOModel::Instance().GetList().front(); }

  /// Answers a request that has arrived, by its number, as the server does.
  void Answer(const JsonValue& request, const char* err = "", int credit = 0) {
    JsonValue data = JsonValue::Object({{"request_id", request["request_id"]}});
    if (!*err) data.Set("credit", credit);
    Push("S2C_update_credit", data, err);
  }

  /// The saves and the credit requests that have arrived since the last login, in order.
  std::vector<std::string> SinceLogin() const {
    const std::vector<std::string> all = Arrivals();
    const auto login = std::ranges::find(all.rbegin(), all.rend(), "C2S_reg_login").base();
    std::vector<std::string> kept;
    std::ranges::copy_if(login, all.end(), std::back_inserter(kept), [](const std::string& type) {
      return type == "C2S_preferences" || type == "C2S_update_credit";
    });
    return kept;
  }

  /// A record that holds only its version, and perhaps one key.
  static JsonValue Record(std::int64_t version, const char* key = nullptr, int value = 0) {
    JsonValue record = JsonValue::Object({{"data_ver", version}});
    if (key) record.Set(key, value);
    return record;
  }

 private:
  std::ptrdiff_t m_seen = 0;
};

TEST_F(Saving, ChangesAreAnnouncedAtOnceAndGoOutAsOneSaveWithTheLastValue) {
  StartSaved();
  const std::int64_t version = Prefs().Data_ver();
  const JsonValue loaded = Prefs().ToJson()["data_ver"];
  std::vector<std::pair<int, int>> changes;
  PreferencesDispatcher<int>::Instance().AddListener(
      PreferencesMsg::exp,
      [&](const ChangeValue<int>& change) { changes.emplace_back(change.oldValue, change.newValue); });
  for (const int exp : {3, 3, 8}) Prefs().SetExp(exp);
  Prefs().SetLevel(Prefs().Level());
  EXPECT_THAT(changes, ElementsAre(std::pair(0, 3), std::pair(3, 8)));
  game->Wait(11);
  EXPECT_THAT(NewSaves(), ElementsAre(Record(version + 1, "exp", 8)));
  EXPECT_EQ(Prefs().ToJson()["data_ver"], loaded) << "the record keeps the version that it came with";
}

TEST_F(Saving, ASetVersionIsInTheRecordBeforeItsListenersHearOfIt) {
  StartSaved();
  const std::int64_t version = Prefs().Data_ver() + 5;
  std::vector<JsonValue> seen;
  PreferencesDispatcher<std::int64_t>::Instance().AddListener(
      PreferencesMsg::data_ver,
      [&](const ChangeValue<std::int64_t>&) { seen.push_back(Prefs().ToJson()["data_ver"]); });
  Prefs().SetData_ver(version);
  EXPECT_THAT(seen, ElementsAre(JsonValue(version)));
}

TEST_F(Saving, ARefusedSaveGoesOutWithTheFirstFlushThatTheLinkAccepts) {
  StartSaved();
  const std::int64_t version = Prefs().Data_ver();
  loginData.Set("preferences", Record(version));
  const auto refuseChange = [&](int exp) {
    AppGlobal::IsLoginSucceed = false;
    Prefs().SetExp(exp);
    FlushAsAtPause();
    Relogin();
  };
  refuseChange(1);
  FlushAsAtPause();
  EXPECT_THAT(NewSaves(), ElementsAre(Record(version + 1, "exp", 1)));

  loginData.Set("preferences", Record(version + 1));
  refuseChange(2);
  game.reset();
  EXPECT_THAT(NewSaves(), ElementsAre(Record(version + 2, "exp", 2)));
}

TEST_F(Saving, KeysSentSinceTheVersionInAReloginsReplyGoOutAgain) {
  StartSaved();
  Prefs().SetExp(1);
  FlushAsAtPause();
  const std::int64_t kept = Prefs().Data_ver();
  Prefs().SetGpCardCount(2);
  FlushAsAtPause();
  NewSaves();

  loginData.Set("preferences", Record(kept, "gpCardCount", 0));
  Relogin();
  FlushAsAtPause();
  EXPECT_THAT(NewSaves(), ElementsAre(Record(kept + 2, "gpCardCount", 2)));

  loginData.Set("preferences", Record(kept + 2));
  Relogin();
  FlushAsAtPause();
  EXPECT_THAT(NewSaves(), IsEmpty());
}

TEST_F(Saving, ABalanceRequestThatTheLinkRefusesGoesOutOnceAfterTheNextLogin) {
  Start();
  Prefs().SaveCredit(50, Fish(), "diamonds");
  AppGlobal::IsLoginSucceed = false;
  Prefs().SaveCredit(80, Fish(), "diamonds");
  Prefs().SaveUSD(0.5f, Fish(), "gold", Fish(), "gold");
  game->Wait(0.1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(50));
  Relogin();
  game->Wait(0.1);
  Relogin();
  game->Wait(0.1);
  // The 50 that the link took is not sent again; each login asks, with a change of nothing, whether the
  // server would know it by its number, which this one never tells.
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(50, 80, 0, 0));
  EXPECT_THAT(Changes("C2S_update_usd"), ElementsAre(0.5));
}

TEST_F(Saving, BalanceRequestsThatARunLeavesGoOutAtTheNextStartInOrderAndOnce) {
  Start();
  // Held for a reward whose flow is still running: a relogin does not send it, and a booking sends it.
  Prefs().HoldCredit(60, Fish(), "gold");
  Prefs().HoldCredit(70, Fish(), "diamonds");
  AppGlobal::IsLoginSucceed = false;
  Prefs().SaveCredit(80, Fish(), "diamonds");
  Prefs().SaveUSD(0.5f, Fish(), "gold", Fish(), "gold");
  Relogin();
  game->Wait(0.1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(80));
  Prefs().SaveCredit(70, Fish(), "diamonds");
  AppGlobal::IsLoginSucceed = false;
  Prefs().SaveCredit(30, Fish(), "diamonds");
  game->Wait(0.1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(80, 70));

  // The one never booked, and the one that the link refused, are asked for by the next run, in order.
  // Those that a link took are kept, unsent, and a change of nothing asks whether the server knows them.
  Restart();
  game->Wait(0.1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(80, 70, 60, 30, 0));
  Restart();
  game->Wait(0.1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(80, 70, 60, 30, 0, 0));
  EXPECT_THAT(Changes("C2S_update_usd"), ElementsAre(0.5));
  EXPECT_THAT(log.errors, IsEmpty());

  // A stored list that cannot be read costs the start nothing.
  PrefsUtil::WriteObjectJson("PreferencesMgr_waitingBalanceRequests", "[{\"type\": 7");
  Restart();
  EXPECT_EQ(Logged("The stored requests cannot be read"), 1);
  log.errors.clear();
}

TEST_F(Saving, OnlyARequestThatTheServerCannotSaveNowGoesOutAgainAtTheNextLogin) {
  // A server that ignores the numbers of the requests, and answers a link's requests in order.
  Start();
  const auto refuse = [&](const char* type, const char* err) { Push(type, JsonValue(), err); };
  for (const int change : {10, 20, 30}) Prefs().SaveCredit(change, Fish(), "diamonds");
  Prefs().SaveUSD(0.5f, Fish(), "gold", Fish(), "gold");
  game->Wait(0.1);
  Push("S2C_update_credit", JsonValue::Object({{"credit", 130}}));
  refuse("S2C_update_credit", "CANNOT SAVE NOW");
  refuse("S2C_update_credit", "TOO MANY CATCHES");
  refuse("S2C_update_usd", "CANNOT SAVE NOW");
  game->Wait(0.1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(10, 20, 30));

  // The balances that follow a relogin answer no request.
  Relogin();
  Push("S2C_update_credit", JsonValue::Object({{"credit", 130}}));
  Push("S2C_update_usd", JsonValue::Object({{"usd", 2.5}}));
  refuse("S2C_update_credit", "CANNOT SAVE NOW");
  game->Wait(0.1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(10, 20, 30, 20));
  EXPECT_THAT(Changes("C2S_update_usd"), ElementsAre(0.5, 0.5));

  // One that its link never answered may have been paid.
  Relogin();
  game->Wait(0.1);
  Relogin();
  game->Wait(0.1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(10, 20, 30, 20, 20));
  EXPECT_THAT(Changes("C2S_update_usd"), ElementsAre(0.5, 0.5));
  EXPECT_EQ(Prefs().credit, 130);
}

TEST_F(Saving, ARequestWhoseLinkEndedGoesAgainWithItsNumberToAServerThatAnswersNumbers) {
  Start();
  Prefs().SaveCredit(10, Fish(), "diamonds");
  game->Wait(0.1);
  // Until the server has shown that it knows the numbers, one that its link never answered is kept, unsent,
  // and a change of nothing asks.
  Relogin();
  game->Wait(0.1);
  ASSERT_THAT(Changes("C2S_update_credit"), ElementsAre(10, 0));
  Answer(Credits().back(), "", 100);
  game->Wait(0.1);
  ASSERT_THAT(Changes("C2S_update_credit"), ElementsAre(10, 0, 10));
  EXPECT_EQ(Credits()[2]["request_id"], Credits()[0]["request_id"]);
  EXPECT_NE(Credits()[1]["request_id"], Credits()[0]["request_id"]);

  // A balance that the server sends by itself answers nothing: the request goes again at the next login,
  // until its own answer comes.
  Push("S2C_update_credit", JsonValue::Object({{"credit", 500}}));
  game->Wait(0.1);
  Relogin();
  game->Wait(0.1);
  ASSERT_THAT(Changes("C2S_update_credit"), ElementsAre(10, 0, 10, 10));
  Answer(Credits().back(), "", 130);
  Relogin();
  game->Wait(0.1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(10, 0, 10, 10));
  EXPECT_EQ(Prefs().credit, 130);

  // Kept over a restart too; a new request has a new number.
  Prefs().SaveCredit(30, Fish(), "diamonds");
  game->Wait(0.1);
  Restart();
  game->Wait(0.1);
  ASSERT_THAT(Changes("C2S_update_credit"), ElementsAre(10, 0, 10, 10, 30, 0));
  Answer(Credits().back(), "", 130);
  game->Wait(0.1);
  ASSERT_THAT(Changes("C2S_update_credit"), ElementsAre(10, 0, 10, 10, 30, 0, 30));
  EXPECT_NE(Credits()[5]["request_id"], Credits()[4]["request_id"]);
  EXPECT_EQ(Credits()[6]["request_id"], Credits()[4]["request_id"]);
  Answer(Credits().back(), "", 160);
  game->Wait(0.1);
  EXPECT_EQ(Prefs().credit, 160);
  Restart();
  game->Wait(0.1);
  EXPECT_EQ(Credits().size(), 7U);
}

// The stored settings of a run may be those of an earlier moment: a copy of the data folder on another phone,
// or a kill before a full disk took their last writes. A number that the server has paid must not come again
// then, or it would take the new request for a repeat and pay nothing.
TEST_F(Saving, ANumberIsNotUsedAgainByARunWhoseStoredSettingsAreOlder) {
  namespace fs = std::filesystem;
  const fs::path settings = Platform::DataFolder::Path() / Platform::StoredSettings::kFileName;
  const fs::path copy = fs::path(settings) += ".copy";
  Start();
  Platform::StoredSettings::Close();
  fs::copy_file(settings, copy);

  Prefs().SaveCredit(10, Fish(), "diamonds");
  game->Wait(0.1);
  Answer(Credits().back(), "", 10);
  game->Wait(0.1);
  Platform::StoredSettings::Close();
  fs::copy_file(copy, settings, fs::copy_options::overwrite_existing);
  Restart();
  game->Wait(0.1);
  // The tables are read anew by the restart.
  Prefs().SaveCredit(20, Fish(), "diamonds");
  game->Wait(0.1);
  ASSERT_THAT(Changes("C2S_update_credit"), ElementsAre(10, 20));
  EXPECT_NE(Credits()[1]["request_id"], Credits()[0]["request_id"]);
}

TEST_F(Saving, ARequestThatWaitedAndCameTooFastGoesAgainAfterAMinute) {
  Start();
  Prefs().SaveCredit(1, Fish(), "diamonds");
  game->Wait(0.1);
  Answer(Credits().back(), "", 101);
  AppGlobal::IsLoginSucceed = false;
  Prefs().SaveCredit(10, Fish(), "diamonds");
  Relogin();
  game->Wait(0.1);
  Answer(Credits().back(), "TOO MANY CATCHES");
  game->Wait(0.1);
  // One made meanwhile waits behind it.
  Prefs().SaveCredit(20, Fish(), "diamonds");
  game->Wait(1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(1, 10));
  game->Wait(BalanceRequests::kPaceRetrySeconds);
  ASSERT_THAT(Changes("C2S_update_credit"), ElementsAre(1, 10, 10, 20));
  Answer(Credits()[2], "TOO MANY CATCHES");
  Answer(Credits()[3], "", 121);
  game->Wait(BalanceRequests::kPaceRetrySeconds + 1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(1, 10, 10, 20, 10));
  Answer(Credits().back(), "", 131);

  // One that went at once is refused for good: play could not have landed it.
  Prefs().SaveCredit(30, Fish(), "diamonds");
  game->Wait(0.1);
  Answer(Credits().back(), "TOO MANY CATCHES");
  game->Wait(BalanceRequests::kPaceRetrySeconds + 1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(1, 10, 10, 20, 10, 30));
  EXPECT_EQ(Prefs().credit, 131);
}

TEST_F(Saving, RequestsThatTheServerCannotSaveGoOnceAtTheNextLoginOrOnceItPaysAgain) {
  Start();
  for (const int change : {1, 2, 3}) {
    Prefs().SaveCredit(change, Fish(), "diamonds");
    game->Wait(0.1);
    Answer(Credits().back(), "CANNOT SAVE NOW");
    game->Wait(0.1);
  }
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(1, 2, 3));
  Relogin();
  game->Wait(0.1);
  ASSERT_THAT(Changes("C2S_update_credit"), ElementsAre(1, 2, 3, 1, 2, 3));
  Answer(Credits()[3], "CANNOT SAVE NOW");
  Answer(Credits()[4], "", 102);
  game->Wait(0.1);
  EXPECT_THAT(Changes("C2S_update_credit"), ElementsAre(1, 2, 3, 1, 2, 3, 1));
}

TEST_F(Saving, ARequestGoesAfterTheSaveThatItRestsOn) {
  StartSaved();
  const std::int64_t version = Prefs().Data_ver();
  Prefs().SetLv_Length(3);
  Prefs().SaveCredit(10, Fish(), "diamonds");
  game->Wait(0.1);
  EXPECT_THAT(NewSaves(), ElementsAre(Record(version + 1, "lv_Length", 3)));
  Answer(Received("C2S_update_credit").back(), "", Prefs().credit);

  // At a login, what the server lacks of the save goes before the requests that wait.
  AppGlobal::IsLoginSucceed = false;
  Prefs().SaveCredit(20, Fish(), "diamonds");
  loginData.Set("preferences", Record(version));
  Relogin();
  game->Wait(0.1);
  EXPECT_THAT(SinceLogin(), ElementsAre("C2S_preferences", "C2S_update_credit"));
  EXPECT_THAT(NewSaves(), ElementsAre(Record(version + 2, "lv_Length", 3)));
}

/// The game on its own server, whose disk can be filled.
class FullDiskSaving : public ShellTest {
 protected:
  ~FullDiskSaving() override { game.reset(); }

  Testing::SqliteFullDisk disk;
};

TEST_F(FullDiskSaving, ACatchThatTheServerCannotKeepArrivesOnceAtTheNextLogin) {
  Start();
  // A fish of the first place, which a new line reaches. Each start reads the tables again.
  constexpr int kFishRow = 9;
  const auto fish = [] { return FishVOModel::Instance().GetList().at(kFishRow); };
  const int diamonds = fish()->diamonds;
  ASSERT_GT(diamonds, 0);
  const int before = Prefs().credit;
  const auto catchOnFullDisk = [&](bool isSaveLost) {
    disk.SetFull(true);
    Prefs().SaveCredit(diamonds, *fish(), "diamonds");
    if (isSaveLost) {
      Prefs().SetExp(Prefs().Exp() + 1);
      Prefs().ImmediatelySendSave();
    }
    game->Wait(1);
    disk.SetFull(false);
  };

  // At the next start.
  catchOnFullDisk(false);
  EXPECT_EQ(Prefs().credit, before) << "paid while the server could not write";
  Restart();
  game->WaitUntil([&] { return Prefs().credit != before; }, 2);
  EXPECT_EQ(Prefs().credit, before + diamonds);

  // At the relogin that follows the server's ending the link of a save that it could not keep.
  catchOnFullDisk(true);
  EXPECT_TRUE(game->WaitUntil([&] { return Prefs().credit != before + diamonds; }, kPatience));
  EXPECT_EQ(Prefs().credit, before + 2 * diamonds);
  EXPECT_GE(Logged("LoginSucceed"), 3) << "a relogin";

  Restart();
  game->Wait(2);
  EXPECT_EQ(Prefs().credit, before + 2 * diamonds);
}

TEST_F(Saving, TheServerChangesOnlyTheBalancesThatItNames) {
  Start();
  const struct {
    const char *type, *data, *err;
    int credit, earned;
    double usd;
  } steps[] = {
      {"S2C_info", R"({"basic": {"credit": 130}})", "", 130, 30, 2},
      {"S2C_update_credit", R"({"credit": 110})", "", 110, 30, 2},
      {"S2C_update_credit", R"({"credit": 999})", "NO", 110, 30, 2},
      {"S2C_info", R"({"basic": {"USD": 0}})", "", 110, 30, 0},
      {"S2C_update_usd", R"({"usd": 1.5})", "", 110, 30, 1.5},
      {"S2C_info", "{}", "", 110, 30, 1.5},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.data);
    Push(step.type, JsonValue::Parse(step.data), step.err);
    game->Wait(0.1);
    EXPECT_EQ(Prefs().credit, step.credit);
    EXPECT_EQ(Prefs().Acc_credit(), step.earned);
    EXPECT_EQ(Prefs().USD, step.usd);
    EXPECT_EQ(Global().Cash(), step.usd);
    EXPECT_TRUE(Global().GiftSwitch());
  }
}

// The player's record keeps whatever a message leaves out, and the gift switch is announced only when it
// flips.
TEST_F(Saving, ThePlayersRecordKeepsWhatAMessageLeavesOut) {
  Start();
  Testing::Recorder heard;
  CtrlDispatcher::Instance().AddListener(CtrlMsg::Module_GiftSwitchChange,
                                         {&heard, [&] { heard.Note("gifts"); }});
  CtrlDispatcher::Instance().AddListener(CtrlMsg::Info_Updated, {&heard, [&] { heard.Note("info"); }});
  const struct {
    const char* data;
    bool gifts;
    double idp;
    std::string heard;
  } steps[] = {
      {R"({"basic": {"gifts_switch": true}})", true, 0, "info"},
      {R"({"basic": {"gifts_switch": false, "IDP": 30}})", false, 30, "gifts info"},
      {R"({"basic": {"USD": 0}})", false, 30, "info"},
      {"{}", false, 30, "info"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.data);
    Push("S2C_info", JsonValue::Parse(step.data));
    game->Wait(0.1);
    EXPECT_EQ(Global().GiftSwitch(), step.gifts);
    EXPECT_EQ(Global().InfoData().basic->IDP, step.idp);
    EXPECT_EQ(heard.Take(), step.heard);
  }
}

TEST_F(Saving, ALoginTellsOfANewLocalDayAndOfANewLoginDay) {
  constexpr int kDay = 86400;
  Start();
  const struct {
    int daysLater, loginDays, startsToday;
    const char* messages;
  } logins[] = {
      {0, 1, 2, ""}, {1, 1, 1, "local"}, {1, 2, 2, "clear server"}, {2, 3, 1, "clear local server"}};
  for (const auto& login : logins) {
    loginData.Set("preferences", Prefs().ToJson());
    loginData.Set("now", 1'800'000'000 + login.daysLater * kDay);
    loginData.Set("login_days", login.loginDays);
    ProjectApplication::Instance()->Restart();
    Await("LoadingUI");
    Testing::Recorder heard;
    for (const auto& [id, name] : {std::pair{CtrlMsg::NewDays, "local"},
                                   {CtrlMsg::ServerNewDays, "server"},
                                   {CtrlMsg::DisposeDailyPerferences, "clear"}})
      CtrlDispatcher::Instance().AddListener(id, {&heard, [&heard, name = name] { heard.Note(name); }});
    Await("MainUI");
    EXPECT_EQ(heard.calls, login.messages);
    EXPECT_EQ(Prefs().LoginGameTodayTimes(), login.startsToday);
  }
}

/// A process holds one game, so the earlier of two runs on the same data is a child process.
class Quitting : public ShellTest {
 protected:
  Quitting() {
    std::string folder = std::filesystem::temp_directory_path() / "brineluck-player-XXXXXX";
    options.dataDir = mkdtemp(folder.data());
  }

  ~Quitting() override {
    game.reset();
    std::filesystem::remove_all(options.dataDir);
  }
};

TEST_F(Quitting, AChangeMadeJustBeforeIsThereAtTheNextStart) {
  const auto firstRun = [&] {
    Start();
    const bool isNewInstall = ProjectApplication::Instance()->isNewInstall;
    Prefs().SetCoin(4321);
    game.reset();
    std::_Exit(isNewInstall && log.errors.empty() ? 0 : 1);
  };
  ASSERT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

  Start();
  EXPECT_FALSE(ProjectApplication::Instance()->isNewInstall);
  EXPECT_EQ(Prefs().Coin(), 4321);
  EXPECT_EQ(Prefs().GameStartCount(), 2);
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace ProjectApp
