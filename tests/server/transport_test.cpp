#include <deque>
#include <thread>

#include "server/game_data.h"
#include "server/game_service.h"
#include "server/transport/listener.h"
#include "tests/server/service_fixture.h"
#include "tests/server/wire_client.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const GameData& Shipped() {
  static const GameData data(SOURCE_ASSETS_DIR, "");
  return data;
}

/// A player's plain link, whose frames are enciphered.
class Link : public WireClient {
 public:
  explicit Link(int port) : WireClient(port, "") { Upgrade(); }

  /// False once the server has closed the link.
  bool Tell(const std::string& text) { return WriteFrame(Shipped().cipher.EncodeFrame(text), false); }

  /// Null once the link is closed.
  Json Next() {
    const auto frame = ReadFrame(false);
    return frame ? Json::parse(Shipped().cipher.DecodeFrame(*frame).value()) : Json();
  }

  Json Ask(const std::string& name, const Json& data) {
    Tell(Message(name, data));
    return Next().at("data");
  }

  Json LogIn(const std::string& device) { return Ask("reg_login", LoginData(device)); }
};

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
    open = idler.Tell(Message("heartbeat")) && idler.Next()["type"] == "S2C_unlogined";
    std::this_thread::sleep_for(20ms);
  }
  const auto lasted = Clock::now() - opened;
  EXPECT_FALSE(open);
  EXPECT_GE(lasted, kTimeout);
  EXPECT_LT(lasted, kTimeout + 2s);
  EXPECT_TRUE(player.Ask("heartbeat", nullptr).contains("time"));
}

TEST_F(TransportTest, AFullServerMakesRoomByClosingTheOldestLinkThatHasNotLoggedIn) {
  Start();
  std::deque<Link> links;
  links.emplace_back(listener->Port()).LogIn("ann");
  while (links.size() < Listener::kMaxLinks) links.emplace_back(listener->Port());

  for (std::size_t newcomer = 1; newcomer <= 3; ++newcomer) {
    Link& entrant = links.emplace_back(listener->Port());
    EXPECT_EQ(entrant.LogIn("player " + std::to_string(newcomer))["login_cnt"], 1);
    EXPECT_TRUE(links[newcomer].Next().is_null()) << newcomer;
  }
  links[4].Tell(Message("heartbeat"));
  EXPECT_EQ(links[4].Next()["type"], "S2C_unlogined");
  EXPECT_TRUE(links[0].Ask("heartbeat", nullptr).contains("time"));
}

}  // namespace
}  // namespace Server
