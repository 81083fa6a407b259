#pragma once

#include "app/features/redeem/redeem_models.h"
#include "app/shell/common_ui_config.h"
#include "framework/core/base_ctrl.h"
#include "framework/core/timer.h"

namespace ProjectApp {

/// The payload of `RedeemGifts`.
struct RedeemGiftCardInfo {
  std::string email;
  GiftCardData gifts;
};

/// The payload of `RedeemPayPal`.
struct RedeemPayPalCardInfo {
  std::string email;
  RedeemVO paypal;
};

/// Talks to the server about cashing out. One request of each kind is under way at most; only its reply or
/// the next login frees the way for another, and none is ever repeated by itself.
class RedeemCtrl : public BaseCtrl {
 public:
  static constexpr int FreshRedeemRecordTimes = 5;

  RedeemCtrl() : BaseCtrl(CommonUIConfig::RedeemUI) {}

  /// Asks for the redeem country's cards, unless a list has arrived.
  void OnPostGiftList();
  void OnPostGiftList(const std::string& country);
  /// Asks for that field of the player's record: once at once, or several times at intervals in place of any
  /// poll that is running.
  void FreshRedeemRecord(const std::string& field, int times);
  /// Asks once for the field that the payload names.
  void FreshRedeemRecord(const Payload& field) { FreshRedeemRecord(field.As<std::string>(), 1); }

 private:
  void OnInit() override;
  void AddListener() override;
  void AddServerListener() override;

  void InitRedeemInfo();
  void OnLogin() { m_redeemGifts = m_redeemPaypal = m_redeemMoney = false; }
  void RequestC2S_redeem(const Payload& args);
  void RequestC2S_redeem_cash(const Payload& args);
  void RequestC2S_credit2USD();
  void OnS2C_gift_list(const Protocol::S2C_gift_list& reply);
  void OnS2C_redeemGifts(const Protocol::S2C_redeem& reply);
  void OnS2C_redeemCash(const Protocol::S2C_redeem_cash& reply);
  void OnS2C_credit2USD() { m_redeemMoney = false; }
  void FinishRedeem(const std::string& error, std::string_view cardKind, const std::string& recordField);

  Handle<GiftCardModel> m_giftCardModel;
  bool m_initStatus = false;
  bool m_redeemGifts = false;
  bool m_redeemPaypal = false;
  bool m_redeemMoney = false;
  std::shared_ptr<TimerInfo> m_timer;
};

}  // namespace ProjectApp
