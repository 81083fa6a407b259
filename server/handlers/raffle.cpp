// One draw runs at a time. When its pool is full, sales stop and a countdown begins; the first raffle request
// after that holds the draw. Three tickets are drawn, a player wins one prize at most, and everybody else in
// the draw gets the consolation prize.

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "server/handlers/handlers.h"
#include "server/handlers/wallet.h"

namespace Server {
namespace {

constexpr int kPrizeCount = 3;
constexpr int kConsolationRank = kPrizeCount + 1;
constexpr int kDiamondPrize = 2;
constexpr int kOffersShown = 3;
constexpr int kHistoryLength = 50;

struct Entry {
  PlayerId player;
  std::int64_t tickets;
};

struct Draw {
  std::int64_t number = 0;
  /// 0 while tickets are on sale.
  std::int64_t revealTime = 0;
  std::vector<Entry> entries;
};

using Chances = std::array<double, kPrizeCount>;

std::int64_t TicketCount(const std::vector<Entry>& entries) {
  return std::accumulate(entries.begin(), entries.end(), std::int64_t{0},
                         [](std::int64_t sum, const Entry& entry) { return sum + entry.tickets; });
}

Draw LoadDraw(Request& request) {
  const Json row = request.db.Row("SELECT number, reveal_time FROM draws ORDER BY number DESC LIMIT 1");
  Draw draw{row.at("number"), row.at("reveal_time"), {}};
  // Without the tickets that do not read, or that no player holds.
  for (const Json& entry :
       request.db.Rows("SELECT player, tickets FROM raffle_entries JOIN players ON id = player"
                       "  WHERE draw = ? AND typeof(tickets) = 'integer' AND tickets > 0"
                       "  ORDER BY player",
                       draw.number)) {
    draw.entries.push_back({entry.at("player"), entry.at("tickets")});
  }
  return draw;
}

PlayerId TakeWinner(Request& request, std::vector<Entry>& entries) {
  std::int64_t ticket = request.RandomBelow(TicketCount(entries));
  auto winner = entries.begin();
  while (ticket >= winner->tickets) ticket -= (winner++)->tickets;
  const PlayerId player = winner->player;
  entries.erase(winner);
  return player;
}

void HoldDraw(Request& request, Draw draw) {
  for (int place = 1; !draw.entries.empty(); ++place) {
    const int rank = std::min(place, kConsolationRank);
    const Json& prize = request.game.Setting("/conf/reward").at(rank - 1);
    request.db.Run(
        "UPDATE raffle_entries SET rank = ?, prize_type = ?, prize_value = ? WHERE draw = ? AND player = ?",
        rank, prize.at("type"), prize.at("value"), draw.number, TakeWinner(request, draw.entries));
  }
  request.db.Run("INSERT INTO draws (number) VALUES (?)", draw.number + 1);
}

/// Holds a draw that is due first.
Draw CurrentDraw(Request& request) {
  Draw draw = LoadDraw(request);
  if (draw.revealTime == 0 || request.now < draw.revealTime) return draw;
  HoldDraw(request, draw);
  return LoadDraw(request);
}

Draw DrawOnSale(Request& request) {
  RequireGifts(request);
  Draw draw = CurrentDraw(request);
  if (draw.revealTime != 0) throw Refusal("THE DRAW IS CLOSED");
  return draw;
}

void AddTickets(Request& request, const Draw& draw, std::int64_t count) {
  request.db.Run(
      "INSERT INTO raffle_entries (draw, player, tickets) VALUES (?1, ?2, ?3) "
      "ON CONFLICT DO UPDATE SET tickets = tickets + ?3",
      draw.number, request.Player(), count);
  if (TicketCount(draw.entries) + count < request.game.Setting("/raffle/pool_tickets")) return;
  const std::int64_t countdown = request.game.Setting("/raffle/reveal_seconds");
  request.db.Run("UPDATE draws SET reveal_time = ? WHERE number = ?", request.now + countdown, draw.number);
}

/// The exact chance of each prize for a player: others must take the prizes before it.
Chances ChancesOf(PlayerId player, const std::vector<Entry>& entries) {
  const auto own = std::ranges::find(entries, player, &Entry::player);
  if (own == entries.end()) return {};
  const double mine = own->tickets;
  const double all = TicketCount(entries);
  Chances chances = {mine / all, 0, 0};
  for (const Entry& first : entries) {
    if (first.player == player) continue;
    const double afterFirst = all - first.tickets;
    const double firstWins = first.tickets / all;
    chances[1] += firstWins * mine / afterFirst;
    for (const Entry& second : entries) {
      if (second.player == player || second.player == first.player) continue;
      chances[2] += firstWins * (second.tickets / afterFirst) * mine / (afterFirst - second.tickets);
    }
  }
  return chances;
}

/// The screen doubles these numbers and puts them under its slots, which show the second, first and third
/// prize. They are sent so that what the player reads there is true.
Json ProbabilityRecord(const Chances& chances) {
  return {{"reward1", chances[1] / 2}, {"reward2", chances[0] / 2}, {"reward3", chances[2] / 2}};
}

Claims FreeTickets(Request& request) { return {request, "raffle_free"}; }
Claims VideoTickets(Request& request) { return {request, "raffle_video"}; }

/// Discounts start afresh with each draw.
Claims Purchases(Request& request, const Draw& draw, int offer) {
  return {request, "raffle_offer/" + std::to_string(draw.number) + "/" + std::to_string(offer)};
}

/// In the precision that the shop slot uses, so that the price paid is the price shown.
std::int64_t DiscountedPrice(const Request& request, int price, std::int64_t earlierPurchases) {
  const float discount =
      std::min(request.game.Setting("/conf/sale_rate").get<float>() * static_cast<float>(earlierPurchases),
               request.game.Setting("/conf/sale_max").get<float>());
  return static_cast<std::int64_t>(std::ceil((1.0 - discount) * price));
}

bool HasFreeTicket(Request& request) {
  return request.game.Setting("/conf/daily_free") > 0 && FreeTickets(request).Today() == 0;
}

std::int64_t VideoTicketsLeft(Request& request) {
  const std::int64_t perDay = request.game.Setting("/conf/ad_cnt");
  return std::max<std::int64_t>(0, perDay - VideoTickets(request).Today());
}

/// The oldest prize that waits for the player, else the last one claimed, else null.
Json LastResult(Request& request) {
  return request.db.Row(
      "SELECT draw, rank, prize_type, prize_value, claimed FROM raffle_entries WHERE player = ? AND rank > 0 "
      "ORDER BY claimed, iif(claimed, -draw, draw) LIMIT 1",
      request.Player());
}

Json ResultRecord(const Json& result) {
  if (result.is_null())
    return {{"rank", 0}, {"last_reward", 0}, {"reward_type", 0}, {"credit", 0}, {"USDs", 0}};
  const bool diamonds = result.at("prize_type") == kDiamondPrize;
  const std::int64_t value = result.at("prize_value");
  return {{"rank", result.at("rank")},
          {"last_reward", result.at("claimed") == 0 ? 1 : 0},
          {"reward_type", result.at("prize_type")},
          {"credit", diamonds ? value : 0},
          {"USDs", diamonds ? 0 : value}};
}

Json HistoryRecord(Request& request) {
  // A player's country is not known, which the game shows as its plain flag.
  return {{"history",
           request.db.Rows("SELECT * FROM (SELECT draw AS \"NO\", shown_name AS name, icon, '' AS country,"
                           "    reveal_time AS revealed_time, tickets AS ticket, prize_value AS price"
                           "  FROM raffle_entries JOIN draws ON number = draw JOIN players ON id = player"
                           "  WHERE rank = 1 ORDER BY draw DESC LIMIT ?) ORDER BY 1",
                           kHistoryLength)}};
}

}  // namespace

void RaffleState(Request& request) {
  const Draw draw = CurrentDraw(request);
  const double pool = request.game.Setting("/raffle/pool_tickets");
  const auto own = std::ranges::find(draw.entries, request.Player(), &Entry::player);

  Json state = ResultRecord(LastResult(request));
  state["ticket"] = own == draw.entries.end() ? 0 : own->tickets;
  state["progress"] = std::min(1.0, TicketCount(draw.entries) / pool);
  state["is_free"] = draw.revealTime == 0 && HasFreeTicket(request) ? 1 : 0;
  state["reveal_time"] = draw.revealTime;
  state["now"] = request.now;
  state["probability"] = ProbabilityRecord(ChancesOf(request.Player(), draw.entries));
  state["last_ad_buy_time"] = VideoTickets(request).LastTime();
  state["ad_lefts"] = VideoTicketsLeft(request);
  for (int offer = 0; offer < kOffersShown; ++offer) {
    state["cur_buy_cnt" + std::to_string(offer)] = Purchases(request, draw, offer).Ever();
  }
  request.Reply(state);
  // An open screen never asks for the history again, and should name the winner of the draw it watched.
  if (state["last_reward"] == 1) {
    request.Push(request.Player(), "S2C_common_raffle_history", HistoryRecord(request));
  }
}

void RaffleHistory(Request& request) {
  CurrentDraw(request);
  request.Reply(HistoryRecord(request));
}

void BuyTickets(Request& request) {
  const Json& shop = request.game.Setting("/conf/shop");
  const int index = request.input["price_type"].Integer();
  if (index < 0 || index >= std::ssize(shop)) throw Refusal("NO SUCH OFFER");

  const Draw draw = DrawOnSale(request);
  Claims purchases = Purchases(request, draw, index);
  const std::int64_t price = DiscountedPrice(request, shop[index].at("price"), purchases.Ever());
  ChangeCredit(request, request.Player(), -price, "raffle_tickets");
  purchases.Add();
  AddTickets(request, draw, shop[index].at("tickets"));
  request.Reply();
  PushBalances(request, request.Player());
}

void TakeFreeTicket(Request& request) {
  const Draw draw = DrawOnSale(request);
  if (request.input["ad"].Flag()) {
    const std::int64_t wait = request.game.Setting("/conf/ad_wait_time").get<int>() * kSecondsPerMinute;
    if (VideoTicketsLeft(request) == 0) throw Refusal("DAILY LIMIT REACHED");
    if (request.now < VideoTickets(request).LastTime() + wait) throw Refusal("TOO SOON");
    VideoTickets(request).Add();
    AddTickets(request, draw, 1);
  } else {
    if (!HasFreeTicket(request)) throw Refusal("ALREADY CLAIMED");
    FreeTickets(request).Add();
    AddTickets(request, draw, request.game.Setting("/conf/daily_free"));
  }
  request.Reply();
}

void ClaimPrize(Request& request) {
  const Json result = LastResult(request);
  if (result.is_null() || result.at("claimed") != 0) throw Refusal("NO PRIZE TO CLAIM");

  request.db.Run("UPDATE raffle_entries SET claimed = 1 WHERE draw = ? AND player = ?", result.at("draw"),
                 request.Player());
  if (result.at("prize_type") == kDiamondPrize) {
    ChangeCredit(request, request.Player(), result.at("prize_value"), "raffle_prize");
  } else {
    ChangeCents(request, request.Player(), ToCents(result.at("prize_value")), "raffle_prize");
  }
  // The reply first: the game counts up from the balance that it holds.
  request.Reply();
  PushBalances(request, request.Player());
}

}  // namespace Server
