#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/prelude.h"
#include "framework/util/json_value.h"
#include "platform/device/host.h"
#include "platform/ui/element.h"
#include "server/local_server.h"
#include "tools/playtest/first_frames.h"

namespace Playtest {

using namespace ProjectApp;

struct SessionOptions {
  std::string dataDir;  ///< Empty for a fresh temporary folder.
  std::uint64_t seed = 1;
  int width = 720;
  int height = 1280;
  std::string serverUrl;  ///< Empty for the embedded server, and with it the virtual clock.
  std::string caFile;
  bool isPlain = false;        ///< The embedded server speaks "ws:".
  std::string serverSettings;  ///< A JSON merge patch for the embedded server.
  bool hasWindow = false;
};

/// The whole game with its server, and a player's hand and eyes. A process holds one, which quits the game as
/// it goes. Whatever cannot be done throws.
class Session {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit Session(SessionOptions options);
  ~Session();

  void Step(double seconds = kFrame);
  void Wait(double seconds);
  template <class Condition>
  bool WaitUntil(Condition holds, double seconds) {
    for (double waited = 0; !holds() && waited < seconds; waited += kFrame) Step();
    return holds();
  }

  /// Open and visible, oldest first.
  std::vector<std::string> Screens() const;
  bool IsOpen(const std::string& screen) const;
  /// A screen's name, then the names of elements; null when nothing is there.
  Handle<Gui::Element> Find(const std::string& path) const;
  /// Whether a touch at its centre would reach it.
  bool IsReachable(const std::string& path) const;
  bool IsReachable(const Handle<Gui::Element>& element) const;
  JsonValue State() const;

  void Tap(const std::string& path);
  void Tap(const Handle<Gui::Element>& element);
  // Points are design pixels.
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to, double seconds);

  // The embedded server, which keeps its port.
  void StartServer();
  void StopServer() { m_server.reset(); }
  void DropConnections() { m_server.value().DropConnections(); }
  bool isServerSilent = false;

  Host& GetHost() { return *m_host; }
  /// Every sample text that a screen's first frame has shown so far.
  const std::vector<std::string>& SamplesShown() const { return m_firstFrames.findings; }

 private:
  SessionOptions m_options;
  std::optional<Host> m_host;
  std::optional<Server::LocalServer> m_server;
  std::uint16_t m_port = 0;
  FirstFrames m_firstFrames;
};

}  // namespace Playtest
