/*
 * Answers where the player stands on the reward ladder, from the server's record in InfoModel and
 * the length and rows of the check-in table. Init must run before any method that reads the
 * record.
 */
#include "app/features/check_in/check_in_global.h"

#include <algorithm>

#include "app/shell/config/feature_tables.h"
#include "app/shell/session/info_ctrl.h"
#include "framework/core/module_mgr.h"

namespace ProjectApp {

void CheckInGlobal::Init() { m_infoModel = ModuleMgr::Instance().GetModel<InfoModel>(); }

const Protocol::BasicDailyCheckIn& CheckInGlobal::DailyCheckIn() const {
  return *m_infoModel->basic().daily_check_in;
}

int CheckInGlobal::GetCheckInAllDays() const { return CheckInVOModel::Instance().GetCount(); }

int CheckInGlobal::GetSeverCheckInDays() const {
  return std::clamp(DailyCheckIn().day, 0, GetCheckInAllDays());
}

int CheckInGlobal::DayAhead(int days) const {
  // On a ladder of 30 with 29 counted, two days ahead gives 30, not 31.
  return std::min(GetSeverCheckInDays() + days, GetCheckInAllDays());
}

bool CheckInGlobal::IsNeedOpenUI() const {
  const int daysLeft = GetCheckInAllDays() - GetSeverCheckInDays();
  // The server counts a check-in only when its day is over, so after the last one a day still
  // seems left; next_time then tells whether it was collected. Earlier in the ladder a further day
  // remains in any case.
  return daysLeft == 1 ? DailyCheckIn().next_time <= 0 : daysLeft != 0;
}

int CheckInGlobal::GetAnyReward(int day) const {
  const VORef<CheckInVO> row = CheckInVOModel::Instance().GetVO(day);
  return row ? row->reward : 0;
}

AdsType CheckInGlobal::GetAnyAds(int day) const {
  const VORef<CheckInVO> row = CheckInVOModel::Instance().GetVO(day);
  // A row that asks for both adverts, or for neither, also ends as Null.
  if (!row || day <= 0 || day > GetCheckInAllDays()) return AdsType::Null;
  if (row->interstitial == 1 && row->video == 0) return AdsType::interstitial;
  if (row->interstitial == 0 && row->video == 1) return AdsType::Video;
  return AdsType::Null;
}

}  // namespace ProjectApp
