// What one player may make the server do to others or pay them, tried over real sockets.

#include "tests/server/server_fixture.h"

namespace Server {
namespace {

using testing::ElementsAre;

/// Sends the catches as fast as a replaying client does, and counts those that were paid.
int Catch(Link& game, int count, int row) {
  constexpr int kBatch = 20;
  const int diamonds = Shipped().tables.at("Fish").at(row).at("diamonds");
  int paid = 0;
  for (int sent = 0; sent < count; sent += kBatch) {
    const int batch = std::min(kBatch, count - sent);
    for (int request = 0; request < batch; ++request) {
      game.Tell("update_credit", {{"change", diamonds}, {"conf_pos", {"Fish", row, "diamonds"}}});
    }
    for (int reply = 0; reply < batch; ++reply)
      paid += game.Until("S2C_update_credit").back()["err"] == "" ? 1 : 0;
  }
  return paid;
}

int RowOf(const char* table, std::int64_t id) {
  const Json& rows = Shipped().tables.at(table);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].at("id") == id) return static_cast<int>(row);
  }
  throw std::runtime_error("No such row");
}

double Static(std::string_view key) { return Shipped().StaticValue("Common", key); }

/// The texts of the announcements that came before the reply to a heartbeat.
std::vector<std::string> HeardBefore(Link& listener) {
  std::vector<std::string> heard;
  for (const Json& message : listener.Until("S2C_heartbeat")) {
    if (message["type"] == "S2C_broadcast") heard.push_back(message["data"]["msg"]["def"]);
  }
  return heard;
}

class FairPlayTest : public ServerTest {
 protected:
  FairPlayTest() : ServerTest(/*testClock=*/true) {
    options.seed = 1;
    Start();
  }
};

TEST_F(FairPlayTest, OnlyACheckInIsAnnouncedOnceInItsMakersName) {
  Link ann(*server);
  Link bob(*server);
  const std::string annsName = ann.LogIn("ann").at("data")["invite_code"];
  const std::string name = bob.LogIn("bob").at("data")["invite_code"];
  const std::string announcement = "Check In/" + name;
  const auto announce = [&bob](const std::string& text) {
    return bob.Try("broadcast", {{"msg", {{"def", text}}}});
  };

  EXPECT_NE(announce(announcement), "");
  bob.Ask("daily_check_in");
  for (const std::string& text :
       std::vector<std::string>{"Check In/" + annsName, "Free diamonds at example.com", announcement + "/x",
                                std::string(100000, 'x')}) {
    EXPECT_NE(announce(text), "") << text.substr(0, 40);
  }
  EXPECT_EQ(announce(announcement), "");
  EXPECT_NE(announce(announcement), "");

  // The next days under a nickname, the second time as long a one as the server takes.
  now += kDay;
  bob.Ask("set_personal", {{"nick", "Bøb"}});
  bob.Ask("daily_check_in");
  EXPECT_NE(announce(announcement), "");
  EXPECT_EQ(announce("Check In/Bøb"), "");
  now += kDay;
  const std::string longest(512, 'b');
  EXPECT_NE(bob.Try("set_personal", {{"nick", longest + "b"}}), "");
  bob.Ask("set_personal", {{"nick", longest}});
  bob.Ask("daily_check_in");
  EXPECT_NE(announce("Check In/" + longest + "b"), "");
  EXPECT_EQ(announce("Check In/" + longest), "");

  ann.Tell("heartbeat");
  EXPECT_THAT(HeardBefore(ann), ElementsAre(announcement, "Check In/Bøb", "Check In/" + longest));
}

TEST_F(FairPlayTest, ReplayedCatchesPayNoMoreThanPlayCouldLand) {
  Link ann(*server);
  Link bob(*server);
  ann.LogIn("ann");
  const std::string code = bob.LogIn("bob").at("data")["invite_code"];
  ann.Ask("invited", {{"code", code}});
  const std::int64_t welcome = ann.Credit();

  // The sea dragon lives far below the first line, so none of these were caught.
  EXPECT_EQ(Catch(ann, 1000, RowOf("Fish", 10045)), 0);
  // The angelfish is in reach. A new line holds 4 fish, and a cast takes at least 4.4 s, so 14 casts can
  // begin within a minute; one line more may come from a cast during which the link was down.
  const int angelfish = RowOf("Fish", 10009);
  EXPECT_EQ(Catch(ann, 1000, angelfish), 60);
  now += 60;
  EXPECT_EQ(Catch(ann, 10, angelfish), 10);
  EXPECT_EQ(ann.Credit(), welcome + 70 * 50);

  // A longer line reaches deeper; the save holds its level.
  now += 60;
  const int dragon = RowOf("Fish", 10045);
  ann.Tell("preferences", {{"lv_Length", 35}, {"data_ver", 1}});
  EXPECT_EQ(Catch(ann, 1, dragon), 0);
  ann.Tell("preferences", {{"lv_Length", 36}, {"data_ver", 2}});
  EXPECT_EQ(Catch(ann, 1, dragon), 1);

  // The inviter's commission follows what was paid.
  bob.Ask("heartbeat");  // After the pushes of the commission.
  const Json commission =
      bob.Ask("info", {{"fields", {"invite_wakeup"}}})["data"]["invite_wakeup"]["summary"];
  EXPECT_EQ(commission["pending"],
            (70 * 50 + 250) * Shipped().Setting("/commission/percent").get<int>() / 100);
}

TEST_F(FairPlayTest, HonestPlayAtTheQuickestPaceIsPaidInFullWithALineKeptAtEachLogin) {
  // A client that casts as soon as it may, spending energy as the game does, with a line whose catches it
  // keeps through a cut and sends at its next login every five minutes.
  const double cast =
      Static("rpoeDownTime") + Static("downTime") + Static("downEndWaitTime") + Static("fullUpTime");
  const int refillSeconds = Static("energy_Time");
  const int refill = Static("energy_Value");
  const int fullBar = Static("energy_Max");
  const int line = Shipped().tables.at("Property").at(0).at("fishingNumber");
  const int angelfish = RowOf("Fish", 10009);
  constexpr std::int64_t kSecondsBetweenCuts = 300;

  std::optional<Link> ann(*server);
  ann->LogIn("ann");
  int energy = fullBar;
  std::int64_t stamp = now;
  bool linkDown = false;
  int cuts = 0;
  int caught = 0;
  int paid = 0;
  for (double time = 0; time < 30 * 60; time += cast) {
    now = kStartTime + static_cast<std::int64_t>(time);
    if (now - stamp > refillSeconds) {
      const std::int64_t refills = (now - stamp) / refillSeconds;
      energy = std::min<int>(fullBar, energy + refill * static_cast<int>(refills));
      stamp += refills * refillSeconds;
    }
    if (energy == fullBar) stamp = now;
    if (energy == 0) continue;
    --energy;
    caught += line;
    if (linkDown) {
      ann.emplace(*server);
      ann->LogIn("ann");
      paid += Catch(*ann, line, angelfish);
      linkDown = false;
    }
    if ((now - kStartTime) / kSecondsBetweenCuts >= cuts) {
      linkDown = true;
      ++cuts;
      continue;
    }
    paid += Catch(*ann, line, angelfish);
  }
  EXPECT_EQ(cuts, 6);
  EXPECT_EQ(paid, caught);
  EXPECT_EQ(ann->Credit(), paid * Shipped().tables.at("Fish").at(angelfish).at("diamonds").get<int>());
}

TEST_F(FairPlayTest, TheServerSetsTheDailyCardLimitAndFriendsCannotInviteEachOther) {
  Link ann(*server);
  const std::string annsCode = ann.LogIn("ann").at("data")["invite_code"];
  const int perDay = Shipped().StaticValue("AppCommon", "gpCardRewardDailyMaxCount");
  const Json card = {{"change", 0.1},
                     {"conf_pos", {"GiftCard", 0, "card"}},
                     {"day_limit_conf_pos", {"Fish", RowOf("Fish", 10045), "gold"}}};
  for (int cards = 0; cards < perDay; ++cards) ASSERT_EQ(ann.Try("update_usd", card), "") << cards;
  EXPECT_EQ(ann.Try("update_usd", card), "DAILY LIMIT REACHED");

  Link bob(*server);
  const std::string code = bob.LogIn("bob").at("data")["invite_code"];
  EXPECT_EQ(ann.Try("invited", {{"code", code}}), "");
  EXPECT_EQ(bob.Try("invited", {{"code", annsCode}}), "YOU INVITED THAT PLAYER");
}

}  // namespace
}  // namespace Server
