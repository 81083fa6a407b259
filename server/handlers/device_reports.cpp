// What a phone's push service, ad networks and store would report. Pushes and ad reports are only recorded.
// No store stands behind this server, so no purchase can be verified and nobody holds an item to consume.

#include "server/handlers/handlers.h"

namespace Server {
namespace {

constexpr int kStatusFailed = 1;

}  // namespace

void SchedulePush(Request& request) {
  const Input& input = request.input;
  const Json push = {{"title", input["title"].Text()},
                     {"content", input["content"].Text()},
                     {"start", input["start"].Integer()},
                     {"end", input["end"].Integer()},
                     {"interval", input["interval"].Integer()}};
  request.db.Run("INSERT OR REPLACE INTO pushes VALUES (?, ?, ?)", request.Player(), input["type"].Text(),
                 push.dump());
  request.Reply();
}

void ClearPushes(Request& request) {
  for (const Input& type : request.input["types"].List()) {
    request.db.Run("DELETE FROM pushes WHERE player = ? AND type = ?", request.Player(), type.Text());
  }
}

void ReportReferrer(Request& request) {
  request.session.referrer = request.input["referrer"].Text();
  KeepReferrer(request);
}

void KeepReferrer(Request& request) {
  request.db.Run("UPDATE players SET referrer = ? WHERE id = ? AND referrer = ''", request.session.referrer,
                 request.Player());
}

void ReportAdEvent(Request& request) {
  const Input& input = request.input;
  request.db.Run("INSERT INTO ad_events VALUES (?, ?, ?, ?, ?, ?, ?)", request.Player(), request.now,
                 input["sdk"].Text(), input["type"].Text(), input["id"].Text(), input["name"].Text(),
                 input["event"].Text());
}

void VerifyPurchase(Request&) { throw Refusal("PURCHASES ARE NOT AVAILABLE", {{"status", kStatusFailed}}); }

void ConsumePurchase(Request& request) {
  throw Refusal("NO SUCH ITEM",
                {{"productId", request.input["productId"].Text()}, {"count", 0}, {"status", kStatusFailed}});
}

}  // namespace Server
