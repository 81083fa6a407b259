#pragma once

#include "app/features/redeem/redeem_models.h"
#include "app/shell/game_screen.h"
#include "app/shell/list_rows.h"
#include "app/ui_packages/C503_redeem/C503_redeem.h"

namespace ProjectApp {

/// A gift card, whose button leads to the confirmation.
class CashCardGCtrl : public GCtrl<UI::C503_redeem::com_card, GiftCardData> {
 public:
  using GCtrl::GCtrl;

 private:
  void AddListener() override { ui->btn_card->onClick.Set({this, &CashCardGCtrl::CashRedeemEvent}); }
  void OnFreshView() override;
  void SetControllerStatus();
  void CashRedeemEvent() { SendUI(UICtrlMsg::C_OpenCashLoginUI, mData); }
};

/// A PayPal amount, which leads to the confirmation.
class CashRayPalGCtrl : public GCtrl<UI::C503_redeem::com_payPal, RedeemVO> {
 public:
  using GCtrl::GCtrl;

 private:
  void AddListener() override { ui->onClick.Set({this, &CashRayPalGCtrl::CashRedeemEvent}); }
  void OnFreshView() override;
  void CashRedeemEvent() { SendUI(UICtrlMsg::C_OpenCashLoginUI, mData); }
};

/// The tab that sells gift cards for diamonds.
class GiftCardGCtrl : public GCtrl<UI::C503_redeem::com_giftRedeem> {
 public:
  using GCtrl::GCtrl;

  void SetTopInfo();
  void SetGiftCardListInfo();

 private:
  void InitUI() override;
  void GiftCardItemRenderList(int index, Gui::Component& item);

  Handle<GiftCardModel> m_giftCardModel;
  ListRows<CashCardGCtrl> m_giftCardItems;
};

/// The tab that pays cash out.
class PayPalCardGCtrl : public GCtrl<UI::C503_redeem::com_payPalRedeem> {
 public:
  using GCtrl::GCtrl;

  void SetTopInfo();
  void SetPayPalCardListInfo();

 private:
  void InitUI() override;
  void RaypalItemRenderList(int index, Gui::Component& item);

  Handle<PayPalCardModel> m_payPalCardModel;
  ListRows<CashRayPalGCtrl> m_raypalItems;
};

/// The tab that turns diamonds into cash.
class CashGCtrl : public GCtrl<UI::C503_redeem::com_cashRedeem> {
 public:
  using GCtrl::GCtrl;

  void SetTopInfo();
  void SetRedeemInfo();

 private:
  void InitUI() override;
  void OnRedeemEvent();
};

}  // namespace ProjectApp
