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

/// The service over a database in memory, behind a plain listener on a loopback port.
class TransportTest : public testing::Test {
 protected:
  void Start(std::chrono::milliseconds loginTimeout = Listener::kLoginTimeout) {
    listener.emplace(Listener::Settings{.address = "127.0.0.1",
                                        .cipher = Shipped().cipher,
                                        .documentPath = Shipped().tablesPath,
                                        .document = Shipped().tablesSealed,
                                        .loginTimeout = loginTimeout},
                     service);
    listener->RunInBackground();
  }

  Link Connect() { return Link(listener->Port()); }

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

}  // namespace
}  // namespace Server
