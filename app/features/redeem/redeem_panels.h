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

/// The tab that sells gift cards for diamonds. Build it as `GiftCardGCtrlRealize`, which takes its children.
class GiftCardGCtrl : public GCtrl<UI::C503_redeem::com_giftRedeem> {
 public:
  using GCtrl::GCtrl;

  void SetTopInfo();
  void SetDiamondsText();
  void SetCountryUrl();
  void SettCountryText();
  void SetGiftCardListInfo();

 protected:
  void InitUI() override;

  // Null where the component lacks the child.
  Handle<Gui::TextField> text_diamond;
  Handle<Gui::Loader> gld_flag;
  Handle<Gui::TextField> text_country;
  Handle<Gui::List> list_giftRedeem;

 private:
  void GiftCardItemRenderList(int index, Gui::Component& item);

  Handle<GiftCardModel> m_giftCardModel;
  ListRows<CashCardGCtrl> m_giftCardItems;
};

/// The gift-card tab as the screen builds it: it takes its children from its component and shows the cards.
class GiftCardGCtrlRealize : public GiftCardGCtrl {
 public:
  using GiftCardGCtrl::GiftCardGCtrl;

 private:
  void OnBind() override;
  void InitUI() override;
};

/// The tab that pays cash out. Build it as `PayPalCardGCtrlRealize`, which takes its children.
class PayPalCardGCtrl : public GCtrl<UI::C503_redeem::com_payPalRedeem> {
 public:
  using GCtrl::GCtrl;

  void SetTopInfo();
  void SetSymolText();
  void SetCashText();
  void SetCountryUrl();
  void SetCountryText();
  void SetPayPalCardListInfo();

 protected:
  void InitUI() override;

  // Null where the component lacks the child.
  Handle<Gui::TextField> text_symol;
  Handle<Gui::TextField> text_cash;
  Handle<Gui::Loader> gld_flag;
  Handle<Gui::TextField> text_country;
  Handle<Gui::List> list_payPalRedeem;

 private:
  void RaypalItemRenderList(int index, Gui::Component& item);

  Handle<PayPalCardModel> m_payPalCardModel;
  ListRows<CashRayPalGCtrl> m_raypalItems;
};

/// The PayPal tab as the screen builds it: it takes its children from its component and shows the amounts.
class PayPalCardGCtrlRealize : public PayPalCardGCtrl {
 public:
  using PayPalCardGCtrl::PayPalCardGCtrl;

 private:
  void OnBind() override;
  void InitUI() override;
};

/// The tab that turns diamonds into cash. Build it as `CashGCtrlRealize`, which takes its children.
class CashGCtrl : public GCtrl<UI::C503_redeem::com_cashRedeem> {
 public:
  using GCtrl::GCtrl;

  void SetTopInfo();
  void SetDiamondsText();
  void SetCashText();
  void SetSymolText();
  /// What the next conversion costs and brings.
  void SetRedeemInfo();
  void SetDiamondConsumeText();
  void SetObtainCashText();
  void SetObtainCashSymolText();

 protected:
  void InitUI() override;

  // Null where the component lacks the child.
  Handle<Gui::TextField> text_diamond;
  Handle<Gui::TextField> text_cash;
  Handle<Gui::TextField> text_symol;
  Handle<Gui::TextField> text_diamondConsume;
  Handle<Gui::TextField> text_obtainCash;
  Handle<Gui::TextField> text_obtainCashSymol;
  Handle<Gui::Button> btn_redeem;

 private:
  void OnRedeemEvent();
};

/// The conversion tab as the screen builds it: it takes its children from its component and shows the rates.
class CashGCtrlRealize : public CashGCtrl {
 public:
  using CashGCtrl::CashGCtrl;

 private:
  void OnBind() override;
  void InitUI() override;
};

}  // namespace ProjectApp
