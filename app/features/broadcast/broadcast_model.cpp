#include "app/features/broadcast/broadcast_model.h"

#include <algorithm>
#include <ranges>
#include <string_view>
#include <vector>

#include "app/shell/common/common_global.h"

namespace ProjectApp {

void BroadcastModel::AddBroadcast(const Protocol::S2C_broadcast_data& data) {
  // Only the text is shown: without one there is nothing to scroll, and a blank strip would pass for nothing.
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
  std::vector<std::string_view> pieces;
  for (const auto piece : std::views::split(msg, '/')) pieces.emplace_back(piece.begin(), piece.end());
  // "Check In" alone names nobody to congratulate, and is shown as it came.
  if (pieces.size() < 2 || pieces[0] != "Check In") return msg;
  return "Congratulations on " + std::string(pieces[1]) +
         (Global().GiftSwitch() ? " get $1 cash gift" : " get 18000 diamonds");
}

}  // namespace ProjectApp
