#include "app/game/bottle/bottle_reward_ui.h"

#include "app/game/effects/effect_mgr.h"
#include "app/game/main/logic_help.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/preferences/preferences_mgr.h"

namespace ProjectApp {

void BottleRewardUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info);
  info.isNeedUIAnimation = true;
}

void BottleRewardUI::OnOpenBefore(const Payload&) {
  const bool ishook = LogicHelp::GetResultByChance(CommonVOStatic::drifting_gold);
  ui->cont_reward->SetSelectedIndex(ishook ? 1 : 0);
  const double profit =
      ishook ? 0
             : LogicHelp::GetMaxFishCost() * LogicHelp::GetDevelopFishNum() * CommonVOStatic::drifting_bottle;
  if (!ishook) ui->text_profitCoins->SetText(LogicHelp::GetTwoPointCurrencyStr(profit));

  const Action close{this, &BottleRewardUI::CtrlCloseUI};
  m_buttons.Bind(ui->btn_collect, ui->btn_collectx3, {}, [close, profit](int factor) {
    LogicHelp::ShowCoinAnim(
        [close, amount = profit * factor] {
          SendUI(UICtrlMsg::GetBottleReward);
          Prefs().SetCoin(Prefs().Coin() + amount);
          close();
        },
        profit * factor);
  });
  // Under the same guard as the coins: one bottle pays one reward, however its buttons are tapped.
  m_buttons.Bind(nullptr, ui->btn_videoCollect, {}, [close](int) {
    SendUI(UICtrlMsg::GetBottleReward);
    Prefs().SetIsGoldHook(true);
    SendUI(UICtrlMsg::GetGoldHook);
    close();
  });
  ui->btn_closeWhite->onClick.Set(close);
}

void BottleRewardUI::OnOpen(const Payload&) {
  ui->t0->Play();
  EffectMgr::Instance().ShowUIEffect(E_EffectType::eff_BackGlow, ui->gh_texiao, true);
}

void BottleRewardUI::OnClose() {
  // While it shrinks, its buttons must not pay for a bottle that can be opened again.
  ui->SetTouchable(false);
  EffectMgr::Instance().StopUIEffect(E_EffectType::eff_BackGlow, ui->gh_texiao);
}

}  // namespace ProjectApp
