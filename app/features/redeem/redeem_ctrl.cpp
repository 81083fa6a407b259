/*
 * Carries redeem requests from the screens to the server and the results back as control messages.
 * Each of the three redeem kinds has a flag that is set when its request is sent and cleared by
 * its reply, so repeated taps in between are dropped. A gift or PayPal reply, good or bad, goes
 * out as `FinishCardRedeem` and starts a poll of the matching record field. The gift list takes
 * its own path: it is stored in the shared `GiftCardModel` before the screens are told.
 */
#include "app/features/redeem/redeem_ctrl.h"

#include "app/protocol/player_info.h"
#include "app/shell/buses.h"
#include "app/shell/common/common_global.h"
#include "framework/core/module_mgr.h"
#include "framework/core/timer.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/util/text_format.h"

namespace ProjectApp {

using namespace Protocol;

namespace {

constexpr const char* kFallbackCountry = "US";
constexpr float kPollInterval = 2;

void RequestC2S_Info(const std::string& field) {
  C2S_info request;
  request.data.emplace().fields = {field};
  request.Send();
}

}  // namespace

void RedeemCtrl::OnInit() { m_giftCardModel = ModuleMgr::Instance().GetModel<GiftCardModel>(); }

void RedeemCtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::InitRedeemInfo, {this, &RedeemCtrl::InitRedeemInfo});
  // The cast picks the overload that takes a payload; the name alone would be ambiguous.
  Listen(ctrlDispatcher, CtrlMsg::RequsetRedeemRecord,
         {this, static_cast<void (RedeemCtrl::*)(const Payload&)>(&RedeemCtrl::FreshRedeemRecord)});
  Listen(ctrlDispatcher, CtrlMsg::RedeemGifts, {this, &RedeemCtrl::RequestC2S_redeem});
  Listen(ctrlDispatcher, CtrlMsg::RedeemPayPal, {this, &RedeemCtrl::RequestC2S_redeem_cash});
  Listen(ctrlDispatcher, CtrlMsg::RedeemCash, {this, &RedeemCtrl::RequestC2S_credit2USD});
  Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, {this, &RedeemCtrl::OnLogin});
}

void RedeemCtrl::AddServerListener() {
  ListenToServer<S2C_gift_list>({this, &RedeemCtrl::OnS2C_gift_list});
  ListenToServer<S2C_redeem>({this, &RedeemCtrl::OnS2C_redeemGifts});
  ListenToServer<S2C_redeem_cash>({this, &RedeemCtrl::OnS2C_redeemCash});
  ListenToServer<S2C_credit2USD>({this, &RedeemCtrl::OnS2C_credit2USD});
}

void RedeemCtrl::InitRedeemInfo() {
  // While gifts are switched off the flag stays false, so a later `InitRedeemInfo` can still do
  // the work.
  if (m_initStatus || !Global().GiftSwitch()) return;
  RequestC2S_Info(C2S_info::field_gifts);
  RequestC2S_Info(C2S_info::field_redeem_cashes);
  OnPostGiftList();
  m_initStatus = true;
}

void RedeemCtrl::OnPostGiftList() {
  // An empty list that was stored counts as arrived too, and isn't asked for again.
  if (!m_giftCardModel->giftCardBaseList) OnPostGiftList(Global().Country());
}

void RedeemCtrl::OnPostGiftList(const std::string& country) {
  // Set before sending, because the reply handler compares it with the fallback and the gift panel
  // shows it.
  m_giftCardModel->GiftCountry = country;
  C2S_gift_list request;
  request.data.emplace().country = country;
  request.Send();
}

void RedeemCtrl::OnS2C_gift_list(const S2C_gift_list& reply) {
  // The stored list stays as it was, so if none had arrived `OnPostGiftList` may ask again.
  if (!reply.err.empty()) return;
  const std::vector<DiamondTypeCardData> groups =
      reply.data ? reply.data->gift_list : std::vector<DiamondTypeCardData>();
  // An empty reply for "DE" leads to a request for "US"; an empty one for "US" is stored as it is.
  // Without the comparison an empty fallback would be requested without end.
  if (groups.empty() && m_giftCardModel->GiftCountry != kFallbackCountry)
    return OnPostGiftList(kFallbackCountry);
  m_giftCardModel->giftCardBaseList = groups;
  // Rebuilds the flat list from the groups stored just above, and comes before the message so that
  // listeners find the model up to date.
  m_giftCardModel->InitGiftCardList();
  SendCtrl(CtrlMsg::FreshGiftCard, groups);
}

void RedeemCtrl::RequestC2S_redeem(const Payload& args) {
  if (m_redeemGifts) return;
  const auto& info = args.As<RedeemGiftCardInfo>();
  C2S_redeem request;
  request.data = C2S_redeem_data{
      .id = info.gifts.id, .redeem_email = info.email, .mobile = Global().UserPersonal().mobile};
  // Takes the result of the send, so a request that didn't go out doesn't block the next try.
  m_redeemGifts = request.Send();
}

void RedeemCtrl::RequestC2S_redeem_cash(const Payload& args) {
  if (m_redeemPaypal) return;
  const auto& info = args.As<RedeemPayPalCardInfo>();
  C2S_redeem_cash request;
  // The row's amount is multiplied by the player's rate: at a rate of 20, a row of 10 asks for
  // 200.
  request.data = C2S_redeem_cash_data{.amount = Global().UseRate() * info.paypal.amount,
                                      .redeem_email = info.email,
                                      .mobile = Global().UserPersonal().mobile,
                                      .USD = true,
                                      .country = Global().Country(),
                                      .paypal_trial = info.paypal.id == PayPalCardModel::kTrialRowId};
  m_redeemPaypal = request.Send();
}

void RedeemCtrl::RequestC2S_credit2USD() {
  if (m_redeemMoney) return;
  C2S_credit2USD request;
  // The message brings no amount; the diamonds to spend are worked out here, with any fraction cut
  // off.
  request.data.emplace().credit = static_cast<int>(Global().RedeemCashConsumeDiamonds());
  m_redeemMoney = request.Send();
}

void RedeemCtrl::OnS2C_redeemGifts(const S2C_redeem& reply) {
  // Cleared before the error is looked at, so a refused redeem can be tried again.
  m_redeemGifts = false;
  FinishRedeem(reply.err, "gift", C2S_info::field_gifts);
}

void RedeemCtrl::OnS2C_redeemCash(const S2C_redeem_cash& reply) {
  m_redeemPaypal = false;
  FinishRedeem(reply.err, "paypal", C2S_info::field_redeem_cashes);
}

void RedeemCtrl::FinishRedeem(const std::string& error, std::string_view cardKind,
                              const std::string& recordField) {
  constexpr const char* kSuccess =
      "Congratulations!You have successfully redeemed! The {0} card will reach your account in 3~7 Days!";
  // An error text is passed on unchanged; otherwise `cardKind` fills the gap in the sentence, as
  // in "The gift card will reach your account".
  SendCtrl(CtrlMsg::FinishCardRedeem, error.empty() ? TextFormat::Format(kSuccess, cardKind) : error);
  FreshRedeemRecord(recordField, FreshRedeemRecordTimes);
}

void RedeemCtrl::FreshRedeemRecord(const std::string& field, int times) {
  // A single request leaves a running poll alone.
  if (times < 2) return RequestC2S_Info(field);
  // Both record fields share one timer, so a poll for cash records ends one for gifts that is
  // still running.
  TimerUtil::GlobalTimer()->RemoveTimer(m_timer);
  // The field is captured by value, because the reference may be gone by the time the timer fires.
  m_timer = TimerUtil::GlobalTimer()->AddRepeatTimer(times, kPollInterval,
                                                     {this, [field](TimerInfo&) { RequestC2S_Info(field); }});
}

}  // namespace ProjectApp
