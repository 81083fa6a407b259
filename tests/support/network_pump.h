#pragma once

#include <chrono>
#include <thread>

#include "platform/net/network.h"
#include "tests/support/frames.h"
#include "tests/support/loopback_server.h"

namespace Testing {

/// Runs frames with a loopback server answering between them. A frame's time passes only once the network has
/// settled, so a slow machine causes no time-out.
class NetworkPump {
 public:
  explicit NetworkPump(LoopbackServer& server) {
    Platform::Network::Config().localPeer = [&server] { return server.Poll(); };
  }
  ~NetworkPump() {
    Platform::Network::Flush();
    Platform::Network::Config().localPeer = nullptr;
  }
  NetworkPump(const NetworkPump&) = delete;
  NetworkPump& operator=(const NetworkPump&) = delete;

  void Run(int frames) const {
    for (int i = 0; i < frames; ++i) {
      Platform::Network::Settle(kPatienceSeconds);
      RunFrames();
    }
  }

  /// False when the condition still does not hold after many frames.
  template <class Condition>
  [[nodiscard]] bool RunUntil(Condition condition) const {
    for (int frame = 0; frame < kMaxFrames && !condition(); ++frame) {
      if (frame > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Run(1);
    }
    return condition();
  }

 private:
  static constexpr double kPatienceSeconds = 2;
  static constexpr int kMaxFrames = 3000;
};

}  // namespace Testing
