#include "app/game/gp_card/gp_card_congratulation_ui.h"

#include "app/game/gp_card/gp_card_exchange_ui.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/config/feature_tables.h"
#include "framework/core/module_mgr.h"
#include "framework/util/log_util.h"
#include "platform/ui/tweens.h"

namespace ProjectApp {

namespace {
GPCardExchangeModel& Wallet() { return *ModuleMgr::Instance().GetModel<GPCardExchangeModel>(); }
}  // namespace

std::array<Handle<Gui::Image>, 5> GPCardCongratulationUI::Cards() const {
  return {ui->img_gpCard1, ui->img_gpCard2, ui->img_gpCard3, ui->img_gpCard4, ui->img_gpCard5};
}

void GPCardCongratulationUI::OnOpen(const Payload& info) {
  if (const auto* given = info.TryAs<GPCardCongratulationInfo>()) m_info = *given;
  m_value = m_info.AddGPCardFromOtherModule
                ? m_info.AddGPCardValue
                : GPCardVOModel::Instance().GetVO(Wallet().GooglePlayCardID())->card;
  ui->text_value->SetText("$ " + ToText(m_value, "F2"));
  ui->btn_googleClaim->onClick.Set({this, &GPCardCongratulationUI::OnClaimClick});
  ui->btn_noThanks->onClick.Set({this, &GPCardCongratulationUI::CtrlCloseUI});
  for (const auto& card : Cards()) card->SetVisible(false);
}

void GPCardCongratulationUI::OnClaimClick() {
  if (std::exchange(m_isClaiming, true)) return;
  ChannelMgr::Instance().ShowVideoAd([self = Handle(this), info = m_info, value = m_value](bool isRewarded) {
    if (self) self->m_isClaiming = isRewarded;
    if (!isRewarded) return;
    info.AddGPCardFromOtherModule ? Wallet().AddGooglePlayCardFromOtherModule(value)
                                  : Wallet().AddGooglePlayCard(value);
    if (self) self->DoGooglePlayCardFly();
    ChannelMgr::Instance().SendStatisticEvent("googleplayCard_ad_success");
    info.successAddGPCardCallBack();
  });
  ChannelMgr::Instance().SendStatisticEvent("googleplayCard_ad_click");
  m_info.adClickCallBack();
}

void GPCardCongratulationUI::DoGooglePlayCardFly() {
  constexpr float kFlightSeconds = 0.5f;
  constexpr float kSecondsApart = 0.05f;
  ui->btn_googleClaim->SetVisible(false);
  ui->btn_noThanks->SetVisible(false);
  Tween lastMove;
  for (float delay = 0; const auto& card : Cards()) {
    card->SetVisible(true);
    lastMove = Gui::TweenMove(card, ui->gld_gpCardEndPos->Position(), kFlightSeconds).SetDelay(delay);
    Gui::TweenFade(card, 0.5f, kFlightSeconds).SetDelay(delay);
    delay += kSecondsApart;
  }
  lastMove.OnComplete({this, [this] {
                         SendModel(ModelMsg::Database_UpdateGPCard);
                         CtrlCloseUI();
                       }});
}

void GPCardCongratulationUICtrl::OpenUI(const Payload& info) {
  if (ui) return LogUtil::Log("[GPCardCongratulationUICtrl] OpenUI()  ui != null return ");
  if (!Wallet().CanAddGooglePlayCard())
    return LogUtil::Log("[GPCardCongratulationUICtrl] OpenUI()  CanAddGooglePlayCard = false ");
  ChannelMgr::Instance().SendStatisticEvent("googleplayCard_ui_popup_level");
  ScreenCtrl::OpenUI(info);
}

}  // namespace ProjectApp
