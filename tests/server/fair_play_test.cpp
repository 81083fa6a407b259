// What one player may make the server do to others or pay them, tried over real sockets.

#include <atomic>

#include "server/local_server.h"
#include "tests/server/service_fixture.h"
#include "tests/server/wire_client.h"

namespace Server {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// A game on a secure link, which sends requests without waiting for their replies.
class Game : public WireClient {
 public:
  explicit Game(const LocalServer& server) : WireClient(server.Port(), server.CertificatePath()) {
    Upgrade();
  }

  void Tell(const std::string& name, const Json& data = Json::object()) {
    WriteFrame(Message(name, data), true);
  }

  /// Every message up to the first of this type, which comes last.
  std::vector<Json> Until(const std::string& type) {
    std::vector<Json> messages;
    while (messages.empty() || messages.back().at("type") != type) {
      const auto frame = ReadFrame(true);
      if (!frame) throw std::runtime_error("The link closed before " + type);
      messages.push_back(Json::parse(*frame));
    }
    return messages;
  }

  /// The reply to a request.
  Json Ask(const std::string& name, const Json& data = Json::object()) {
    Tell(name, data);
    return Until("S2C_" + name).back();
  }

  std::string Try(const std::string& name, const Json& data = Json::object()) {
    return Ask(name, data)["err"];
  }

  Json LogIn(const std::string& device) { return Ask("reg_login", LoginData(device)).at("data"); }
};

/// The texts of the announcements that came before the reply to a heartbeat.
std::vector<std::string> HeardBefore(Game& listener) {
  std::vector<std::string> heard;
  for (const Json& message : listener.Until("S2C_heartbeat")) {
    if (message["type"] == "S2C_broadcast") heard.push_back(message["data"]["msg"]["def"]);
  }
  return heard;
}

class FairPlayTest : public testing::Test {
 protected:
  FairPlayTest() {
    std::string folder = fs::temp_directory_path() / "brineluck-fair-play-XXXXXX";
    options.dataDir = mkdtemp(folder.data());
    options.assetsDir = SOURCE_ASSETS_DIR;
    options.clock = [this] { return now.load(); };
    options.seed = 1;
    server.emplace(options).RunInBackground();
  }

  ~FairPlayTest() override {
    server.reset();
    fs::remove_all(options.dataDir);
  }

  std::atomic<std::int64_t> now = kStartTime;
  Options options;
  std::optional<LocalServer> server;
};

TEST_F(FairPlayTest, OnlyACheckInIsAnnouncedOnceInItsMakersName) {
  Game ann(*server);
  Game bob(*server);
  const std::string annsName = ann.LogIn("ann")["invite_code"];
  const std::string name = bob.LogIn("bob")["invite_code"];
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

  // The next day, under a nickname, which has to be of a length that the marquee can show.
  now += kDay;
  bob.Ask("set_personal", {{"nick", "Bøb"}});
  bob.Ask("daily_check_in");
  EXPECT_NE(announce(announcement), "");
  EXPECT_EQ(announce("Check In/Bøb"), "");
  now += kDay;
  bob.Ask("set_personal", {{"nick", std::string(65, 'b')}});
  bob.Ask("daily_check_in");
  EXPECT_NE(announce("Check In/" + std::string(65, 'b')), "");

  ann.Tell("heartbeat");
  EXPECT_THAT(HeardBefore(ann), ElementsAre(announcement, "Check In/Bøb"));
}

}  // namespace
}  // namespace Server
