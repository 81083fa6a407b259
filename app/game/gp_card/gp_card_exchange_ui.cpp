/*
 * Keeps the card wallet's figures and limits, and shows its total. The model stores nothing
 * itself: each figure is read from and written to the preferences. Callers ask
 * `CanAddGooglePlayCard` before they offer a card, then book it with one of the two add methods,
 * which check no limit themselves.
 */
#include "app/game/gp_card/gp_card_exchange_ui.h"

#include "app/shell/common/common_global.h"
#include "app/shell/config/feature_tables.h"
#include "app/shell/config/static_tables.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/util/log_util.h"

namespace ProjectApp {

void GPCardExchangeModel::AddListener() {
  // The daily count is cleared by this message alone, not by comparing dates when it is read.
  Listen(CtrlDispatcher::Instance(), CtrlMsg::ServerNewDays, {this, &GPCardExchangeModel::OnNewDay});
}

// A saved id below 1 reads as the first row.
int GPCardExchangeModel::GooglePlayCardID() const { return std::max(Prefs().GooglePlayCardID(), 1); }
void GPCardExchangeModel::SetGooglePlayCardID(int id) { Prefs().SetGooglePlayCardID(id); }
float GPCardExchangeModel::TotalGooglePlayCard() const { return Prefs().TotalGooglePlayCardReward(); }
void GPCardExchangeModel::SetTotalGooglePlayCard(float value) { Prefs().SetTotalGooglePlayCardReward(value); }
int GPCardExchangeModel::TodayAddGPCardCount() const { return Prefs().TodayGooglePlayCardRewardCount(); }
void GPCardExchangeModel::SetTodayAddGPCardCount(int count) {
  Prefs().SetTodayGooglePlayCardRewardCount(count);
}

bool GPCardExchangeModel::IsGooglePlayCardVisable() const {
  return Global().GiftSwitch() && CommonUIConfig::GooglePlayCardUI;
}

bool GPCardExchangeModel::CanAddGooglePlayCard() const {
  // The limit itself is refused: with 3 cards a day, counts 0 to 2 pass and 3 does not. The checks
  // stop at the first failure, so at most one is logged.
  const auto isBelow = [](std::string_view what, int value, int limit) {
    if (value >= limit)
      LogUtil::LogFormat("[GPCardCongratulationUICtrl] CanAddGooglePlayCard  {0}:{1}, reach max return false",
                         what, value);
    return value < limit;
  };
  return IsGooglePlayCardVisable() &&
         isBelow("GooglePlayCardID", GooglePlayCardID(), GPCardVOModel::Instance().GetCount()) &&
         isBelow("TodayAddGPCardCount", TodayAddGPCardCount(), AppCommonVOStatic::gpCardRewardDailyMaxCount);
}

void GPCardExchangeModel::AddGooglePlayCard(float value) {
  AddGooglePlayCardFromOtherModule(value);
  // The getter's floor matters here: a saved 0 reads as 1, so the first grant stores 2.
  SetGooglePlayCardID(GooglePlayCardID() + 1);
}

// A card from elsewhere uses up one of today's grants but leaves the table's row in place.
void GPCardExchangeModel::AddGooglePlayCardFromOtherModule(float value) {
  SetTotalGooglePlayCard(TotalGooglePlayCard() + value);
  SetTodayAddGPCardCount(TodayAddGPCardCount() + 1);
}

void GPCardExchangeUI::SetUIInfo(UIInfo& info) {
  DescribePopup(info, UILayerType::Normal);
  info.isNeedUIAnimation = true;
}

void GPCardExchangeUI::OnOpen(const Payload&) {
  text_value->SetText(Global().GPCardString());
  btn_close->onClick.Set({this, &GPCardExchangeUI::CtrlCloseUI});
  btn_exchange->onClick.Set([] { Global().ShowTips(AppCommonVOStatic::gpCardTips); });
}

void GPCardExchangeUIRealize::OnBind() {
  // The close button and the figure sit in a nested component. `OnOpen` uses these handles, so
  // they must be bound before it.
  btn_close = ui->com_googleNumber->btn_close;
  text_value = ui->com_googleNumber->text_value;
  btn_exchange = ui->btn_exchange;
}

}  // namespace ProjectApp
