#pragma once

#include <gmock/gmock.h>

#include "app/shell/buses.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/net/ws_net_mgr.h"
#include "platform/ui/inspect.h"
#include "tests/support/log_capture.h"
#include "tests/support/loopback_server.h"
#include "tools/playtest/session.h"

namespace Keltrin {
inline void PrintTo(const JsonValue& value, std::ostream* out) { *out << value.Dump(); }
}  // namespace Keltrin

namespace ProjectApp {

/// The whole game on its real server. A test first prepares what it needs, then calls `Launch` or `Start`.
class ShellTest : public testing::Test {
 protected:
  static constexpr double kPatience = 20;

  virtual void Launch() { game.emplace(options); }
  /// Launches and runs up to the main screen.
  void Start();
  /// Fails the test, and ends it, when the screen does not come.
  void Await(const std::string& screen, double seconds = kPatience);
  void Restart();

  std::string Text(const std::string& path) { return Gui::ShownText(game->Find(path)); }
  static WSNetState LinkState() { return WSNetMgr::Instance().state; }
  /// How many log lines hold the text.
  int Logged(std::string_view text) const;

  Testing::LogCapture log;
  Playtest::SessionOptions options;
  std::optional<Playtest::Session> game;
};

/// The whole game on a server that the test speaks for, over real sockets. Left alone it answers each login
/// with `loginData` and each heartbeat, and only notes the rest.
class ScriptedShellTest : public ShellTest {
 protected:
  using Security = Testing::LoopbackServer::Security;

  explicit ScriptedShellTest(Security security = Security::Tls);
  ~ScriptedShellTest() override { game.reset(); }

  void Launch() override;
  void Push(const std::string& type, const JsonValue& data, const std::string& err = {});
  /// The data of each message of that type that has arrived.
  std::vector<JsonValue> Received(std::string_view type) const;
  /// The type of each message that has arrived but the heartbeats, in order.
  std::vector<std::string> Arrivals() const;
  /// Cuts the link, and runs until the game has logged in again.
  void Relogin();

  /// The packaged tables as one document, but for the energy cap, which shows whose document the game reads.
  static std::string GameSettings(int energyMax);

  Testing::LoopbackServer server;
  JsonValue loginData;
  std::string loginError;
  bool answersLogins = true;
  bool answersHeartbeats = true;

 private:
  bool Serve();

  bool m_isPlain;
  std::vector<JsonValue> m_received;
};

}  // namespace ProjectApp
