#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/local_server.h"
#include "tests/server/service_fixture.h"
#include "tests/server/wire_client.h"

namespace Server {

/// The settings and tables that the game ships with, read once.
const GameData& Shipped();

/// A player's link: secure text frames, or binary frames through the shipped cipher on a plain server. It
/// may send requests without waiting for their replies.
class Link : public WireClient {
 public:
  /// Secure unless `certificate` is empty.
  explicit Link(int port, const std::filesystem::path& certificate = {}, const ClientSocket& socket = {});
  explicit Link(const LocalServer& server);

  /// False once the server has closed the link.
  bool Send(const std::string& text);
  bool Tell(const std::string& name, const Json& data = Json::object());

  /// Null once the link is closed.
  Json Next();
  /// Every message up to the first of this type, which comes last. Throws when the link closes first.
  std::vector<Json> Until(const std::string& type);

  /// The whole reply of that name, after what comes before it. Throws when the link closes first.
  Json Ask(const std::string& name, const Json& data = Json::object());
  /// The "err" of the reply: empty on success.
  std::string Try(const std::string& name, const Json& data = Json::object());
  /// The whole reply to a login, which may be a refusal.
  Json LogIn(const std::string& device);
  std::int64_t Credit();
  /// A save has no reply, so a heartbeat behind it tells when it has been handled; false if the link closed.
  bool Save(const Json& changes);

 private:
  bool m_secure;
};

/// A local server on a scratch data folder of its own, which is removed after the test.
class ServerTest : public testing::Test {
 protected:
  /// With `testClock` the server's time is `now`, which the test moves; else it is the system's.
  explicit ServerTest(bool testClock = false);
  ~ServerTest() override;

  /// Serves from the folder on a thread of its own, in place of the server that ran before.
  LocalServer& Start();

  std::atomic<std::int64_t> now = kStartTime;
  Options options;
  std::optional<LocalServer> server;
};

}  // namespace Server
