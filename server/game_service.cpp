#include "server/game_service.h"

#include <algorithm>
#include <ctime>

#include "server/handlers/handlers.h"
#include "server/store/database.h"
#include "server/store/repair.h"

namespace Server {
namespace {

/// Copying and writing JSON recurse, so the depth of what comes in is bounded.
constexpr int kMaxJsonDepth = 16;
constexpr std::string_view kRequestPrefix = "C2S_";

enum Trait {
  /// May come before the login.
  kOpen = 1,
  /// The protocol has no reply of this name, so errors go out as "S2C_except".
  kUnanswered = 2,
  /// Writes only counts and times: while nothing can be written it is answered all the same, without them.
  kServedUnsaved = 4,
  /// Answered in any way, it lets the link stay without logging in.
  kLogin = 8,
  /// May carry the game's number for it, "request_id", which every reply to it carries back.
  kNumbered = 16,
};

struct Route {
  std::string_view type;
  void (*handler)(Request&);
  int traits = 0;
};

constexpr Route kRoutes[] = {
    {"C2S_reg_login", Login, kOpen | kServedUnsaved | kLogin},
    {"C2S_heartbeat", Heartbeat, kServedUnsaved},
    {"C2S_preferences", SavePreferences, kUnanswered},
    {"C2S_get_preference", GetPreferences},
    {"C2S_set_personal", SetPersonal},
    {"C2S_info", Info},
    {"C2S_update_credit", UpdateCredit, kNumbered},
    {"C2S_update_usd", UpdateUsd, kNumbered},
    {"C2S_daily_check_in", CheckIn},
    {"C2S_invited", EnterInviteCode},
    {"C2S_invite_wakeup", WakeFriends},
    {"C2S_invite_wakeup_collect", CollectCommission},
    {"C2S_friends_info", FriendsInfo},
    {"C2S_gift_list", GiftList},
    {"C2S_credit2USD", ConvertCredit},
    {"C2S_redeem", RedeemGift},
    {"C2S_redeem_cash", RedeemCash},
    {"C2S_paypaltrial_reduce_time", ReduceTrialTime},
    {"C2S_common_raffle_extra_info", RaffleState},
    {"C2S_common_raffle_history", RaffleHistory},
    {"C2S_common_raffle_pool_buy_ticket", BuyTickets},
    {"C2S_common_raffle_pool_free_ticket", TakeFreeTicket},
    {"C2S_get_common_raffle_reward", ClaimPrize},
    {"C2S_broadcast", Broadcast},
    {"C2S_ranking_v2", Ranking},
    {"C2S_push", SchedulePush},
    {"C2S_clear_push", ClearPushes, kUnanswered},
    {"C2S_adwords", ReportReferrer, kOpen | kUnanswered},
    {"C2S_ad_event", ReportAdEvent, kUnanswered},
    {"C2S_verify_token", VerifyPurchase},
    {"C2S_consume_IAP_item", ConsumePurchase},
};

const Route* FindRoute(const Json& message) {
  const auto type = message.find("type");
  if (type == message.end() || !type->is_string()) return nullptr;
  const auto route = std::ranges::find(kRoutes, type->get_ref<const std::string&>(), &Route::type);
  return route == std::end(kRoutes) ? nullptr : route;
}

std::string ReplyType(const Route& route) {
  if (route.traits & kUnanswered) return "S2C_except";
  return "S2C_" + std::string(route.type.substr(kRequestPrefix.size()));
}

/// Null for anything that is too long, too deep or not JSON.
Json ParseMessage(const std::string& text) {
  if (text.size() > kMaxMessageBytes) return nullptr;
  bool tooDeep = false;
  Json message = Json::parse(
      text,
      [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kMaxJsonDepth;
        return !tooDeep;
      },
      /*allow_exceptions=*/false);
  if (tooDeep || message.is_discarded()) return nullptr;
  return message;
}

/// The number that the game gave a request: 0 when it gave none, -1 when it is no whole number from 1 on.
std::int64_t RequestIdOf(const Json& data) {
  constexpr double kLargestExact = 9e15;
  if (!data.is_object()) return 0;
  const auto id = data.find("request_id");
  if (id == data.end() || id->is_null()) return 0;
  if (!id->is_number_integer() || !(id->get<double>() >= 1 && id->get<double>() <= kLargestExact)) return -1;
  return id->get<std::int64_t>();
}

Json WithRequestId(Json data, std::int64_t requestId) {
  if (requestId) data["request_id"] = requestId;
  return data;
}

std::string Envelope(const std::string& type, const Json& data, const std::string& error = "") {
  const Json message = {{"type", type}, {"data", data}, {"err", error}};
  return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

GameService::GameService(const GameData& data, Database& database, const Options& options)
    : m_data(data),
      m_database(database),
      m_clock(options.clock),
      m_log(options.log),
      m_random(options.seed ? *options.seed : std::random_device()()) {
  if (!m_clock) m_clock = [] { return std::time(nullptr); };
  if (!m_log) m_log = [](const std::string&) {};
  RepairRecords(m_database, m_data, m_clock(), m_log);
}

void GameService::Join(Peer& peer) { m_peers.push_back(&peer); }

void GameService::Leave(Peer& peer) { std::erase(m_peers, &peer); }

void GameService::Receive(Peer& peer, const std::string& text) {
  const Json message = ParseMessage(text);
  const Route* route = FindRoute(message);
  if (!route) return peer.Send(Envelope("S2C_except", nullptr, kBadRequest));
  if (!peer.session.player && !(route->traits & kOpen)) {
    return peer.Send(Envelope("S2C_unlogined", nullptr, "NOT LOGGED IN"));
  }

  // Whatever happens below sends the reply.
  if (route->traits & kLogin) peer.session.loginAnswered = true;
  const std::string replyType = ReplyType(*route);
  const Json data = message.value("data", Json());
  const std::int64_t requestId = (route->traits & kNumbered) ? RequestIdOf(data) : 0;
  if (requestId < 0) return peer.Send(Envelope(replyType, nullptr, kBadRequest));
  const auto answer = [&](const Json& replyData, const std::string& error) {
    peer.Send(Envelope(replyType, WithRequestId(replyData, requestId), error));
  };
  const std::int64_t now = m_clock();
  const int pagesBefore = m_database.PagesWritten();
  for (const bool writable : {true, false}) {
    Request request(m_data, m_database, m_random, now, peer.session, data, replyType);
    request.writable = writable;
    request.requestId = requestId;
    try {
      Transaction transaction(m_database);
      route->handler(request);
      if (writable) transaction.Commit();
    } catch (const Refusal& refusal) {
      return answer(refusal.data, refusal.what());
    } catch (const DatabaseError& error) {
      m_log("[Server]Cannot keep " + std::string(route->type) + ": " + error.what());
      // A full disk, say, from which what is stored can still be read.
      if (error.IsUnwritable()) {
        if (writable && (route->traits & kServedUnsaved)) continue;
        if (route->traits & kUnanswered) peer.session.hasLostSave = true;
        return answer(nullptr, kCannotSave);
      }
      // The game takes a save for kept, for it has no reply; ending the link makes it log in again, which
      // tells it what the server lacks, and keep the rest until the server can take it.
      if (route->traits & kUnanswered) return peer.Close();
      return answer(nullptr, "SERVER ERROR");
    } catch (const std::exception& error) {
      m_log("[Server]" + std::string(route->type) + " failed: " + error.what());
      return answer(nullptr, "SERVER ERROR");
    }

    for (const std::string& note : request.Notes()) m_log(note);
    const bool loggedIn = request.session.player != peer.session.player;
    peer.session = request.session;
    if (loggedIn) EndOtherSessions(peer);
    Deliver(request, peer);
    if (peer.session.hasLostSave && writable && m_database.PagesWritten() != pagesBefore) peer.Close();
    return;
  }
}

void GameService::Deliver(const Request& request, Peer& sender) {
  for (const Request::Outgoing& outgoing : request.Outbox()) {
    const std::string text = Envelope(outgoing.type, outgoing.data);
    // What answers a request, as its echoed id shows, is never given up for a newer state.
    const bool isState = !outgoing.state.empty() && !outgoing.data.contains("request_id");
    const auto send = [&](Peer& peer) { isState ? peer.SendState(text, outgoing.state) : peer.Send(text); };
    if (outgoing.recipient == sender.session.player) {
      send(sender);
      continue;
    }
    for (Peer* peer : m_peers) {
      const PlayerId player = peer->session.player;
      if (player && (outgoing.recipient == player || outgoing.recipient == Request::kEveryone)) send(*peer);
    }
  }
}

/// A player has one session, or two copies of the save record would overwrite each other.
void GameService::EndOtherSessions(const Peer& newest) {
  for (Peer* peer : m_peers) {
    if (peer == &newest || peer->session.player != newest.session.player) continue;
    peer->session.player = 0;
    peer->Send(Envelope("S2C_unlogined", nullptr, "LOGGED IN ELSEWHERE"));
    peer->Close();
  }
}

}  // namespace Server
