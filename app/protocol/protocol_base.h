#pragma once

#include "app/prelude.h"
#include "app/protocol/ws_net_msg.h"
#include "framework/net/json_proto.h"

/// The messages between the game and its server. A message class is named after its "type" and its payload
/// record after the message, with "_data" added; every member is named after its JSON key.
///
/// A record or list that may be null is `Nullable`, so reaching into a missing one throws. A text is
/// `std::optional` where null and empty differ on the wire; any other text reads null as empty.
namespace ProjectApp::Protocol {

/// A payload without members, written as {}.
struct EmptyRecord {
  JSON_RECORD()
};

}  // namespace ProjectApp::Protocol
