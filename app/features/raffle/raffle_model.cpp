/*
 * Works out chances, prices and video offers afresh at each call from the last state and the
 * configuration. Before the first state there is no chance, no discount and no video offer.
 */
#include "app/features/raffle/raffle_model.h"

#include <cmath>

#include "app/shell/common/common_global.h"
#include "framework/core/date_time_mgr.h"
#include "framework/core/module_mgr.h"

namespace ProjectApp {

namespace {

// Turns three separate values into a lookup, where an index outside 0 to 2 yields zero.
template <class T>
T AtOrZero(const std::array<T, 3>& values, int index) {
  return index >= 0 && index < std::ssize(values) ? values[index] : T{};
}

}  // namespace

RaffleModel& Raffle() { return *ModuleMgr::Instance().GetModel<RaffleModel>(); }

double RaffleModel::GetWinPrizeRate(int index) const {
  if (!extraInfo) return 0;
  if (!RevealedingStatus()) return AtOrZero(raffleLotteryRate, index);
  const Protocol::Probability& odds = *extraInfo->probability;
  return 2 * AtOrZero<float>({odds.reward1, odds.reward2, odds.reward3}, index);
}

double RaffleModel::GetBuyTicketDegressionRate(int index) const {
  if (!extraInfo) return 0;
  const int purchases =
      AtOrZero<int>({extraInfo->cur_buy_cnt0, extraInfo->cur_buy_cnt1, extraInfo->cur_buy_cnt2}, index);
  // In single precision, as the server reckons it.
  const Protocol::Conf& conf = Global().ConfData();
  // At a rate of 0.1 with a maximum of 0.25, two purchases give 0.2 and three give 0.25, not 0.3.
  const float discount = std::min(conf.sale_rate * static_cast<float>(purchases), conf.sale_max);
  // Figures from the server that make no sense leave the price between nothing and the full one.
  return discount > 0 ? std::min(discount, 1.0f) : 0;
}

int RaffleModel::GetTicketPrice(int index) const {
  const int fullPrice = Global().ConfData().shop.at(index).price;
  // Rounds up: 25 diamonds less 0.3 is 17.5, so 18.
  return static_cast<int>(std::ceil((1 - GetBuyTicketDegressionRate(index)) * fullPrice));
}

bool RaffleModel::CanADBuyTickets(int index) const {
  if (index != 0 || !extraInfo || extraInfo->ad_lefts == 0) return false;
  constexpr std::int64_t kSecondsPerMinute = 60;
  // The wait is in minutes: 5 adds 300 seconds to the last video's time.
  const std::int64_t nextVideo =
      extraInfo->last_ad_buy_time + Global().ConfData().ad_wait_time * kSecondsPerMinute;
  return DateTimeMgr::Instance().GetServerCurrTimestamp() >= nextVideo;
}

}  // namespace ProjectApp
