#include "app/shell/preferences/balance_requests.h"

#include <algorithm>

#include "framework/util/log_util.h"
#include "framework/util/prefs_util.h"

namespace ProjectApp {

using namespace Protocol;

namespace {

/// A list of the requests as they go on the wire, oldest first; absent when none waits.
constexpr char kStoreKey[] = "PreferencesMgr_waitingBalanceRequests";
/// The server's answer to a request that it cannot write just now, as on a full disk. Any other "err" is
/// final.
constexpr std::string_view kCannotSaveNow = "CANNOT SAVE NOW";

JsonValue ToJson(const BalanceRequests::Request& request) {
  return std::visit(
      [](const auto& message) {
        return JsonValue::Object({{"type", message.type}, {"data", ToJsonValue(*message.data)}});
      },
      request);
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

}  // namespace

void BalanceRequests::Load() {
  m_waiting.clear();
  const std::optional<std::string> stored = PrefsUtil::ReadObjectJson(kStoreKey);
  if (!stored) return;
  try {
    const JsonValue list = JsonValue::Parse(*stored);
    for (const JsonValue& item : list.Items()) m_waiting.push_back({FromJson(item)});
  } catch (const std::exception& failure) {
    LogUtil::LogErrorFormat("[BalanceRequests]The stored requests cannot be read, and are dropped: {0}",
                            failure.what());
    m_waiting.clear();
    PrefsUtil::DeleteKey(kStoreKey);
  }
}

void BalanceRequests::Send(const Request& request) {
  const JsonValue json = ToJson(request);
  const auto held = std::ranges::find_if(
      m_waiting, [&](const Waiting& waiting) { return waiting.isHeld && ToJson(waiting.request) == json; });
  const bool isNew = held == m_waiting.end();
  isNew ? m_waiting.push_back({request}) : void(held->isHeld = false);
  const std::size_t waitingBefore = m_waiting.size();
  SendDue();
  // When nothing went, a new one is not stored yet; a held one is.
  if (isNew && m_waiting.size() == waitingBefore) Store();
}

void BalanceRequests::Hold(const Request& request) {
  m_waiting.push_back({request, true});
  Store();
}

void BalanceRequests::SendDue() {
  bool isChanged = false;
  for (auto next = m_waiting.begin(); next != m_waiting.end();) {
    if (next->isHeld) {
      ++next;
      continue;
    }
    const bool isTaken = std::visit([](const auto& message) { return message.Send(); }, next->request);
    if (!isTaken) break;
    m_unanswered.push_back(next->request);
    next = m_waiting.erase(next);
    isChanged = true;
  }
  if (isChanged) Store();
}

void BalanceRequests::OnLogin() {
  m_unanswered.clear();
  SendDue();
}

template <class Message>
void BalanceRequests::Settle(const std::string& err) {
  const auto answered = std::ranges::find_if(
      m_unanswered, [](const Request& request) { return std::holds_alternative<Message>(request); });
  if (answered == m_unanswered.end()) return;
  if (err == kCannotSaveNow) {
    LogUtil::LogFormat("[BalanceRequests]The server cannot save {0} now; it is asked again at the next login",
                       ToJson(*answered).Dump());
    m_waiting.push_back({*answered});
    Store();
  }
  m_unanswered.erase(answered);
}

void BalanceRequests::Answer(const S2C_update_credit& reply) {
  if (reply.err.empty() && std::exchange(m_isBalancesExpected, false)) return;
  Settle<C2S_update_credit>(reply.err);
}

void BalanceRequests::Answer(const S2C_update_usd& reply) { Settle<C2S_update_usd>(reply.err); }

void BalanceRequests::Store() const {
  if (m_waiting.empty()) return PrefsUtil::DeleteKey(kStoreKey);
  JsonValue list = JsonValue::Array();
  for (const Waiting& waiting : m_waiting) list.Add(ToJson(waiting.request));
  PrefsUtil::WriteObjectJson(kStoreKey, list.Dump());
}

}  // namespace ProjectApp
