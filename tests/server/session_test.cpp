/*
 * Checks logins, saved preferences, personal data and the handling of bad input, all through
 * in-memory clients of the game service. Most tests log in, send a message and look at the reply
 * or straight into the database; logging in again under the same device name stands for a restart
 * or a second device session. The later tests feed malformed messages, make a write fail and
 * restore a database image, to show that a session and its balances survive.
 */
#include "tests/server/service_fixture.h"

namespace Server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SessionTest = ServiceTest;

TEST_F(SessionTest, KnowsAPlayerByDeviceAndCountsDaysInTheirZone) {
  const Json first = LogIn("ann", {{"info", {{"tz", 10}}}}).login;
  EXPECT_EQ(first["login_cnt"], 1);
  EXPECT_EQ(first["login_days"], 1);
  EXPECT_EQ(first["now"], kStartTime);
  EXPECT_EQ(first["basic"]["gifts_switch"], true);
  EXPECT_EQ(first["extra_fields"]["invite"]["code"], first["invite_code"]);

  now += 3600;
  // The test starts at noon UTC, which is 22:00 at UTC+10. An hour later it is 23:00 there but
  // already the next day at UTC+14, so a count of 1 shows that the first zone is kept.
  const Json second = LogIn("ann", {{"info", {{"tz", 14}}}}).login;
  EXPECT_EQ(second["uid"], first["uid"]);
  EXPECT_EQ(second["login_cnt"], 2);
  EXPECT_EQ(second["login_days"], 1);
  // The preferences tell when the player was last seen, here in the first session.
  EXPECT_EQ(second["preferences"]["offline_timestamp"], kStartTime);

  now += 3600;  // Midnight at UTC+10.
  EXPECT_EQ(LogIn("ann").login["login_days"], 2);
  // The uid a client sends doesn't choose the account: a new device that names Ann's uid still
  // gets its own.
  EXPECT_NE(LogIn("bob", {{"crypt_info", {{"uid", first["uid"]}}}}).login["uid"], first["uid"]);
  EXPECT_EQ(Connect().Try("reg_login", LoginData("")), "NO DEVICE ID");
}

TEST_F(SessionTest, SendsDocumentsOnlyToAClientWithoutThem) {
  const Json first = LogIn("ann").login;
  EXPECT_EQ(first["conf"]["daily_check_in"]["days"], 30);
  EXPECT_NE(first["game_settings_info"]["zip"], "");

  // A client sends back the hashes of the documents it holds. Where they match, the conf comes as
  // null and the zip empty.
  const Json hashes = {{"conf_hash", first["conf_hash"]},
                       {"game_settings_info", {{"hash", first["game_settings_info"]["hash"]}}}};
  const Json second = LogIn("ann", hashes).login;
  EXPECT_TRUE(second["conf"].is_null());
  EXPECT_EQ(second["game_settings_info"]["zip"], "");
  // A changed setting must change the hash, or clients would keep their old copy.
  EXPECT_NE(GameData(SOURCE_ASSETS_DIR, R"({"conf":{"daily_free":2}})").confHash,
            first["conf_hash"].get<std::string>());
}

TEST_F(SessionTest, AsksToWaitOrToUpdate) {
  Configure(R"({"login":{"min_ver_code":2,"latest_ver_code":3}})");
  // The reply counts the seconds down to this time, so 7 are left; once they have passed, the
  // version check takes its turn.
  data.settings["login"]["opens_at"] = now + 7;
  TestPlayer& player = Connect();
  EXPECT_EQ(player.Try("reg_login", LoginData("ann")), "RELOGIN MUST DELAY");
  EXPECT_EQ(player.inbox[0]["data"]["must_delay"], 7);

  now += 7;
  EXPECT_EQ(player.Try("reg_login", LoginData("ann")), "MUST UPDATE");
  EXPECT_EQ(player.inbox[0]["data"]["update"]["must"], true);
  // A refused login leaves the client logged out, so even a heartbeat is turned away.
  player.Tell(Message("heartbeat"));
  EXPECT_THAT(player.Types(), ElementsAre("S2C_unlogined"));

  // Version 2 is the oldest allowed but not the latest, so the update is offered and not forced;
  // version 3 gets no offer.
  EXPECT_EQ(LogIn("ann", {{"ver_code", 2}}).login["update"]["must"], false);
  EXPECT_TRUE(LogIn("ann", {{"ver_code", 3}}).login["update"].is_null());
}

TEST_F(SessionTest, ANewLoginEndsTheOldSessionAndARelogInGetsItsBalances) {
  TestPlayer& old = LogIn("ann");
  TestPlayer& other = LogIn("bob");
  TestPlayer& fresh = LogIn("ann", {{"relogin", true}});
  EXPECT_TRUE(old.closed);
  EXPECT_FALSE(other.closed);
  // A relogin is followed by the balances, which a running game has to bring up to date.
  EXPECT_THAT(fresh.Types(), ElementsAre("S2C_reg_login", "S2C_update_credit", "S2C_info"));
  // The replaced session must not be able to overwrite what the new one saves.
  old.Tell(Message("preferences", {{"coin", 1}, {"data_ver", 9}}));
  EXPECT_THAT(old.Types(), ElementsAre("S2C_unlogined"));
}

TEST_F(SessionTest, MergesPreferencesInVersionOrderAndKeepsThemPrivate) {
  TestPlayer& ann = LogIn("ann");
  ann.Tell(Message("preferences", {{"coin", 1.5}, {"daily", {{"a", 1}}}, {"layer", 2}, {"data_ver", 1}}));
  // Version 2 arrives after version 3 and is ignored, so coin stays 7.25. Members are replaced
  // whole: the empty "daily" wipes its old entry, while "layer", which was not sent again, stays.
  ann.Tell(Message("preferences", {{"coin", 7.25}, {"daily", Json::object()}, {"data_ver", 3}}));
  ann.Tell(Message("preferences", {{"coin", 2}, {"data_ver", 2}}));
  EXPECT_THAT(ann.inbox, IsEmpty());

  const Json saved = {{"coin", 7.25}, {"daily", Json::object()}, {"layer", 2}, {"data_ver", 3}};
  EXPECT_EQ(ann.Ask("get_preference", {{"uid", ann.login["uid"]}})["preferences"], saved);
  EXPECT_EQ(LogIn("bob").Try("get_preference", {{"uid", ann.login["uid"]}}), "NOT ALLOWED");

  // Each text fits into one message, but both together are four thirds of the message limit. The
  // second save is refused because the merged document would grow too large.
  const std::string bulk(kMaxMessageBytes * 2 / 3, 'x');
  ann.Tell(Message("preferences", {{"a", bulk}, {"data_ver", 4}}));
  ann.Tell(Message("preferences", {{"b", bulk}, {"data_ver", 5}}));
  EXPECT_EQ(ann.Received("S2C_except")["err"], "PREFERENCES TOO LARGE");
}

TEST_F(SessionTest, ThePushTokenAloneLeavesThePersonalDataAsItIs) {
  TestPlayer& ann = LogIn("ann");
  // The quote and the SQL must be stored as plain text and come back unchanged.
  const std::string nick = "Ann'); DROP TABLE players; --";
  ann.Ask("set_personal", {{"nick", nick}, {"mobile", "555"}});
  EXPECT_TRUE(ann.Info("personal")["firebase_token"].is_null());
  // Null and empty values count as not given, so the earlier nick and mobile remain.
  ann.Ask("set_personal", {{"nick", nullptr}, {"mobile", ""}, {"firebase_token", "t"}});
  const Json personal = ann.Info("personal");
  EXPECT_EQ(personal["nick"], nick);
  EXPECT_EQ(personal["mobile"], "555");
  EXPECT_EQ(personal["firebase_token"], "t");
}

TEST_F(SessionTest, RecordsDeviceReportsAndGrantsNoPurchase) {
  TestPlayer& ann = Connect();
  // This report comes before the login, when there is no player yet, and must be kept until the
  // login creates one.
  ann.Tell(Message("adwords", {{"referrer", "utm=1"}}));
  ann.Ask("reg_login", LoginData("ann"));
  EXPECT_EQ(database.Row("SELECT referrer FROM players").front(), "utm=1");

  // A second push of the same type replaces the first: three requests leave one "energy" and one
  // "idle", and clearing "idle" leaves a single row.
  for (const char* type : {"energy", "energy", "idle"}) {
    ann.Ask("push", {{"type", type}, {"title", nullptr}, {"start", 5}, {"end", 0}, {"interval", 0}});
  }
  ann.Tell(Message("clear_push", {{"types", {"idle"}}}));
  EXPECT_EQ(database.Rows("SELECT type FROM pushes"), Json::parse(R"([{"type":"energy"}])"));
  ann.Tell(Message("ad_event", {{"event", "shown"}}));
  EXPECT_EQ(database.Row("SELECT event FROM ad_events").front(), "shown");

  EXPECT_NE(ann.Try("verify_token", {{"productId", "iap_gems"}}), "");
  EXPECT_NE(ann.Try("consume_IAP_item", {{"productId", "iap_gems"}, {"count", 1}}), "");
}

TEST_F(SessionTest, AnswersWhatIsNoMessageWithAnError) {
  TestPlayer& ann = LogIn("ann");
  // Nesting this deep could use up the stack of a recursive parser, so it must be refused, both as
  // a whole message and inside a valid one.
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  const std::string texts[] = {"",
                               "null",
                               "[1]",
                               "{",
                               "\xff\xfe",
                               R"({"type":7})",
                               R"({"type":"S2C_info"})",
                               deep,
                               R"({"type":"C2S_preferences","data":{"data_ver":1,"a":)" + deep + "}}",
                               Message("heartbeat", std::string(kMaxMessageBytes, 'x'))};
  for (const std::string& text : texts) {
    ann.Tell(text);
    // The cut keeps the long texts out of a failure report.
    EXPECT_EQ(ann.Received("S2C_except")["err"], "BAD REQUEST") << text.substr(0, 40);
  }
  // The session outlives all of this, and a heartbeat needs no data.
  EXPECT_EQ(ann.Ask("heartbeat", nullptr)["time"], now);
}

// The fixture fails on any handler that throws something other than a refusal.
TEST_F(SessionTest, EveryHandlerWithstandsMembersOfTheWrongKind) {
  const Json members =
      Json::parse(R"(["ver_code", "crypt_info", "info", "extra_fields", "data_ver", "uid", "nick",
      "fields", "change", "conf_pos", "code", "uids", "country", "credit", "id", "amount", "price_type", "ad", "msg",
      "name", "type", "types", "referrer", "sdk", "productId", "max_score"])");
  // Among the values are one more than a 32-bit integer holds, the largest unsigned 64-bit
  // integer, a double near the top of its range and a string with a zero character inside.
  const Json values =
      Json::parse(R"([null, true, -1, 1, 2147483648, 18446744073709551615, 1e308, "", "max_score",
      "a\u0000b", [], [null, null, null], ["Fish", -1, "gold"], {}, {"def": 1, "umid": []}])");
  const Json names = Json::parse(R"(["reg_login", "heartbeat", "preferences", "adwords", "ad_event", "push",
      "set_personal", "update_usd", "update_credit", "invited", "info", "invite_wakeup", "invite_wakeup_collect",
      "daily_check_in", "gift_list", "credit2USD", "redeem", "redeem_cash", "broadcast", "ranking_v2",
      "common_raffle_history", "common_raffle_pool_buy_ticket", "common_raffle_pool_free_ticket",
      "get_common_raffle_reward", "common_raffle_extra_info", "clear_push", "verify_token", "get_preference",
      "paypaltrial_reduce_time", "friends_info", "consume_IAP_item"])");
  TestPlayer& stranger = Connect();
  TestPlayer& ann = LogIn("ann");
  for (const std::string name : names) {
    stranger.Tell(Message(name));
    // These two are the requests that a client may send before it is logged in.
    if (name != "reg_login" && name != "adwords") {
      EXPECT_THAT(stranger.Types(), ElementsAre("S2C_unlogined")) << name;
    }
    for (const Json& value : values) {
      Json payload;
      for (const std::string member : members) payload[member] = value;
      // Each value is tried as every member of the data and then as the data itself.
      ann.Tell(Message(name, payload));
      ann.Tell(Message(name, value));
    }
  }
  // No wrong value may have paid anything.
  EXPECT_EQ(ann.Credit(), 0);
  EXPECT_EQ(ann.Usd(), 0);
}

TEST_F(SessionTest, AFailedWriteIsUndoneAndNotReportedAsSuccess) {
  Configure(R"({"new_player":{"credit":10000}})");
  TestPlayer& ann = LogIn("ann");
  // The exchange changes both balances. The trigger lets the dollar side fail, so the diamonds
  // must come back with the rollback.
  database.Run(
      "CREATE TRIGGER full BEFORE UPDATE OF cents ON players BEGIN SELECT RAISE(ABORT, 'full'); END");
  EXPECT_EQ(ann.Try("credit2USD", {{"credit", 10000}}), "SERVER ERROR");
  // The error is the single message: no new balance may be announced for a change that was undone.
  EXPECT_EQ(ann.inbox.size(), 1u);
  EXPECT_EQ(ann.Credit(), 10000);
  // Takes out the one expected failure, which would otherwise fail the test in TearDown.
  EXPECT_EQ(std::exchange(failures, {}).size(), 1u);
}

TEST_F(SessionTest, ADatabasePutBackFromItsImageIsWhatItWas) {
  LogIn("ann");
  const std::string image = database.Image();
  const Json bob = LogIn("bob").login;
  database.Restore(image);
  EXPECT_EQ(database.Integer("SELECT count(*) FROM players"), 1);
  // Bob was added after the image was taken. With him gone, the next new player gets the uid he
  // had, so numbering is restored as well.
  EXPECT_EQ(LogIn("carol").login["uid"], bob["uid"]);
  // The image must also work in a database other than the one it came from.
  Database copy(Database::kInMemory);
  copy.Restore(image);
  EXPECT_EQ(copy.Integer("SELECT count(*) FROM players WHERE device = 'umid:ann'"), 1);
}

}  // namespace
}  // namespace Server
