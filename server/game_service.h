#pragma once

#include <memory>
#include <random>
#include <vector>

#include "server/local_server.h"
#include "server/session.h"

namespace Server {

class Database;
class Request;
struct GameData;

/// The game's rules without any socket: JSON text in, JSON text out. Each message is one transaction, and
/// nothing is sent until it has committed; a refusal or a failure undoes all that the message began.
class GameService final : public MessageSink {
 public:
  /// Uses the options' clock, seed and log.
  GameService(const GameData& data, Database& database, const Options& options);

  void Join(Peer& peer) override;
  void Receive(Peer& peer, const std::string& message) override;
  void Leave(Peer& peer) override;

 private:
  void Deliver(const Request& request, Peer& sender);
  void EndOtherSessions(const Peer& newest);

  const GameData& m_data;
  Database& m_database;
  std::function<std::int64_t()> m_clock;
  std::function<void(const std::string&)> m_log;
  std::mt19937_64 m_random;
  std::vector<Peer*> m_peers;
};

}  // namespace Server
