#include "app/features/broadcast/broadcast_model.h"

#include <algorithm>

#include "app/shell/common/common_global.h"

namespace ProjectApp {

void BroadcastModel::AddBroadcast(const Protocol::S2C_broadcast_data& data) {
  if (!data.msg || data.msg->def.empty()) return;
  const auto firstLower =
      std::ranges::find_if(m_broadcastList, [&](const auto& queued) { return queued.pri < data.pri; });
  m_broadcastList.insert(firstLower, data);
}

std::optional<std::string> BroadcastModel::GetNewBroadcast() {
  if (IsEmpty()) return std::nullopt;
  std::string text = CheckInBroadCastTest(m_broadcastList.front().msg->def);
  m_broadcastList.pop_front();
  return text;
}

std::string BroadcastModel::CheckInBroadCastTest(const std::string& msg) {
  constexpr std::string_view kPrefix = "Check In/";
  if (!msg.starts_with(kPrefix)) return msg;
  const std::string rest = msg.substr(kPrefix.size());
  const std::string name = rest.substr(0, rest.find('/'));
  return "Congratulations on " + name + (Global().GiftSwitch() ? " get $1 cash gift" : " get 18000 diamonds");
}

}  // namespace ProjectApp
