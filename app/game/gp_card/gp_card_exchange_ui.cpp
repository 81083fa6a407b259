#include "app/game/gp_card/gp_card_exchange_ui.h"

#include "app/shell/common/common_global.h"
#include "app/shell/config/feature_tables.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/util/log_util.h"

namespace ProjectApp {

void GPCardExchangeModel::AddListener() {
  Listen(CtrlDispatcher::Instance(), CtrlMsg::ServerNewDays,
         [] { Prefs().SetTodayGooglePlayCardRewardCount(0); });
}

int GPCardExchangeModel::GooglePlayCardID() const { return std::max(Prefs().GooglePlayCardID(), 1); }
bool GPCardExchangeModel::IsGooglePlayCardVisable() const {
  return Global().GiftSwitch() && CommonUIConfig::GooglePlayCardUI;
}

bool GPCardExchangeModel::CanAddGooglePlayCard() const {
  const auto isBelow = [](std::string_view what, int value, int limit) {
    if (value >= limit)
      LogUtil::LogFormat("[GPCardCongratulationUICtrl] CanAddGooglePlayCard  {0}:{1}, reach max return false",
                         what, value);
    return value < limit;
  };
  return IsGooglePlayCardVisable() &&
         isBelow("GooglePlayCardID", GooglePlayCardID(), GPCardVOModel::Instance().GetCount()) &&
         isBelow("TodayAddGPCardCount", Prefs().TodayGooglePlayCardRewardCount(),
                 AppCommonVOStatic::gpCardRewardDailyMaxCount);
}

void GPCardExchangeModel::AddGooglePlayCard(float value) {
  AddGooglePlayCardFromOtherModule(value);
  Prefs().SetGooglePlayCardID(GooglePlayCardID() + 1);
}

void GPCardExchangeModel::AddGooglePlayCardFromOtherModule(float value) {
  Prefs().SetTotalGooglePlayCardReward(Prefs().TotalGooglePlayCardReward() + value);
  Prefs().SetTodayGooglePlayCardRewardCount(Prefs().TodayGooglePlayCardRewardCount() + 1);
}

void GPCardExchangeUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info, UILayerType::Normal);
  info.isNeedUIAnimation = true;
}

void GPCardExchangeUI::OnOpen(const Payload&) {
  ui->com_googleNumber->text_value->SetText(Global().GPCardString());
  ui->com_googleNumber->btn_close->onClick.Set({this, &GPCardExchangeUI::CtrlCloseUI});
  ui->btn_exchange->onClick.Set([] { Global().ShowTips(AppCommonVOStatic::gpCardTips); });
}

}  // namespace ProjectApp
