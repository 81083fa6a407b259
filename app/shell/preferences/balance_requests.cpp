#include "app/shell/preferences/balance_requests.h"

#include "framework/util/log_util.h"
#include "framework/util/prefs_util.h"

namespace ProjectApp {

using namespace Protocol;

namespace {

/// A list of the requests as they go on the wire, oldest first; absent when none waits.
constexpr char kStoreKey[] = "PreferencesMgr_waitingBalanceRequests";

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
    for (const JsonValue& item : list.Items()) m_waiting.push_back(FromJson(item));
  } catch (const std::exception& failure) {
    LogUtil::LogErrorFormat("[BalanceRequests]The stored requests cannot be read, and are dropped: {0}",
                            failure.what());
    m_waiting.clear();
    PrefsUtil::DeleteKey(kStoreKey);
  }
}

void BalanceRequests::Send(const Request& request) {
  m_waiting.push_back(request);
  const std::size_t waitingBefore = m_waiting.size();
  SendDue();
  // Nothing went, so the new one must outlast the run too.
  if (m_waiting.size() == waitingBefore) Store();
}

void BalanceRequests::SendDue() {
  bool isChanged = false;
  while (!m_waiting.empty()) {
    const bool isTaken = std::visit([](const auto& message) { return message.Send(); }, m_waiting.front());
    if (!isTaken) break;
    m_waiting.erase(m_waiting.begin());
    isChanged = true;
  }
  if (isChanged) Store();
}

void BalanceRequests::Store() const {
  if (m_waiting.empty()) return PrefsUtil::DeleteKey(kStoreKey);
  JsonValue list = JsonValue::Array();
  for (const Request& request : m_waiting) list.Add(ToJson(request));
  PrefsUtil::WriteObjectJson(kStoreKey, list.Dump());
}

}  // namespace ProjectApp
