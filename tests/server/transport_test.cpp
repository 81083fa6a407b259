#include <deque>
#include <fstream>
#include <thread>

#include "server/transport/listener.h"
#include "tests/server/server_fixture.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The most that the kernels at both ends of a loopback link hold of what the server has sent and the client
/// has not read; beyond that, replies wait in the server.
std::size_t SocketBuffers() {
  std::size_t least = 0;
  std::size_t first = 128 << 10;
  std::size_t most = 4 << 20;
  std::ifstream("/proc/sys/net/ipv4/tcp_wmem") >> least >> least >> most;
  std::ifstream("/proc/sys/net/ipv4/tcp_rmem") >> least >> first;
  return most + first;
}

/// A weak phone's link: the segments and the receive buffer of a real network, so that what it leaves unread
/// soon waits in the server, where on loopback megabytes would wait in the kernels.
const ClientSocket kPhone{.segmentBytes = 1400, .receiveBufferBytes = 16 * 1024};

/// The first diamond fish that a new line reaches.
const Json kDiamondFish = {{"change", 50}, {"conf_pos", {"Fish", 9, "diamonds"}}};

/// A login of a game that has kept the tables, which are then not sent: their reading would let the kernels
/// hold more of what follows.
Json KeptTablesLogin(const std::string& device) {
  Json login = LoginData(device);
  login["conf_hash"] = Shipped().confHash;
  login["game_settings_info"] = {{"hash", Shipped().tablesHash}};
  return login;
}

/// The service over a database in memory, behind a plain listener on a loopback port.
class TransportTest : public testing::Test {
 protected:
  void Start(std::chrono::milliseconds loginTimeout = Listener::kLoginTimeout,
             const Listener::Backlog& backlog = {}) {
    listener.emplace(Listener::Settings{.address = "127.0.0.1",
                                        .cipher = Shipped().cipher,
                                        .documentPath = Shipped().tablesPath,
                                        .document = Shipped().tablesSealed,
                                        .loginTimeout = loginTimeout,
                                        .backlog = backlog},
                     service);
    listener->RunInBackground();
  }

  Link Connect(const ClientSocket& socket = {}) { return Link(listener->Port(), {}, socket); }

  /// How long the link stays open from now on while its client writes and never reads, up to `longest`.
  static Clock::duration Lifetime(Link& link, Clock::duration longest) {
    const auto start = Clock::now();
    // A link that the server has closed refuses the second write after that.
    while (link.Tell("heartbeat") && Clock::now() - start < longest) std::this_thread::sleep_for(20ms);
    return Clock::now() - start;
  }

  Database database{Database::kInMemory};
  GameService service{Shipped(), database, {.seed = 1}};
  std::optional<Listener> listener;
};

TEST_F(TransportTest, ALinkThatDoesNotLogInSoonIsClosedHoweverMuchItTalks) {
  constexpr auto kTimeout = 300ms;
  Start(kTimeout);
  Link player = Connect();
  player.LogIn("ann");

  Link idler = Connect();
  const auto opened = Clock::now();
  bool open = true;
  while (open && Clock::now() - opened < kTimeout + 5s) {
    open = idler.Tell("heartbeat") && idler.Next()["type"] == "S2C_unlogined";
    std::this_thread::sleep_for(20ms);
  }
  const auto lasted = Clock::now() - opened;
  EXPECT_FALSE(open);
  EXPECT_GE(lasted, kTimeout);
  EXPECT_LT(lasted, kTimeout + 2s);
  EXPECT_TRUE(player.Ask("heartbeat", nullptr).at("data").contains("time"));
}

TEST_F(TransportTest, AFullServerMakesRoomByClosingTheOldestLinkThatHasNotLoggedIn) {
  Start();
  std::deque<Link> links;
  links.emplace_back(listener->Port()).LogIn("ann");
  while (links.size() < Listener::kMaxLinks) links.emplace_back(listener->Port());

  for (std::size_t newcomer = 1; newcomer <= 3; ++newcomer) {
    Link& entrant = links.emplace_back(listener->Port());
    EXPECT_EQ(entrant.LogIn("player " + std::to_string(newcomer)).at("data")["login_cnt"], 1);
    EXPECT_TRUE(links[newcomer].Next().is_null()) << newcomer;
  }
  links[4].Tell("heartbeat");
  EXPECT_EQ(links[4].Next()["type"], "S2C_unlogined");
  EXPECT_TRUE(links[0].Ask("heartbeat", nullptr).at("data").contains("time"));
}

TEST_F(TransportTest, AFloodOfLinksFromOneAddressMakesRoomFromItselfAndShutsOutNobodyElse) {
  Start();
  // The newcomer is the oldest link not logged in, but its address holds the fewest such links.
  Link newcomer = Connect({.from = "127.0.0.2"});
  std::deque<Link> flood;
  while (flood.size() < 2 * Listener::kMaxLinks) flood.emplace_back(listener->Port());

  EXPECT_EQ(newcomer.LogIn("ann").at("err"), "");
  // Within the flood, the oldest gave way.
  EXPECT_TRUE(flood.front().Next().is_null());
  EXPECT_EQ(flood.back().LogIn("bob").at("err"), "");
  EXPECT_TRUE(newcomer.Ask("heartbeat", nullptr).at("data").contains("time"));
}

TEST_F(TransportTest, ALinkWhoseLoginWasRefusedStaysButStillMakesRoomOnAFullServer) {
  constexpr auto kTimeout = 300ms;
  Start(kTimeout);
  // A game too old to play is told so, and keeps its link to show why.
  Json tooOld = LoginData("old");
  tooOld["ver_code"] = -1;
  std::deque<Link> links;
  for (int refused = 0; refused < 2; ++refused) {
    EXPECT_TRUE(links.emplace_back(listener->Port()).Ask("reg_login", tooOld).at("data").contains("update"));
  }
  std::this_thread::sleep_for(kTimeout + 500ms);
  EXPECT_TRUE(links[0].Tell("heartbeat"));
  EXPECT_EQ(links[0].Next()["type"], "S2C_unlogined");

  // It counts as not logged in all the same: the oldest such link gives way to a newcomer.
  links.emplace_back(listener->Port()).LogIn("ann");
  while (links.size() < Listener::kMaxLinks) {
    links.emplace_back(listener->Port()).Ask("reg_login", tooOld);
  }
  Link& entrant = links.emplace_back(listener->Port());
  EXPECT_EQ(entrant.LogIn("bob").at("data")["login_cnt"], 1);
  EXPECT_TRUE(links[0].Next().is_null());
  EXPECT_TRUE(links[2].Ask("heartbeat", nullptr).at("data").contains("time"));
}

TEST_F(TransportTest, TheLargestRepliesReachAReaderAndOneThatStopsReadingIsClosedSoon) {
  Start();
  Link first = Connect();
  first.LogIn("ann");
  // Near the largest save that the server keeps, which the login carries.
  const std::string blob(kMaxMessageBytes - 1024, 'x');
  first.Tell("preferences", {{"blob", blob}, {"data_ver", 1}});
  first.Ask("heartbeat", nullptr);

  // The login and the largest replies that the game gets, all asked for before any is read.
  Link ann = Connect();
  const std::pair<std::string, Json> burst[] = {{"reg_login", LoginData("ann")},
                                                {"ranking_v2", {{"name", "max_score"}}},
                                                {"ranking_v2", {{"name", "credit"}}},
                                                {"common_raffle_extra_info", {}},
                                                {"info", {{"fields", {"basic", "personal"}}}}};
  for (const auto& [name, data] : burst) ann.Tell(name, data);
  for (const auto& [name, data] : burst) {
    const Json reply = ann.Next();
    ASSERT_TRUE(reply.is_object()) << name;
    EXPECT_EQ(reply["type"], "S2C_" + name);
    EXPECT_EQ(reply["err"], "");
    if (name == "reg_login") {
      EXPECT_EQ(reply["data"]["preferences"]["blob"], blob);
    }
  }

  // From here on it never reads. The server finds out before its replies fill the kernels' buffers and a
  // megabyte more.
  bool open = true;
  for (std::size_t asked = 0; open && asked < SocketBuffers() + (1 << 20); asked += blob.size()) {
    open = ann.Tell("get_preference");
  }
  // A link that the server has closed refuses the second write after that.
  for (int beat = 0; open && beat < 250; ++beat) {
    std::this_thread::sleep_for(20ms);
    open = ann.Tell("heartbeat");
  }
  EXPECT_FALSE(open);
}

TEST_F(TransportTest, ASlowReaderStaysWhileNewerFriendListsTakeThePlaceOfThoseThatWait) {
  Start();
  Link ann = Connect(kPhone);
  const std::string code = ann.Ask("reg_login", KeptTablesLogin("ann")).at("data").at("invite_code");
  constexpr std::size_t kLongestText = 512;
  // Five friends with the longest names and pictures: each catch sends ann the whole list.
  std::deque<Link> friends;
  for (char name = 'a'; name < 'f'; ++name) {
    Link& pal = friends.emplace_back(listener->Port());
    pal.LogIn(std::string(1, name));
    pal.Ask("invited", {{"code", code}});
    pal.Ask("set_personal",
            {{"nick", std::string(kLongestText, name)}, {"icon", std::string(kLongestText, 'i')}});
  }
  ann.Ask("heartbeat", nullptr);

  // Ann reads nothing while her friends catch: a far larger pile of lists than a phone's link holds. Her own
  // requests go in between, and so does a collect, whose reply counts on the list before it.
  constexpr int kRounds = 15;
  int beats = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (Link& pal : friends) EXPECT_EQ(pal.Try("update_credit", kDiamondFish), "");
    if (round % 5 == 1) beats += ann.Tell("heartbeat");
    if (round == kRounds / 2) ann.Tell("invite_wakeup_collect");
  }
  ann.Tell("get_preference");

  int lists = 0;
  int beatsAnswered = 0;
  Json summary;
  Json collectedFrom;
  Json collectedTo;
  const std::vector<Json> messages = ann.Until("S2C_get_preference");
  for (const Json& message : messages) {
    if (message["type"] == "S2C_heartbeat") ++beatsAnswered;
    if (message["type"] == "S2C_invite_wakeup_collect") collectedFrom = summary;
    if (!message["data"].contains("rank_commision")) continue;
    ++lists;
    summary = message["data"]["invite_wakeup"]["summary"];
    if (!collectedFrom.is_null() && collectedTo.is_null()) collectedTo = summary;
  }
  EXPECT_EQ(beatsAnswered, beats);
  EXPECT_LT(lists, kRounds * 5);
  // What the game held at the collect's reply was what it collected.
  ASSERT_TRUE(collectedFrom.is_object() && collectedTo.is_object());
  EXPECT_GT(collectedFrom["pending"], 0);
  EXPECT_EQ(collectedTo["total"], collectedFrom["total"].get<int>() + collectedFrom["pending"].get<int>());
  // The last list is the newest.
  const Json now = ann.Ask("info", {{"fields", {"invite_wakeup"}}}).at("data");
  EXPECT_EQ(summary, now["invite_wakeup"]["summary"]);
}

TEST_F(TransportTest, ALinkIsClosedOnlyWhenItsBacklogStaysOverTheSoftLimitForTheGrace) {
  constexpr std::chrono::milliseconds kGrace = 1s;
  Start(Listener::kLoginTimeout, {.softLimit = 64 * 1024, .softGrace = kGrace, .hardCap = 64 << 20});
  constexpr int kAsked = 40;
  const Json save = {{"blob", std::string(32 * 1024, 'x')}, {"data_ver", 1}};

  // Far over the soft limit, but read before the grace is out: the link stays.
  Link ann = Connect(kPhone);
  ann.Ask("reg_login", KeptTablesLogin("ann"));
  ann.Save(save);
  for (int asked = 0; asked < kAsked; ++asked) ann.Tell("get_preference");
  std::this_thread::sleep_for(kGrace / 2);
  for (int read = 0; read < kAsked; ++read) ann.Until("S2C_get_preference");
  std::this_thread::sleep_for(kGrace);
  EXPECT_TRUE(ann.Ask("heartbeat", nullptr).at("data").contains("time"));

  // The same, never read: closed once the grace is out.
  Link bob = Connect(kPhone);
  bob.Ask("reg_login", KeptTablesLogin("bob"));
  bob.Save(save);
  for (int asked = 0; asked < kAsked; ++asked) bob.Tell("get_preference");
  const auto lifetime = Lifetime(bob, kGrace + 5s);
  EXPECT_GT(lifetime, kGrace / 2);
  EXPECT_LT(lifetime, kGrace + 2s);
}

}  // namespace
}  // namespace Server
