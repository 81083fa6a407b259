#pragma once

#include <array>

#include "app/prelude.h"
#include "app/protocol/player_info.h"
#include "framework/core/base_model.h"
#include "framework/core/singleton.h"

namespace ProjectApp {

class InfoModel;

/// The advert that goes with a day's check-in.
enum class AdsType { Null = 1, interstitial = 2, Video = 3 };

/// The days that the map shows: the whole first week, and after it the milestones.
class CheckInModel : public BaseModel {
 public:
  static constexpr std::array oneWeekList{1, 2, 3, 4, 5, 6, 7};
  static constexpr std::array specialList{7, 14, 21, 28, 29, 30};
};

/// Where the player stands on the ladder of daily rewards. Days count from 1. Only the server moves the
/// player on, and it counts a check-in once its day is over.
class CheckInGlobal : public Singleton<CheckInGlobal> {
 public:
  void Init();

  const Protocol::BasicDailyCheckIn& DailyCheckIn() const;
  int GetCheckInAllDays() const;
  /// Check-ins before today, as the server counts them, and no more than the ladder is long.
  int GetSeverCheckInDays() const;
  /// Check-ins including today's; one more than the ladder is long from the day after the last.
  int GetCheckInDays() const { return GetSeverCheckInDays() + (TodayReceiveReward() ? 1 : 0); }
  /// The day whose row today's check-in uses.
  int GetNowCheckInDays() const { return DayAhead(1); }

  bool IsOneWeek() const { return GetSeverCheckInDays() < std::ssize(CheckInModel::oneWeekList); }
  /// The map's page: 0 in the first week, then 1.
  int IsOneWeekInt() const { return IsOneWeek() ? 0 : 1; }
  /// Some day is still to be collected.
  bool IsNeedOpenUI() const;
  /// There is nothing more to collect today.
  bool TodayReceiveReward() const { return !IsNeedOpenUI() || DailyCheckIn().next_time != 0; }

  // Diamonds; 0 once the ladder is finished, and for a day that the table lacks.
  int GetTodayReward() const { return IsNeedOpenUI() ? GetAnyReward(DayAhead(1)) : 0; }
  int GetTomorrowReward() const { return IsNeedOpenUI() ? GetAnyReward(DayAhead(2)) : 0; }
  int GetAnyReward(int day) const;

  AdsType GetAds() const { return GetAnyAds(GetNowCheckInDays()); }
  AdsType GetAnyAds(int day) const;

 private:
  /// Stops at the last day.
  int DayAhead(int days) const;

  Handle<InfoModel> m_infoModel;
};

}  // namespace ProjectApp
