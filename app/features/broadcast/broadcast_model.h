#pragma once

#include <deque>

#include "app/prelude.h"
#include "app/protocol/social.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

/// The announcements that wait for the marquee: higher priorities first, equal ones in the order of arrival.
class BroadcastModel : public BaseModel {
 public:
  static constexpr float broadcastSpeed = 200;     ///< Design pixels a second.
  static constexpr float broadcastDistance = 250;  ///< Design pixels between two announcements.

  /// An announcement without text is dropped.
  void AddBroadcast(const Protocol::S2C_broadcast_data& data);
  bool IsEmpty() const { return m_broadcastList.empty(); }
  /// Takes the next text from the queue, worded for the screen.
  std::optional<std::string> GetNewBroadcast();
  /// Turns "Check In/<name>" into its congratulation, and leaves any other text as it is.
  static std::string CheckInBroadCastTest(const std::string& msg);

 private:
  std::deque<Protocol::S2C_broadcast_data> m_broadcastList;
};

}  // namespace ProjectApp
