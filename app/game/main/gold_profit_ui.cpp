/*
 * Shows the gathered profit, follows its changes while open, and pays it out in two steps: the
 * profit is emptied at once, the coins are booked after the animation.
 */
#include "app/game/main/gold_profit_ui.h"

#include "app/game/main/logic_help.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/preferences/preferences_mgr.h"

namespace ProjectApp {

void GoldProfitUI::OnOpen(const Payload&) {
  ShowProfit();
  Listen(PreferencesDispatcher<double>::Instance(), PreferencesMsg::profit,
         {this, &GoldProfitUI::ShowProfit});
  ui->btn_close->onClick.Set({this, &GoldProfitUI::CtrlCloseUI});
  m_buttons.Bind(
      ui->btn_collect, ui->btn_collectx3, "gold_ad_receive",
      [close = Action{this, &GoldProfitUI::CtrlCloseUI}](int factor) {
        // Read at payment, so profit that came in while the popup stood open counts: 40 with
        // factor 3 gives 120. It must precede the reset below.
        const double amount = Prefs().Profit() * factor;
        Prefs().SetProfit(0);
        LogicHelp::ShowCoinAnim(
            [close, factor, amount] {
              // The balance is read anew, since it may have changed during the animation.
              Prefs().SetCoin(Prefs().Coin() + amount);
              close();
              if (factor == 1) Global().ShowInterstitialAd(0);
              ChannelMgr::Instance().SendStatisticEvent(factor == 1 ? "gold_receive" : "gold_ad_success");
            },
            amount);
      });
}

void GoldProfitUI::ShowProfit() {
  ui->text_profitCoins->SetText(LogicHelp::GetTwoPointCurrencyStr(Prefs().Profit()));
}

}  // namespace ProjectApp
