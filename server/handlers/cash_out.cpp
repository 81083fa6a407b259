// A redeem takes the price from the balance and is recorded. Nobody is ever paid: it stays "processing".

#include <algorithm>
#include <cmath>

#include "server/handlers/handlers.h"
#include "server/handlers/wallet.h"

namespace Server {
namespace {

constexpr int kStatusProcessing = 0;

/// `kind` names the info part that lists the record.
void RecordRedeem(Request& request, const char* kind, Json record) {
  // Checks only the first "@": "@b", "bob" and "bob@" are refused. Callers have taken the price by
  // now, and the refusal keeps the transaction from committing, so the balance is left as it was.
  const std::string email = request.input["redeem_email"].Text();
  const std::size_t at = email.find('@');
  if (at == 0 || at == std::string::npos || email.ends_with('@')) throw Refusal("EMAIL NOT RIGHT");

  record["time"] = request.now;
  record["status"] = kStatusProcessing;
  // The record goes in as JSON text, which `RedeemRecords` parses back.
  request.db.Run("INSERT INTO redeems (player, kind, email, mobile, record) VALUES (?, ?, ?, ?, ?)",
                 request.Player(), kind, email, request.input["mobile"].Text(), record.dump());
  request.Reply();
  PushBalances(request, request.Player());
  PushInfo(request, {kind, "personal"});
}

/// The card as its wallet record shows it.
Json FindGiftCard(const Request& request, int id) {
  for (const auto& [country, providers] : request.game.Setting("/gift_list").items()) {
    for (const Json& provider : providers) {
      // `card` is a copy, so the edits below leave the settings shared by all requests as they
      // are.
      for (Json card : provider.at("gifts")) {
        if (card.at("id") != id) continue;
        card.erase("expire");
        // The id is compared as a number above but recorded as a string.
        card.update(
            {{"id", std::to_string(id)}, {"country", country}, {"provider", provider.at("provider")}});
        return card;
      }
    }
  }
  throw Refusal("NO SUCH GIFT CARD");
}

// A trial must match the one configured amount, and the test for more than 0 keeps a setting of 0
// from offering a free redeem. Other amounts must equal a row of `Redeem`; both sides are compared
// in whole cents, so fractions left by the currency division don't matter.
bool IsOffered(const Request& request, std::int64_t cents, bool trial) {
  if (trial)
    return cents > 0 && cents == ToCents(request.game.Setting("/conf/paypal_trial/first_redeem_usd"));
  return std::ranges::any_of(request.game.tables.at("Redeem"),
                             [cents](const Json& row) { return ToCents(row.at("amount")) == cents; });
}

}  // namespace

void GiftList(Request& request) {
  const Json& lists = request.game.Setting("/gift_list");
  // A country without a list gets an empty one, not a refusal.
  request.Reply({{"gift_list", lists.value(request.input["country"].Text(), Json::array())}});
}

void ConvertCredit(Request& request) {
  RequireGifts(request);
  const double rate = request.game.Setting("/gifts_credit_exchange_rate");
  const int credit = request.input["credit"].Integer();
  // The game asks for whole dollars and cuts their price to an integer.
  const double dollars = rate > 0 ? std::round(credit / rate) : 0;
  // The credit must be the exact price of the rounded dollars. At a rate of 333.3, 999 gives 3
  // dollars, whose price 999.9 is cut to 999, and passes; 950 also rounds to 3 and is refused. A
  // negative credit, or a rate of 0 or less, ends below 1 dollar.
  if (dollars < 1 || credit != std::trunc(dollars * rate)) throw Refusal("NO SUCH AMOUNT");

  ChangeCredit(request, request.Player(), -credit, "conversion");
  ChangeCents(request, request.Player(), ToCents(dollars), "conversion");
  request.Reply({{"USD", dollars}});
  PushBalances(request, request.Player());
}

void RedeemGift(Request& request) {
  RequireGifts(request);
  const Json card = FindGiftCard(request, request.input["id"].Integer());
  // The price comes from the settings; the client only names the card.
  ChangeCredit(request, request.Player(), -card.at("credit").get<std::int64_t>(), "gift_card");
  RecordRedeem(request, "gifts", card);
}

void RedeemCash(Request& request) {
  RequireGifts(request);
  const Json& rules = request.game.Setting("/conf/redeem_cash");
  const double rate = rules.at("USD_rate");
  const bool trial = request.input["paypal_trial"].Flag();
  // The amount comes in the local currency.
  const std::int64_t cents = ToCents(request.input["amount"].Number() / rate);
  if (!IsOffered(request, cents, trial)) throw Refusal("NO SUCH AMOUNT");

  if (trial) ClaimTrial(request);
  ChangeCents(request, request.Player(), -cents, "cash_out");
  // `amount` is worked out again from the cents, so the record agrees with what was taken from the
  // balance.
  RecordRedeem(request, "redeem_cashes",
               {{"diamond", 0},
                {"USD", ToDollars(cents)},
                {"amount", ToDollars(cents) * rate},
                {"country", rules.at("country")},
                {"currency", rules.at("currency")}});
  if (trial) PushInfo(request, {"paypal_trial"});
}

// Newest first, and an empty array for a player with no redeems of this kind.
Json RedeemRecords(Request& request, const std::string& kind) {
  Json records = Json::array();
  for (const Json& row :
       request.db.Rows("SELECT record FROM redeems WHERE player = ? AND kind = ? ORDER BY id DESC",
                       request.Player(), kind)) {
    records.push_back(Json::parse(row.front().get_ref<const std::string&>()));
  }
  return records;
}

}  // namespace Server
