#pragma once

#include <string>
#include <vector>

namespace Fuzz {

/// What came of some requests.
struct Conversation {
  std::vector<std::string> replies;
  std::vector<std::string> failures;  ///< The lines that the server logged.
  bool areBooksSound = false;         ///< No balance is negative, or differs from its ledger.
};

/// Sends the requests, one a line, to a fresh server as a rich player who has just logged in.
Conversation Converse(const std::string& requests);

}  // namespace Fuzz
