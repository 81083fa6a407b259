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

/// Sends the requests, one a line, as a rich player who has just logged in, to a server that stands each time
/// exactly as that login left it.
Conversation Converse(const std::string& requests);

}  // namespace Fuzz
