#pragma once

#include <iosfwd>

#include "tools/playtest/player.h"

namespace Playtest {

/// Turns one of `CommonUIConfig`'s switches on or off, given "NAME=on" or "NAME=off".
void SetSwitch(const std::string& setting);

/// Carries out a script's commands (docs/playtest.md). A command that fails throws.
class Script {
 public:
  Script(Session& session, std::uint64_t seed);

  void Run(const std::string& line);
  /// Throws if errors were logged that no `expect-errors` or `allow-errors` has answered for.
  void CheckErrors() const;

 private:
  bool Act(const std::string& command, std::istringstream& words);
  bool Check(const std::string& command, std::istringstream& words);
  JsonValue StateAt(const std::string& dottedPath) const;
  /// Since the script began: a process may run several.
  std::size_t ErrorsLogged() const;

  Session& m_session;
  Player m_player;
  std::size_t m_errorsBefore;
  std::size_t m_knownErrors = 0;
  bool m_allowsErrors = false;
  std::map<std::string, double> m_marks;
};

}  // namespace Playtest
