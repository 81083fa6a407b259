#include "app/shell/preferences/balance_requests.h"

#include <algorithm>

#include "framework/core/date_time_mgr.h"
#include "framework/util/log_util.h"
#include "framework/util/prefs_util.h"

namespace ProjectApp {

using namespace Protocol;

namespace {

/// A list of the requests as they go on the wire, oldest first, each with "sent" when a link took it and
/// "first_sent", the server time of that; absent when none is kept.
constexpr char kStoreKey[] = "PreferencesMgr_waitingBalanceRequests";
/// The largest number that the server takes for a request. Among the many thousands that a player's requests
/// draw from so many, two alike are as good as never met.
constexpr std::int64_t kLargestId = 9'000'000'000'000'000;
/// The server's answer to a request that it cannot write just now, as on a full disk.
constexpr std::string_view kCannotSaveNow = "CANNOT SAVE NOW";
/// Its answer to catches that come faster than play could land them.
constexpr std::string_view kTooManyCatches = "TOO MANY CATCHES";

JsonValue ToJson(const BalanceRequests::Request& request) {
  return std::visit(
      [](const auto& message) {
        return JsonValue::Object({{"type", message.type}, {"data", ToJsonValue(*message.data)}});
      },
      request);
}

/// What the request asks for, whatever its number.
JsonValue Content(BalanceRequests::Request request) {
  std::visit([](auto& message) { message.data->request_id.reset(); }, request);
  return ToJson(request);
}

template <class Message>
BalanceRequests::Request Read(const JsonValue& data) {
  Message message;
  FromJsonValue(data, message.data.emplace());
  return message;
}

BalanceRequests::Request FromJson(const JsonValue& json) {
  const std::string& type = json["type"].AsText();
  if (type == C2S_update_credit::kType) return Read<C2S_update_credit>(json["data"]);
  if (type == C2S_update_usd::kType) return Read<C2S_update_usd>(json["data"]);
  throw JsonError("no balance request: " + type);
}

std::optional<std::int64_t>& IdOf(BalanceRequests::Request& request) {
  return std::visit([](auto& message) -> std::optional<std::int64_t>& { return message.data->request_id; },
                    request);
}

std::int64_t Now() { return DateTimeMgr::Instance().GetServerCurrTimestamp(); }

}  // namespace

void BalanceRequests::Load() {
  m_requests.clear();
  const std::optional<std::string> stored = PrefsUtil::ReadObjectJson(kStoreKey);
  if (!stored) return;
  try {
    const JsonValue list = JsonValue::Parse(*stored);
    for (const JsonValue& item : list.Items()) {
      Entry entry{FromJson(item)};
      const bool wasSent = item.Has("sent") && item["sent"].AsBool();
      entry.stage = wasSent ? Stage::kUnanswered : Stage::kDue;
      entry.hasWaited = true;
      entry.firstSent = item.Has("first_sent") ? item["first_sent"].AsInteger() : 0;
      m_requests.push_back(std::move(entry));
    }
  } catch (const std::exception& failure) {
    LogUtil::LogErrorFormat("[BalanceRequests]The stored requests cannot be read, and are dropped: {0}",
                            failure.what());
    m_requests.clear();
    PrefsUtil::DeleteKey(kStoreKey);
  }
  // Those of an older game had no number.
  for (Entry& entry : m_requests) {
    std::optional<std::int64_t>& id = IdOf(entry.request);
    if (!id) id = NextId();
    entry.id = *id;
  }
}

std::int64_t BalanceRequests::NextId() {
  return std::uniform_int_distribution<std::int64_t>(1, kLargestId)(m_random);
}

void BalanceRequests::Add(Request request, Stage stage) {
  const std::int64_t id = NextId();
  IdOf(request) = id;
  m_requests.push_back({std::move(request), id, stage});
}

void BalanceRequests::Send(Request request) {
  const JsonValue content = Content(request);
  const auto held = std::ranges::find_if(m_requests, [&](const Entry& entry) {
    return entry.stage == Stage::kHeld && Content(entry.request) == content;
  });
  if (held == m_requests.end()) {
    Add(std::move(request), Stage::kDue);
  } else {
    held->stage = Stage::kDue;
  }
  // Behind those that wait for the pace it waits too, and goes with them.
  if (IsPaced()) {
    for (Entry& entry : m_requests) entry.hasWaited = entry.hasWaited || entry.stage == Stage::kDue;
    return Store();
  }
  SendDue();
}

void BalanceRequests::Hold(Request request) {
  Add(std::move(request), Stage::kHeld);
  Store();
}

void BalanceRequests::SendDue() {
  bool isRefused = false;
  for (auto entry = m_requests.begin(); entry != m_requests.end();) {
    if (entry->stage != Stage::kDue) {
      ++entry;
      continue;
    }
    if (entry->firstSent && Now() - entry->firstSent > kLongestResendSeconds) {
      LogUtil::LogFormat("[BalanceRequests]{0} is too old to be sent again, and is dropped",
                         ToJson(entry->request).Dump());
      entry = m_requests.erase(entry);
      continue;
    }
    // The link refuses all alike, so one refusal holds back the rest, in order.
    isRefused = isRefused || !std::visit([](const auto& message) { return message.Send(); }, entry->request);
    if (isRefused) {
      entry->hasWaited = true;
    } else {
      entry->stage = Stage::kSent;
      if (!entry->firstSent) entry->firstSent = Now();
    }
    ++entry;
  }
  Store();
}

void BalanceRequests::Wake(Stage stage) {
  for (Entry& entry : m_requests) {
    if (entry.stage != stage) continue;
    entry.stage = Stage::kDue;
    entry.hasWaited = true;
  }
}

void BalanceRequests::OnLogin() {
  for (Entry& entry : m_requests) {
    if (entry.stage == Stage::kSent) entry.stage = Stage::kUnanswered;
  }
  Wake(Stage::kCannotSave);
  if (m_echo == Echo::kYes) Wake(Stage::kUnanswered);
  const bool isDoubtful =
      std::ranges::any_of(m_requests, [](const Entry& e) { return e.stage == Stage::kUnanswered; });
  if (m_echo == Echo::kUnknown && isDoubtful) {
    std::erase_if(m_requests, [](const Entry& e) { return e.isProbe; });
    C2S_update_credit probe;
    probe.data.emplace();
    Add(probe, Stage::kDue);
    m_requests.back().isProbe = true;
  }
  // From a server that ignores the numbers, they may have been paid.
  if (m_echo == Echo::kNo)
    std::erase_if(m_requests, [](const Entry& e) { return e.stage == Stage::kUnanswered; });
  SendDue();
}

void BalanceRequests::LearnEcho(Echo echo) {
  if (m_echo == echo) return;
  m_echo = echo;
  LogUtil::LogFormat("[BalanceRequests]The server {0} the numbers of requests",
                     echo == Echo::kYes ? "answers" : "ignores");
  if (echo == Echo::kNo) {
    std::erase_if(m_requests, [](const Entry& e) { return e.stage == Stage::kUnanswered; });
    return Store();
  }
  Wake(Stage::kUnanswered);
  SendDue();
}

template <class Message, class Reply>
void BalanceRequests::Settle(const Reply& reply) {
  const std::optional<std::int64_t> id = reply.data ? reply.data->request_id : std::nullopt;
  std::vector<Entry>::iterator answered;
  if (id) {
    answered = std::ranges::find(m_requests, *id, &Entry::id);
  } else {
    // A server that numbers its answers sends balances by itself without a number, which answer nothing.
    if (m_echo == Echo::kYes) return;
    // Otherwise it answers a link's requests in order, and never with an "err" by itself.
    answered = std::ranges::find_if(m_requests, [](const Entry& entry) {
      return entry.stage == Stage::kSent && std::holds_alternative<Message>(entry.request);
    });
  }
  const bool isProbe = answered != m_requests.end() && answered->isProbe;
  if (answered != m_requests.end()) {
    const std::string& err = reply.err;
    if (isProbe) {
      m_requests.erase(answered);
    } else if (err == kCannotSaveNow) {
      LogUtil::LogFormat("[BalanceRequests]The server cannot save {0} now; it is asked again later",
                         ToJson(answered->request).Dump());
      answered->stage = Stage::kCannotSave;
      answered->hasWaited = true;
    } else if (err == kTooManyCatches && answered->hasWaited) {
      LogUtil::LogFormat("[BalanceRequests]{0} waited and came too fast; it is asked again in {1} s",
                         ToJson(answered->request).Dump(), kPaceRetrySeconds);
      answered->stage = Stage::kPaced;
    } else {
      m_requests.erase(answered);
      // The server can save again: those that it could not are asked for once more, in order.
      if (err.empty()) Wake(Stage::kCannotSave);
    }
    SendDue();
  }
  if (id) LearnEcho(Echo::kYes);
  if (!id && (!reply.err.empty() || isProbe)) LearnEcho(Echo::kNo);
}

void BalanceRequests::Answer(const S2C_update_credit& reply) {
  const bool isNumbered = reply.data && reply.data->request_id;
  if (!isNumbered && reply.err.empty() && std::exchange(m_isBalancesExpected, false)) return;
  Settle<C2S_update_credit>(reply);
}

void BalanceRequests::Answer(const S2C_update_usd& reply) { Settle<C2S_update_usd>(reply); }

bool BalanceRequests::IsPaced() const {
  return std::ranges::any_of(m_requests, [](const Entry& entry) { return entry.stage == Stage::kPaced; });
}

void BalanceRequests::RetryPaced() {
  Wake(Stage::kPaced);
  SendDue();
}

void BalanceRequests::Store() const {
  JsonValue list = JsonValue::Array();
  for (const Entry& entry : m_requests) {
    if (entry.isProbe) continue;
    JsonValue item = ToJson(entry.request);
    const bool wasSent = entry.stage == Stage::kSent || entry.stage == Stage::kUnanswered;
    if (wasSent) item.Set("sent", true);
    if (entry.firstSent) item.Set("first_sent", entry.firstSent);
    list.Add(std::move(item));
  }
  if (list.Items().empty()) return PrefsUtil::DeleteKey(kStoreKey);
  PrefsUtil::WriteObjectJson(kStoreKey, list.Dump());
}

}  // namespace ProjectApp
