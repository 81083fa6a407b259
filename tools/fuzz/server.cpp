// The server's handler: any requests, one a line.

#include "tools/fuzz/conversation.h"
#include "tools/fuzz/target.h"

void Fuzz::Try(const std::string& input) {
  const Conversation conversation = Converse(input);
  // A bad request is refused. Only a fault of the server's own is logged.
  for (const std::string& failure : conversation.failures) Require(false, failure.c_str());
  Require(conversation.areBooksSound, "every balance is its ledger's sum, and not negative");
}
