#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

/// A socket or a request, as the network step sees it.
class NetworkActivity {
 public:
  virtual ~NetworkActivity() = default;

  /// Moves bytes without waiting and without calling the game; true when anything moved.
  virtual bool Poll() = 0;
  /// Tells the game what has happened, time-outs included.
  virtual void Report() = 0;
  /// Starts to wind down; nothing is reported afterwards.
  virtual void Stop() = 0;

  /// Connecting, holding unsent bytes, or waiting for a response.
  virtual bool IsBusy() const = 0;
  /// Nothing is left to send or to report.
  virtual bool IsFinished() const = 0;
};

/// What the WebSocket and HTTP clients share. Bytes may move at any time, but the game hears of them only in
/// a frame's network phase. Time-outs run on the clock's unscaled time. Main thread only.
namespace Network {

struct Settings {
  double connectTimeout = 20;  ///< Seconds that a WebSocket may take to open, or to close.
  double requestTimeout = 60;  ///< Seconds for an HTTP request that names no time-out.
  /// Certificates that new TLS connections trust besides the system's authorities.
  std::string extraAuthorityPem;
  /// Polls a server that runs on this same thread, and says whether it did anything. When set, every poll of
  /// the clients polls it too, so it answers during `Settle` and `Flush`.
  std::function<bool()> localPeer;
};

Settings& Config();

/// One round of moving bytes; true when anything moved.
bool Poll();
bool IsBusy();
/// Polls until nothing moves and nothing is busy; false when something stayed busy but still for
/// `patienceSeconds` of real time. Called between frames with a local peer, it makes a run repeat exactly.
bool Settle(double patienceSeconds);

/// Stops everything, and waits at most a second for what was sent to reach its peer. Runs by itself at
/// shutdown.
void Flush();

/// Keeps the activity going until it has finished.
void Add(std::shared_ptr<NetworkActivity> activity);

}  // namespace Network
}  // namespace Platform
