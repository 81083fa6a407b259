/*
 * Compares the login data with the values stored at the last start, updates those, and collects
 * the resulting day messages in `m_msgList` until `Game_Start`. `Preferences_Inited` has to come
 * first, or there is nothing to send.
 */
#include "app/shell/preferences/preferences_data_ready_ctrl.h"

#include "app/shell/buses.h"
#include "app/shell/common/common_const.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "app/shell/session/login_ctrl.h"
#include "framework/core/date_time_mgr.h"
#include "framework/core/module_mgr.h"

namespace ProjectApp {

void PreferencesDataReadyCtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Preferences_Inited, {this, &PreferencesDataReadyCtrl::PreferenceDataReady});
  Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &PreferencesDataReadyCtrl::SendCtrlMsg});
}

void PreferencesDataReadyCtrl::PreferenceDataReady() {
  InspectionNewDay();
  Prefs().SetGameStartCount(Prefs().GameStartCount() + 1);
}

// Makes two separate checks: the calendar date taken from the login's `now`, and the `login_days`
// count.
void PreferencesDataReadyCtrl::InspectionNewDay() {
  const auto& login = *ModuleMgr::Instance().GetModel<LoginModel>()->loginData;
  const std::string today = DateTimeMgr::DateTimeToYYYYMMDD(DateTime::FromUnixTime(login.now));
  if (today == Prefs().Date()) {
    Prefs().SetLoginGameTodayTimes(Prefs().LoginGameTodayTimes() + 1);
  } else {
    Prefs().SetDate(today);
    m_msgList.push_back(CtrlMsg::NewDays);
    Prefs().SetLoginGameTodayTimes(1);
    CommonConst::RaffleRedPiont = true;
  }
  // With 4 stored and 5 received, 5 is stored and `ServerNewDays` queued, behind any `NewDays`.
  if (login.login_days == Prefs().LastLoginDays()) return;
  Prefs().SetLastLoginDays(login.login_days);
  m_msgList.push_back(CtrlMsg::ServerNewDays);
  SendCtrl(CtrlMsg::DisposeDailyPerferences);
}

void PreferencesDataReadyCtrl::SendCtrlMsg() {
  // The exchange empties the list before the first send, so another `Game_Start` repeats nothing.
  for (const MsgId id : std::exchange(m_msgList, {})) SendCtrl(id);
}

}  // namespace ProjectApp
