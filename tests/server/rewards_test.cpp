/*
 * Plays the reward, cash-out, invite and ranking requests of the game service through in-memory
 * clients and checks the replies, the balances and the stored records. A test logs in, sends a
 * message and reads the client's inbox, which is emptied before each message that client sends, so
 * what is pushed to another player must be read before that player asks for something. Tests steer
 * the service by patching the shared settings and tables and by moving the clock forward. After
 * each test the fixture also compares the balances with the ledger, so a payment that is booked
 * wrongly fails even where no line here looks at it.
 */
#include "server/store/schema.h"
#include "tests/server/service_fixture.h"

namespace Server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RewardsTest = ServiceTest;

Json CashOut(double amount, bool trial = false) {
  return {{"amount", amount}, {"redeem_email", "a@b.example"}, {"USD", true}, {"paypal_trial", trial}};
}

TEST_F(RewardsTest, AGainMustBeBackedByARewardCell) {
  TestPlayer& ann = LogIn("ann");
  const int row = RowWith("Fish", "fishType", 2);
  const int diamonds = Cell("Fish", row, "diamonds");
  EXPECT_EQ(ann.TryGain(diamonds, "Fish", row, "diamonds"), "");
  EXPECT_EQ(ann.inbox[0]["data"]["credit"], diamonds);

  // A claim names a table, a row and a column, and its change must equal what that cell holds. One
  // diamond too many, other columns, a row past the end and an unknown table are each refused.
  EXPECT_NE(ann.TryGain(diamonds + 1, "Fish", row, "diamonds"), "");
  EXPECT_NE(ann.TryGain(1, "Fish", row, "gold"), "");
  EXPECT_NE(ann.TryGain(1, "Fish", row, "name"), "");
  EXPECT_NE(ann.TryGain(1, "Fish", 9999, "diamonds"), "");
  EXPECT_NE(ann.TryGain(1, "Nothing", 0, "diamonds"), "");
  // Spending needs no cell, but the balance may not fall below zero: one diamond more than is held
  // is refused, and exactly all of it leaves 0.
  EXPECT_EQ(ann.Try("update_credit", {{"change", -diamonds - 1}}), "NOT ENOUGH DIAMONDS");
  EXPECT_EQ(ann.Ask("update_credit", {{"change", -diamonds}})["credit"], 0);

  // This start balance is 7 below 2147483647, the largest 32-bit integer, so a reward of 25
  // diamonds would pass it. The gain is refused rather than cut to what still fits.
  Configure(R"({"new_player":{"credit":2147483640}})");
  EXPECT_EQ(LogIn("rich").TryGain(diamonds, "Fish", row, "diamonds"), "BALANCE IS FULL");
}

TEST_F(RewardsTest, ANumberedRequestIsCarriedOutOnceAndEachReplyToItCarriesItsNumber) {
  TestPlayer& ann = LogIn("ann");
  const int row = RowWith("Fish", "fishType", 2);
  const int diamonds = Cell("Fish", row, "diamonds");
  // A change of 0 stands for the true reward. The whole message is returned, so that a refusal's
  // "err" can be compared as well as its data.
  const auto gain = [&](TestPlayer& player, const Json& id, int change = 0) {
    player.Tell(Message("update_credit", {{"change", change ? change : diamonds},
                                          {"conf_pos", {"Fish", row, "diamonds"}},
                                          {"request_id", id}}));
    return player.Received("S2C_update_credit");
  };
  const Json paid = gain(ann, 7);
  EXPECT_EQ(paid["data"], Json({{"credit", diamonds}, {"request_id", 7}}));
  EXPECT_EQ(ann.inbox.size(), 1U);

  // Sent again over a new link, as after a link that died before its answer came: answered as the first
  // time, and not paid again, now or on another day.
  TestPlayer& again = LogIn("ann", {{"relogin", true}});
  // Nothing else was paid in between, so the balance in the repeated reply is still the first one
  // and the two messages are equal.
  EXPECT_EQ(gain(again, 7), paid);
  now += 20 * kDay;
  TestPlayer& later = LogIn("ann");
  EXPECT_EQ(gain(later, 7), paid);
  // A new number is a new request, even for the same cell, so the balance rises from one reward to
  // two.
  EXPECT_EQ(gain(later, 8)["data"]["credit"], 2 * diamonds);

  // A refusal is not remembered, and carries the number too; a request without one is handled as before.
  EXPECT_EQ(gain(later, 9, diamonds + 1),
            Json({{"type", "S2C_update_credit"}, {"data", {{"request_id", 9}}}, {"err", "NO SUCH REWARD"}}));
  // Number 9 was refused above for a wrong amount. Had the refusal been stored, this corrected
  // request would get it back instead of its payment.
  EXPECT_EQ(gain(later, 9)["data"]["credit"], 3 * diamonds);
  EXPECT_EQ(later.TryGain(diamonds, "Fish", row, "diamonds"), "");
  EXPECT_EQ(later.inbox.at(0)["data"], Json({{"credit", 4 * diamonds}}));
  // Dollar requests carry the number back too.
  EXPECT_EQ(later.Ask("update_usd", {{"change", 0}, {"request_id", 3}})["request_id"], 3);
  // A number must be a positive integer: zero, a negative, a fraction and a string are refused
  // before anything is paid, which the unchanged balance below confirms.
  for (const Json& wrong : {Json(0), Json(-2), Json(1.5), Json("7")}) {
    EXPECT_EQ(gain(later, wrong)["err"], "BAD REQUEST") << wrong;
  }
  EXPECT_EQ(later.Credit(), 4 * diamonds);

  // Remembered for a month: a repeat after that is taken for a new request.
  now += 31 * kDay;
  // The first answer to number 7 is now 51 days old, so it is paid a second time and makes the
  // fifth reward.
  EXPECT_EQ(gain(later, 7)["data"]["credit"], 5 * diamonds);
}

// The game draws its numbers at random: those kept for a player who has had many are the ones answered last,
// whatever their size.
TEST_F(RewardsTest, TheNumbersKeptAreThoseAnsweredLast) {
  TestPlayer& ann = LogIn("ann");
  const int row = RowWith("Fish", "fishType", 2);
  const int diamonds = Cell("Fish", row, "diamonds");
  const auto gain = [&](std::int64_t id) {
    ann.Tell(Message("update_credit",
                     {{"change", diamonds}, {"conf_pos", {"Fish", row, "diamonds"}}, {"request_id", id}}));
    return ann.Received("S2C_update_credit")["data"]["credit"];
  };
  // This first answer also creates the row from which the insert below reads the player.
  gain(1);
  // As many older answers as are kept, with larger numbers.
  database.Run(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2) "
      "INSERT INTO answered_requests SELECT (SELECT player FROM answered_requests), 1000 + i, ?1 FROM n",
      now - kDay, kAnsweredPerPlayer);
  // The inserted answers are a day old. A second between the real ones gives each a time of its
  // own, so "answered last" has one clear order.
  now += 1;
  EXPECT_EQ(gain(7), 2 * diamonds);
  now += 1;
  EXPECT_EQ(gain(8), 3 * diamonds);
  // The repeat shows the present balance, three rewards, not the two of its first answer. A second
  // payment would have made it four.
  EXPECT_EQ(gain(7), 3 * diamonds) << "the newest but one is known";
  // Three more requests were answered than are kept, so the oldest rows must have been dropped.
  EXPECT_EQ(database.Integer("SELECT count(*) FROM answered_requests"), kAnsweredPerPlayer);
}

TEST_F(RewardsTest, DollarGainsStopAtTheDailyAndTheTotalLimit) {
  data.tables["GPCard"] = Json::parse(R"([{"card":0.1},{"card":0.3}])");
  // The larger row is the one that stops the gains below: 0.3 would already have refused the
  // fourth payment, but it goes through and brings the balance to 0.4.
  data.tables["rewardsMax"] = Json::parse(R"([{"allCashRewardsMax":0.3},{"allCashRewardsMax":0.4}])");
  for (Json& row : data.tables["AppCommon"]) {
    // Three card rewards a day are allowed; the row is found by its key because the table is a
    // list.
    if (row["staticKey"] == "gpCardRewardDailyMaxCount") row["staticValue"] = 3;
  }
  const auto gain = [](double change) {
    return Json{{"change", change}, {"conf_pos", {"GPCard", 0, "card"}}};
  };
  TestPlayer& ann = LogIn("ann");
  EXPECT_EQ(ann.Try("update_usd", gain(0.2)), "NO SUCH REWARD");
  // The float 0.1f is slightly more than 0.1 and must still match the cell. The balances are
  // compared exactly: adding 0.1 three times as doubles gives 0.30000000000000004, while whole
  // cents give 0.3.
  for (const double balance : {0.1, 0.2, 0.3}) EXPECT_EQ(ann.Ask("update_usd", gain(0.1f))["usd"], balance);
  EXPECT_EQ(ann.Try("update_usd", gain(0.1)), "DAILY LIMIT REACHED");

  now += kDay;
  TestPlayer& tomorrow = LogIn("ann");
  EXPECT_EQ(tomorrow.Try("update_usd", gain(0.1)), "");
  EXPECT_EQ(tomorrow.Try("update_usd", gain(0.1)), "TOTAL LIMIT REACHED");
  // The balance is 0.4 by now, so taking 0.5 is refused.
  EXPECT_EQ(tomorrow.Try("update_usd", gain(-0.5)), "NOT ENOUGH CASH");
}

TEST_F(RewardsTest, AnAchievementPaysOnceAndADailyTaskOnceADay) {
  const int daily = RowWith("Task", "type", 1);
  const int achievement = RowWith("Task", "type", 2);
  // True when the claim was paid. The amount comes from the table, so a refusal can't be due to a
  // wrong sum.
  const auto claim = [&](TestPlayer& player, int row) {
    return player.TryGain(Cell("Task", row, "reward"), "Task", row, "reward").empty();
  };
  TestPlayer& today = LogIn("ann");
  // Both claims run in a passing test: && goes on after a success, and || in the next line goes on
  // after a refusal.
  EXPECT_TRUE(claim(today, daily) && claim(today, achievement));
  EXPECT_FALSE(claim(today, daily) || claim(today, achievement));
  now += kDay;
  TestPlayer& tomorrow = LogIn("ann");
  EXPECT_TRUE(claim(tomorrow, daily));
  EXPECT_FALSE(claim(tomorrow, achievement));
}

TEST_F(RewardsTest, EachDayOfTheLadderPaysExactlyOnce) {
  TestPlayer& ann = LogIn("ann");
  // The clock moves on a day per round while the same session stays open, so the ladder must not
  // depend on a new login.
  for (int row = 0; row < 30; ++row, now += kDay) {
    const int reward = Cell("CheckIn", row, "reward");
    // A next_time of 0 means that the day can be collected now.
    EXPECT_EQ(ann.Info("basic")["daily_check_in"], Json({{"day", row}, {"next_time", 0}}));
    EXPECT_EQ(ann.TryGain(reward, "CheckIn", row, "reward"), "NOT CHECKED IN");
    // Each round starts at noon UTC, so half a day later is the coming midnight. The next day
    // opens then, not 24 hours after the check-in.
    EXPECT_EQ(ann.Ask("daily_check_in")["daily_check_in"],
              Json({{"day", row}, {"next_time", now + kDay / 2}}));
    EXPECT_THAT(ann.Types(), ElementsAre("S2C_daily_check_in", "S2C_info"));
    EXPECT_EQ(ann.Try("daily_check_in"), "ALREADY CHECKED IN");
    // Checking in and being paid are two steps: the reward can be claimed once the day is checked
    // in, and then once only.
    EXPECT_EQ(ann.TryGain(reward, "CheckIn", row, "reward"), "");
    EXPECT_EQ(ann.TryGain(reward, "CheckIn", row, "reward"), "ALREADY CLAIMED");
  }
  // The loop has already moved the clock to a 31st day, so this refusal is about the end of the
  // ladder and not about a second visit on one day.
  EXPECT_EQ(ann.Try("daily_check_in"), "ALL DAYS COLLECTED");
  EXPECT_EQ(LogIn("ann").Credit(), 18000);  // What the activity list promises.
}

TEST_F(RewardsTest, ACheckInThatWasNeverCreditedIsPaidAtTheNextStart) {
  // The reply names the reward, but the balance doesn't have it yet; the client is expected to
  // claim it with a request of its own.
  const int reward = LogIn("ann").Ask("daily_check_in")["credit"];
  // A relogin continues a running game that may still send its claim, so nothing is paid here. The
  // full login below pays it and marks the day as claimed, which keeps a late claim from paying
  // twice.
  EXPECT_EQ(LogIn("ann", {{"relogin", true}}).Credit(), 0);
  TestPlayer& restarted = LogIn("ann");
  EXPECT_EQ(restarted.login["basic"]["credit"], reward);
  EXPECT_EQ(restarted.TryGain(reward, "CheckIn", 0, "reward"), "ALREADY CLAIMED");
}

TEST_F(RewardsTest, ConvertsWholeDollarsAndRecordsRedeemsAsProcessing) {
  // At a rate of 1.5 a payout of 7.5 costs 5 dollars and one of 15 costs 10.
  Configure(R"({"new_player":{"credit":1100000},"conf":{"redeem_cash":{"USD_rate":1.5}}})");
  TestPlayer& ann = LogIn("ann");
  // 10000 diamonds make a dollar, so 15000 would be one and a half; zero and negative amounts are
  // refused likewise.
  for (const int credit : {0, -10000, 15000})
    EXPECT_EQ(ann.Try("credit2USD", {{"credit", credit}}), "NO SUCH AMOUNT");
  EXPECT_EQ(ann.Try("redeem_cash", CashOut(7.5)), "NOT ENOUGH CASH");
  EXPECT_EQ(ann.Ask("credit2USD", {{"credit", 1000000}})["USD"], 100);
  // The reply is followed by an info message in the same inbox, with both balances after the
  // exchange: 1100000 - 1000000 = 100000 diamonds left.
  EXPECT_EQ(ann.Received("S2C_info")["data"]["basic"], Json({{"credit", 100000}, {"USD", 100}}));

  // 1.5 would be exactly one dollar at this rate and is refused all the same: an amount must be
  // one of those on offer.
  for (const double amount : {5.0, -7.5, 1.5})
    EXPECT_EQ(ann.Try("redeem_cash", CashOut(amount)), "NO SUCH AMOUNT");
  EXPECT_EQ(ann.Try("redeem_cash", {{"amount", 7.5}, {"redeem_email", "nobody"}}), "EMAIL NOT RIGHT");
  ann.Ask("redeem_cash", CashOut(7.5));
  ann.Ask("redeem_cash", CashOut(15));
  // 100 - 5 - 10 = 85: the refused requests above cost nothing.
  EXPECT_EQ(ann.Usd(), 85);
  const Json records = ann.Info("redeem_cashes");
  ASSERT_EQ(records.size(), 2u);
  // The newest record comes first, even though both were made at the same clock time.
  EXPECT_EQ(records[0]["amount"], 15);
  EXPECT_EQ(records[0]["status"], 0);
  EXPECT_EQ(ann.Info("personal")["redeem_email"], "a@b.example");

  Configure(R"({"gifts_switch":false})");
  EXPECT_EQ(ann.Try("redeem_cash", CashOut(7.5)), "Function not open");
}

TEST_F(RewardsTest, AGiftCardCostsItsDiamonds) {
  Configure(R"({"new_player":{"credit":60000}})");
  TestPlayer& ann = LogIn("ann");
  // A country without cards gets an empty list, not an error.
  EXPECT_THAT(ann.Ask("gift_list", {{"country", "FR"}})["gift_list"], IsEmpty());
  const Json card = ann.Ask("gift_list", {{"country", "US"}})["gift_list"][0]["gifts"][0];
  const Json order = {{"id", card["id"]}, {"redeem_email", "a@b.example"}};
  ann.Ask("redeem", order);
  // The card costs more than half of the 60000 diamonds, so the first order leaves too little for
  // a second.
  EXPECT_EQ(ann.Try("redeem", order), "NOT ENOUGH DIAMONDS");
  EXPECT_EQ(ann.Try("redeem", {{"id", -1}}), "NO SUCH GIFT CARD");
  EXPECT_EQ(ann.Credit(), 60000 - card["credit"].get<int>());
  const Json records = ann.Info("gifts");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["provider"], "Amazon");
  EXPECT_TRUE(records[0]["id"].is_string());
}

TEST_F(RewardsTest, ACodePaysBothPlayersOnce) {
  TestPlayer& ann = LogIn("ann");
  TestPlayer& bob = LogIn("bob");
  // A copy of the code, because it is changed below.
  std::string code = ann.login["invite_code"];
  EXPECT_EQ(ann.Try("invited", {{"code", code}}), "THAT IS YOUR OWN CODE");
  EXPECT_EQ(bob.Try("invited", {{"code", "' OR 1=1 --"}}), "NO SUCH CODE");

  // Players type codes by hand: lower case and a leading space must still find the inviter.
  for (char& character : code) character = std::tolower(character);
  EXPECT_EQ(bob.Ask("invited", {{"code", " " + code}})["invited"], 1);
  EXPECT_THAT(bob.Types(), ElementsAre("S2C_update_credit", "S2C_info", "S2C_invited"));
  // Ann asked for nothing here. The news was pushed to her when Bob's code was accepted.
  EXPECT_EQ(ann.inbox.back()["data"]["invite"]["friends"], Json::array({bob.login["uid"]}));
  EXPECT_EQ(bob.Try("invited", {{"code", code}}), "ALREADY INVITED");
  EXPECT_EQ(bob.Credit(), 500);
  EXPECT_EQ(bob.Info("personal")["invited"], 1);
  EXPECT_EQ(ann.Usd(), 0.5);

  const Json uids = {{"uids", {ann.login["uid"], bob.login["uid"]}}};
  // Ann sees Bob but not herself, and Bob sees nobody: the tie runs from the inviter to the
  // invited.
  EXPECT_EQ(ann.Ask("friends_info", uids)["result"].size(), 1u);
  EXPECT_THAT(bob.Ask("friends_info", uids)["result"], IsEmpty());

  Configure(R"({"gifts_switch":false})");
  // With the gifts switch off, the inviter's reward for a new friend is 800 diamonds.
  LogIn("cy").Ask("invited", {{"code", code}});
  EXPECT_EQ(ann.Credit(), 800);
}

TEST_F(RewardsTest, CommissionGathersIsCollectedOnceAndIdleFriendsAreWoken) {
  TestPlayer& ann = LogIn("ann");
  TestPlayer& bob = LogIn("bob");
  bob.Ask("invited", {{"code", ann.login["invite_code"]}});
  // Three catches of 25 earn a commission of 7 in all. Since 7 is no multiple of 3, fractions must
  // be carried over from catch to catch and not rounded off each time.
  for (int catches = 0; catches < 3; ++catches)
    bob.TryGain(25, "Fish", RowWith("Fish", "fishType", 2), "diamonds");
  EXPECT_EQ(ann.inbox.back()["data"]["invite_wakeup"]["summary"]["pending"], 7);
  EXPECT_EQ(ann.Info("rank_commision")[0]["pending_commission"], Json({{"fishing", 7}}));

  ann.Ask("invite_wakeup_collect");
  EXPECT_EQ(ann.Types().front(), "S2C_invite_wakeup_collect");
  EXPECT_EQ(ann.Try("invite_wakeup_collect"), "NOTHING TO COLLECT");
  EXPECT_EQ(ann.Credit(), 7);

  // After two days without Bob he counts as idle. Ann's wake-up request makes him active again
  // without a login of his, while the collected 7 stay in the total.
  now += 2 * kDay;
  EXPECT_EQ(ann.Info("invite_wakeup")["summary"]["active"], 0);
  ann.Ask("invite_wakeup");
  EXPECT_EQ(ann.Info("invite_wakeup")["summary"],
            Json({{"count", 1}, {"active", 1}, {"total", 7}, {"pending", 0}, {"credit", 0}}));
}

TEST_F(RewardsTest, TheTrialNeedsPlayTimeAndFriendsAndPaysOnce) {
  // The times are in hours: 4.01 hours are 14436 seconds and a video is worth 7200. Two videos
  // leave 36 seconds to play. The cooldown of 100000 seconds is longer than a day, so a video on
  // the next day still comes too soon.
  Configure(
      R"({"new_player":{"USD":5},"conf":{"paypal_trial":{"require_friends_count":1,"require_online_time":4.01,
      "ads_reduce_time":2,"ads_daily_limit":1,"ads_cooling_time_threshold":1,"ads_cooldown_time":100000}}})");
  TestPlayer& ann = LogIn("ann");
  EXPECT_EQ(ann.Ask("paypaltrial_reduce_time")["status"], 0);
  EXPECT_EQ(ann.inbox[0]["data"]["paypal_trial"]["valid_online_time"], 7200);
  EXPECT_EQ(ann.Try("paypaltrial_reduce_time"), "DAILY LIMIT REACHED");
  now += kDay;
  EXPECT_EQ(ann.Try("paypaltrial_reduce_time"), "TOO SOON");
  now += kDay;
  ann.Ask("paypaltrial_reduce_time");
  // With 14400 of 14436 seconds reached another video is refused for good, and this reason comes
  // before the daily limit, which is used up too.
  EXPECT_EQ(ann.Try("paypaltrial_reduce_time"), "VIDEOS NO LONGER HELP");

  ann.Ask("heartbeat");  // The two days away do not count.
  EXPECT_EQ(ann.Try("redeem_cash", CashOut(1, true)), "NOT ENOUGH PLAY TIME");
  // Seven beats of 6 seconds make 42, enough for the missing 36. Short gaps between heartbeats
  // count as play time; the long one above did not.
  for (int beats = 0; beats < 7; ++beats) {
    now += 6;
    ann.Ask("heartbeat");
  }
  EXPECT_EQ(ann.Try("redeem_cash", CashOut(1, true)), "NOT ENOUGH FRIENDS");
  LogIn("bob").Ask("invited", {{"code", ann.login["invite_code"]}});
  // The balance of 5 dollars would cover this, but the trial has an amount of its own.
  EXPECT_EQ(ann.Try("redeem_cash", CashOut(5, true)), "NO SUCH AMOUNT");
  ann.Ask("redeem_cash", CashOut(1, true));
  EXPECT_EQ(ann.Try("redeem_cash", CashOut(1, true)), "TRIAL ALREADY TAKEN");
  EXPECT_EQ(ann.Info("paypal_trial")["is_got"], true);
}

TEST_F(RewardsTest, RanksTheRealPlayers) {
  TestPlayer& ann = LogIn("ann");
  TestPlayer& bob = LogIn("bob");
  // A score sent by the client is cut to the largest 32-bit integer instead of overflowing.
  bob.Tell(Message("preferences", {{"max_score", 1e30}, {"data_ver", 1}}));
  const Json season = ann.Ask("ranking_v2", {{"name", "max_score"}})["cur_season"];
  ASSERT_EQ(season["ranking"].size(), 2u);
  // A player without a nick is listed under the invite code.
  EXPECT_EQ(season["ranking"][0]["name"], bob.login["invite_code"]);
  EXPECT_EQ(season["ranking"][0]["score"], 2147483647);
  EXPECT_EQ(season["personal_ranking"]["num"], 2);
  EXPECT_THAT(
      ann.Ask("ranking_v2", {{"name", "commission"}, {"personal_only", true}})["cur_season"]["ranking"],
      IsEmpty());
  // "id" is a real column of the players table, but a ranking must be one of the known names.
  EXPECT_EQ(ann.Try("ranking_v2", {{"name", "id"}}), "NO SUCH RANKING");
}

}  // namespace
}  // namespace Server
