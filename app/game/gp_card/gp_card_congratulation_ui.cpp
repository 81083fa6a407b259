/*
 * Offers a card for a watched video and books it in the wallet. `OpenUI` keeps the caller's
 * request and checks the limits, and the popup shows the value from `AddGooglePlayCard`. A claim
 * plays the video; its success books the value in `GPCardExchangeModel` and starts the flight,
 * which announces the new total and closes the popup. Closing, by whichever button, runs the
 * caller's `closeUICallBack`.
 */
#include "app/game/gp_card/gp_card_congratulation_ui.h"

#include "app/game/gp_card/gp_card_exchange_ui.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/config/feature_tables.h"
#include "framework/core/module_mgr.h"
#include "framework/util/log_util.h"
#include "platform/ui/tweens.h"

namespace ProjectApp {

void GPCardCongratulationUI::OnOpenBefore(const Payload&) {
  btn_googleClaim->onClick.Set({Ctrl(), &GPCardCongratulationUICtrl::OnClaimClick});
  btn_noThanks->onClick.Set({Ctrl(), &GPCardCongratulationUICtrl::OnNoThanksClick});
  text_value->SetText("$ " + ToText(Ctrl()->AddGooglePlayCard(), "F2"));
  for (const Handle<Gui::Image>& card : img_gpCard) {
    if (!card) continue;
    gpCardGraphs.push_back(card);
    card->SetVisible(false);
  }
}

void GPCardCongratulationUI::OnClose() {
  if (baseUICtrl) Ctrl()->Info().closeUICallBack();  // At a quit there is no flow left to go on.
}

void GPCardCongratulationUI::DoGooglePlayCardFly() {
  constexpr float kFlightSeconds = 0.5f;
  constexpr float kSecondsApart = 0.05f;
  const Action landed{this, [this] {
                        SendModel(ModelMsg::Database_UpdateGPCard);
                        CtrlCloseUI();
                      }};
  // Hidden first, so that neither button can be tapped during the flight.
  btn_googleClaim->SetVisible(false);
  btn_noThanks->SetVisible(false);
  if (!needFlyEffect || !gld_gpCardEndPos || gpCardGraphs.empty()) return landed();
  Tween lastMove;
  // Five cards start at 0, 0.05, 0.1, 0.15 and 0.2 seconds, so the last lands at 0.7. Its move is
  // the one that ends the flight.
  for (float delay = 0; const Handle<Gui::Image>& card : gpCardGraphs) {
    card->SetVisible(true);
    lastMove = Gui::TweenMove(card, gld_gpCardEndPos->Position(), kFlightSeconds).SetDelay(delay);
    Gui::TweenFade(card, 0.5f, kFlightSeconds).SetDelay(delay);
    delay += kSecondsApart;
  }
  lastMove.OnComplete(landed);
}

void GPCardCongratulationUIRealize::OnBind() {
  text_value = ui->text_value;
  btn_googleClaim = ui->btn_googleClaim;
  btn_noThanks = ui->btn_noThanks;
  gld_gpCardEndPos = ui->gld_gpCardEndPos;
  img_gpCard = {ui->img_gpCard1, ui->img_gpCard2, ui->img_gpCard3, ui->img_gpCard4, ui->img_gpCard5};
  needFlyEffect = true;
}

void GPCardCongratulationUICtrl::OnInit() {
  exchangeModel = ModuleMgr::Instance().GetModel<GPCardExchangeModel>();
}

void GPCardCongratulationUICtrl::OpenUI(const Payload& info) {
  // `m_info` is still read at the claim and at closing, so a second request must not replace that
  // of an open popup.
  if (ui) return LogUtil::Log("[GPCardCongratulationUICtrl] OpenUI()  ui != null return ");
  const auto* given = info.TryAs<GPCardCongratulationInfo>();
  m_info = given ? *given : GPCardCongratulationInfo{};
  if (!exchangeModel->CanAddGooglePlayCard())
    return LogUtil::Log("[GPCardCongratulationUICtrl] OpenUI()  CanAddGooglePlayCard = false ");
  ChannelMgr::Instance().SendStatisticEvent("googleplayCard_ui_popup_level");
  OpenNewUI(info);
}

float GPCardCongratulationUICtrl::AddGooglePlayCard() const {
  return m_info.AddGPCardFromOtherModule
             ? m_info.AddGPCardValue
             : GPCardVOModel::Instance().GetVO(exchangeModel->GooglePlayCardID())->card;
}

void GPCardCongratulationUICtrl::OnClaimClick() {
  ChannelMgr::Instance().ShowVideoAd({this, &GPCardCongratulationUICtrl::OnWatchAdFinish});
  ChannelMgr::Instance().SendStatisticEvent("googleplayCard_ad_click");
  m_info.adClickCallBack();
}

void GPCardCongratulationUICtrl::OnWatchAdFinish(bool success) {
  // The popup stays open after an unfinished video, and the card can be claimed again.
  if (!success) return;
  // Read before booking, which moves on to the next row and would change the table's value.
  const float value = AddGooglePlayCard();
  m_info.AddGPCardFromOtherModule ? exchangeModel->AddGooglePlayCardFromOtherModule(value)
                                  : exchangeModel->AddGooglePlayCard(value);
  // The card is booked by now, so it counts even if the popup closed during the video.
  if (ui) ui->DoGooglePlayCardFly();
  ChannelMgr::Instance().SendStatisticEvent("googleplayCard_ad_success");
  m_info.successAddGPCardCallBack();
}

}  // namespace ProjectApp
