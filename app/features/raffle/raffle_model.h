#pragma once

#include <array>

#include "app/protocol/raffle.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

/// What the reward popup announces; its payload.
enum class RaffleRewardPop { freeTacket, reward };

/// The raffle as the server last told it, and the rates and prices that follow from that. Nothing is stored.
class RaffleModel : public BaseModel {
 public:
  /// For each prize slot from the left, its entry in the configuration's `reward`: the first prize is
  /// central.
  static constexpr std::array raffleLotteryAry = {1, 0, 2};
  /// The rate that each slot shows until a draw is scheduled.
  static constexpr std::array raffleLotteryRate = {0.05f, 0.13f, 0.27f};
  /// Pictures of the common packages.
  static constexpr std::array RaffleRules = {"img_raffleRules1", "img_raffleRules2"};
  /// Tickets for one video, or from the daily gift.
  static constexpr int freeTicket = 1;

  /// A draw is scheduled, and tickets are no longer sold.
  bool RevealedingStatus() const { return extraInfo && extraInfo->reveal_time != 0; }
  /// Of a prize slot, from 0 to 1.
  double GetWinPrizeRate(int index) const;
  /// The discount of a shop entry, from 0 to 1. It grows with each purchase of that entry.
  double GetBuyTicketDegressionRate(int index) const;
  /// The diamonds that a shop entry costs now.
  int GetTicketPrice(int index) const;
  /// Whether the shop slot offers a ticket for a video in place of its purchase.
  bool CanADBuyTickets(int index) const;

  /// Whether a prize or a ticket has been asked for and not answered yet. A state that arrives meanwhile may
  /// have been read before the claim, and still offer what was claimed.
  bool IsClaiming() const { return claimsUnanswered > 0; }

  int claimsUnanswered = 0;
  /// Both are null until their first good reply.
  Nullable<Protocol::S2C_common_raffle_history_data> historyList;
  Nullable<Protocol::S2C_common_raffle_extra_info_data> extraInfo;
};

/// The registered model.
RaffleModel& Raffle();

}  // namespace ProjectApp
