#pragma once

#include <random>

#include "tools/playtest/session.h"

namespace Playtest {

/// Plays the game by pointer alone. Its own chance is apart from the game's.
class Player {
 public:
  Player(Session& session, std::uint64_t seed) : m_session(session), m_random(seed) {}

  /// One whole cast, from waiting for energy until the main screen is ready again.
  void Cast();
  /// Casts until one ends in that popup, and leaves it open.
  void CastUntil(const std::string& screen);
  /// The first part of a cast, until the main screen has gone.
  void BeginCast();
  /// Sweeps the hook from side to side, and plays the mermaid, until the hook is back.
  void Reel();
  /// Collects once in each popup and declines cards, until only the main screen is left.
  void Collect();
  /// Buys the cheapest upgrade while the coins last, then moves to the deepest open place.
  void Shop();
  void Monkey(int touches);
  /// Goes back to the main screen as a player would: taps a way out of each screen on top, plays out a cast
  /// that is going on, and waits for what closes by itself. Throws, naming the screens, when nothing leads
  /// on.
  void Leave();

 private:
  /// A cast as far as the return of the hook.
  void Fish();
  /// Taps the first way out that a touch would reach, of any screen but the main one's own, and gives its
  /// path; empty when there is none.
  std::string TapWayOut();
  float Draw(float limit) { return limit * static_cast<float>(m_random() % 10000) / 10000; }

  Session& m_session;
  std::mt19937_64 m_random;
};

}  // namespace Playtest
