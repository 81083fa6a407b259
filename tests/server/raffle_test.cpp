/*
 * Plays the raffle with a test clock: players buy or claim tickets until a pool is full, the draw
 * is revealed after a delay, and prizes wait to be claimed. The small pool, short delay and simple
 * shop set in the constructor make the expected numbers easy to follow; a test that calls
 * Configure again changes just the settings it names. Advancing now is what moves a draw or a
 * daily limit on.
 */
#include <set>

#include "tests/server/service_fixture.h"

namespace Server {
namespace {

class RaffleTest : public ServiceTest {
 protected:
  // Offers are numbered from 0: one ticket for 100, four tickets for nothing, and one that costs
  // more than the 100000 a new player has.
  RaffleTest() {
    Configure(R"({"new_player":{"credit":100000},"raffle":{"pool_tickets":8,"reveal_seconds":60},
        "conf":{"shop":[{"price":100,"tickets":1},{"price":0,"tickets":4},{"price":999999,"tickets":9}]}})");
  }

  // Returns the server's error text, which is empty on success.
  static std::string Buy(TestPlayer& player, int offer) {
    return player.Try("common_raffle_pool_buy_ticket", {{"price_type", offer}});
  }
  static std::string TakeFree(TestPlayer& player, bool video) {
    return player.Try("common_raffle_pool_free_ticket", {{"ad", video}});
  }
  static Json State(TestPlayer& player) { return player.Ask("common_raffle_extra_info", nullptr); }
  static Json History(TestPlayer& player) { return player.Ask("common_raffle_history")["history"]; }
};

TEST_F(RaffleTest, ChargesThePriceThatTheShopShows) {
  TestPlayer& ann = LogIn("ann");
  EXPECT_EQ(Buy(ann, -1), "NO SUCH OFFER");
  EXPECT_EQ(Buy(ann, 3), "NO SUCH OFFER");
  EXPECT_EQ(Buy(ann, 2), "NOT ENOUGH DIAMONDS");
  // Each purchase lowers the next price by 5 until it reaches 70. These eight tickets also fill
  // the pool.
  for (const int price : {100, 95, 90, 85, 80, 75, 70, 70}) {
    const std::int64_t before = ann.Credit();
    EXPECT_EQ(Buy(ann, 0), "");
    EXPECT_EQ(ann.Received("S2C_update_credit")["data"]["credit"], before - price);
  }
  EXPECT_EQ(State(ann)["ticket"], 8);
  EXPECT_EQ(State(ann)["cur_buy_cnt0"], 8);
}

TEST_F(RaffleTest, RationsFreeAndVideoTickets) {
  Configure(R"({"conf":{"ad_cnt":2,"ad_wait_time":10}})");
  TestPlayer& ann = LogIn("ann");
  EXPECT_EQ(State(ann)["is_free"], 1);
  EXPECT_EQ(TakeFree(ann, false), "");
  EXPECT_EQ(TakeFree(ann, false), "ALREADY CLAIMED");
  // The free ticket neither uses up a video nor starts the wait between videos.
  EXPECT_EQ(TakeFree(ann, true), "");
  // The wait of 10 is in minutes: 599 s are too few and 600 s enough.
  now += 599;
  EXPECT_EQ(TakeFree(ann, true), "TOO SOON");
  now += 1;
  EXPECT_EQ(TakeFree(ann, true), "");
  now += 600;
  EXPECT_EQ(TakeFree(ann, true), "DAILY LIMIT REACHED");
  EXPECT_EQ(State(ann)["is_free"], 0);
  // One free and two video tickets in a pool of 8.
  EXPECT_EQ(State(ann)["progress"], 3 / 8.0);
  now += kDay;
  EXPECT_EQ(State(ann)["is_free"], 1);
  EXPECT_EQ(State(ann)["ad_lefts"], 2);
}

TEST_F(RaffleTest, AFullPoolIsDrawnAmongItsPlayersAndEachPrizePaysOnce) {
  TestPlayer& bystander = LogIn("bystander");
  std::vector<TestPlayer*> entrants;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    entrants.push_back(&LogIn(name));
    // Four free tickets and the offer of four fill the pool of 8 without costing a diamond, so any
    // credit above 100000 is prize money later on.
    EXPECT_EQ(entrants.size() < 5 ? TakeFree(*entrants.back(), false) : Buy(*entrants.back(), 1), "");
  }
  EXPECT_EQ(State(bystander)["reveal_time"], now + 60);
  // The pool is full but not yet revealed; a refused purchase must not be charged.
  EXPECT_EQ(Buy(bystander, 0), "THE DRAW IS CLOSED");
  EXPECT_EQ(bystander.Credit(), 100000);
  EXPECT_TRUE(History(bystander).empty());

  // Doubled, and in the order of the screen's slots: second, first, third prize.
  const Json chances = State(*entrants.back())["probability"];
  EXPECT_DOUBLE_EQ(2 * chances["reward2"].get<double>(), 4 / 8.0);
  // Another player takes the first prize with 4 / 8 and leaves the draw with a single ticket, so
  // the last entrant then holds 4 of 7. The third prize goes on in the same way with 4 of 6.
  EXPECT_DOUBLE_EQ(2 * chances["reward1"].get<double>(), 4 / 8.0 * 4 / 7);
  EXPECT_NEAR(2 * chances["reward3"].get<double>(), 4 / 8.0 * 3 / 7 * 4 / 6, 1e-12);

  now += 60;
  // Who wins is left to chance, so the results are compared as a set, in which the fourth rank may
  // appear twice.
  std::multiset<std::tuple<int, std::int64_t, double>> results;
  for (TestPlayer* player : entrants) {
    const Json state = State(*player);
    EXPECT_EQ(state["last_reward"], 1);
    EXPECT_EQ(state["ticket"], 0);
    player->Ask("get_common_raffle_reward");
    // The answer has to come before the pushes that the prize sets off.
    EXPECT_EQ(player->Types().front(), "S2C_get_common_raffle_reward");
    EXPECT_EQ(player->Try("get_common_raffle_reward"), "NO PRIZE TO CLAIM");
    EXPECT_EQ(State(*player)["last_reward"], 0);
    results.emplace(state["rank"], player->Credit() - 100000, player->Usd());
    // Without a nickname a player is listed by invite code, and the draw's entry names the winner
    // of the first prize.
    EXPECT_EQ(History(bystander).at(0)["name"] == player->login["invite_code"], state["rank"] == 1);
  }
  EXPECT_EQ(results, (decltype(results){{1, 0, 1}, {2, 3000, 0}, {3, 1000, 0}, {4, 100, 0}, {4, 100, 0}}));
  EXPECT_EQ(bystander.Try("get_common_raffle_reward"), "NO PRIZE TO CLAIM");
}

TEST_F(RaffleTest, TicketsSetTheOddsAndUnclaimedPrizesWait) {
  Configure(R"({"raffle":{"pool_tickets":5}})");
  TestPlayer& ann = LogIn("ann");
  TestPlayer& bob = LogIn("bob");
  constexpr int kDraws = 200;
  // One ticket and four fill the pool of 5 each time, and the 60 s reveal it so that the next
  // purchases open a new one. Even at the full price ann spends at most 20000 of her 100000.
  for (int draw = 0; draw < kDraws; ++draw, now += 60) {
    ASSERT_EQ(Buy(ann, 0) + Buy(bob, 1), "");
  }
  EXPECT_EQ(History(ann).back()["NO"], kDraws);
  // With two players bob wins either the first or the second prize in every draw, so each of the
  // 200 claims finds one waiting.
  for (int draw = 0; draw < kDraws; ++draw) bob.Ask("get_common_raffle_reward");
  EXPECT_NEAR(bob.Usd(), kDraws * 0.8, 20);  // A dollar for each first prize; 3.5 standard deviations.
}

}  // namespace
}  // namespace Server
