/*
 * Presents the new species of a catch one at a time. The controller filters the model's list and
 * opens the screen for its first id; closing records that id as found and sends the open message
 * without a payload, which makes the controller filter again and go on. The list shrinks only
 * through this filter, so the id must be recorded before the message goes out, or the same species
 * would come again.
 */
#include "app/game/result/unlock_fish_ui.h"

#include "app/game/main/logic_help.h"
#include "app/game/result/fish_result_ui.h"
#include "app/shell/config/fishing_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/module_mgr.h"

namespace ProjectApp {

namespace {
std::vector<int>& IdList() { return ModuleMgr::Instance().GetModel<UnlockFishModel>()->idList; }
bool IsFound(int id) { return std::ranges::count(Prefs().UnlockFishList(), id) > 0; }
}  // namespace

void UnlockFishUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info);
  info.isNeedUIAnimation = true;
}

void UnlockFishUI::OnOpen(const Payload& fishId) {
  m_fishId = fishId.As<int>();
  const double award = FishVOModel::Instance().GetVO(m_fishId)->firstAward;
  ui->com_fish->lod_fish->SetSprite(LogicHelp::GetNTexture(LogicHelp::GetFishIconById(m_fishId)));
  ui->text_fishCoins->SetText(LogicHelp::GetTwoPointCurrencyStr(award));
  // An award of 50 at factor 3 adds 150. The screen closes only after the coins are booked, and
  // the closing then records the species.
  m_buttons.Bind(ui->btn_collect, ui->btn_collectx3, {},
                 [close = Action{this, &UnlockFishUI::CtrlCloseUI}, award](int factor) {
                   LogicHelp::ShowCoinAnim(
                       [close, amount = award * factor] {
                         Prefs().SetCoin(Prefs().Coin() + amount);
                         close();
                       },
                       award * factor);
                 });
}

void UnlockFishUI::OnClose() {
  // At a quit or a restart the controllers have gone, and an award that was not collected must stay due.
  if (!baseUICtrl) return;
  if (!IsFound(m_fishId)) Prefs().UnlockFishList().push_back(m_fishId);
  Prefs().SaveUnlockFishList();
  SendUI(UICtrlMsg::UnlockFishUI_Open);
}

void UnlockFishUICtrl::AddListener() {
  // A new cast drops ids still waiting from the one before.
  Listen(uiCtrlDispatcher, UICtrlMsg::TapResult, [] { IdList().clear(); });
}

void UnlockFishUICtrl::OpenUI(const Payload& fishIds) {
  if (const auto* ids = fishIds.TryAs<std::vector<int>>()) IdList() = *ids;
  // With new species 4, 7 and 4 again, recording 4 removes both its entries, and 7 comes next.
  std::erase_if(IdList(), [](int id) { return IsFound(id) || !IsSpecies(id); });
  if (IdList().empty()) return SendUI(UICtrlMsg::ResultProcedureFinish);
  OpenNewUI(IdList().front());
}

}  // namespace ProjectApp
