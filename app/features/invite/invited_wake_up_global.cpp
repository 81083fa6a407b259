/*
 * Works out the invitation figures from the info and login models, reading them anew on each call.
 * `Init` fetches both handles and has to run before the other methods. Where a part of the server
 * data is missing, the private readers hand out a static empty record, so the sums need no checks
 * of their own. The gift switch chooses between local currency and diamonds; the amounts and their
 * text each test it.
 */
#include "app/features/invite/invited_wake_up_global.h"

#include "app/shell/common/common_global.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/session/info_ctrl.h"
#include "app/shell/session/login_ctrl.h"
#include "framework/core/module_mgr.h"
#include "framework/util/text_format.h"

namespace ProjectApp {

using namespace Protocol;

void InvitedWakeUpGlobal::Init() {
  m_infoModel = ModuleMgr::Instance().GetModel<InfoModel>();
  m_loginModel = ModuleMgr::Instance().GetModel<LoginModel>();
}

const Nullable<Personal>& InvitedWakeUpGlobal::PersonalData() const { return m_infoModel->infoData.personal; }
const InviteWakeup& InvitedWakeUpGlobal::InviteWakeUpData() const { return m_infoModel->wakeup(); }
const Nullable<Conf>& InvitedWakeUpGlobal::ConfData() const { return m_loginModel->loginData->conf; }
const std::string& InvitedWakeUpGlobal::InvitedCode() const { return m_loginModel->loginData->invite_code; }

const InviteWakeup_summary& InvitedWakeUpGlobal::SummaryData() const {
  // Static, because the method returns a reference that has to outlive the call.
  static const InviteWakeup_summary kNone;
  const Nullable<InviteWakeup>& wakeUp = m_infoModel->infoData.invite_wakeup;
  return wakeUp && wakeUp->summary ? *wakeUp->summary : kNone;
}

// A configuration without the links, or none at all, gives no link to copy.
std::string InvitedWakeUpGlobal::InvitedLink() const {
  return ConfData() && ConfData()->share_links ? ConfData()->share_links->more + InvitedCode() : "";
}

// A configuration without the invitation rules, or none at all, rewards nothing.
const ConfigInvite& InvitedWakeUpGlobal::InviteRules() const {
  static const ConfigInvite kNothing;
  return ConfData() && ConfData()->invite ? *ConfData()->invite : kNothing;
}

double InvitedWakeUpGlobal::InvitedObtain() const {
  if (!Global().GiftSwitch()) return AppCommonVOStatic::InviteReward;
  // Dollars times the local rate: a rule of 2 USD at a rate of 5.5 gives 11.
  return Global().CashRules().USD_rate * InviteRules().USD;
}

double InvitedWakeUpGlobal::InviteTotalObtain() const {
  // The friend count has two sources: the invite record while gifts are on, the wake-up summary
  // otherwise. Three friends at 11 each make 33.
  return InvitedObtain() * (Global().GiftSwitch() ? m_infoModel->invite().count : Summary());
}

std::string InvitedWakeUpGlobal::RewardText(double amount) const {
  if (!Global().GiftSwitch()) return TextFormat::ToText(amount);
  return Global().CashRules().currency + TextFormat::ToText(amount, "f2");
}

}  // namespace ProjectApp
