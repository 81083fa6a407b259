/*
 * Binds the redeem package's components: the windows for redeeming, for the gift wallet and for
 * entering an account, with the pieces nested in them. Code starts at a root and goes down through
 * typed members, for example from com_login to com_card to btn_card. Several structs have a
 * controller named cont_showStatus, each with its own pages, so a page constant is only meaningful
 * with the controller of the struct that declares it.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::C503_redeem {

inline constexpr std::string_view kPackageName = "C503_redeem";

/// A piece of com_card.
struct btn_card : Bound<Gui::Button> {
  UI_ITEM(btn_card, "ui://mtfvwwxu5v0r1c");
  // Colours of the button alone. Blue is 1 here, while 1 on the enclosing com_card is Google Play,
  // so setting a card's brand and its colour takes two calls on two controllers.
  UI_PAGE(Showstatus_orange, 0);
  UI_PAGE(Showstatus_blue, 1);
  UI_PAGE(Showstatus_green, 2);

  UI_FIELD(0, Gui::Controller, cont_showStatus);
  UI_FIELD(4, Gui::TextField, text_diamondNumber);
};

/// Driven by CashCardGCtrl; a piece of com_login.
struct com_card : Bound<Gui::Component> {
  UI_ITEM(com_card, "ui://mtfvwwxu6r5j8");
  // Seven brands, numbered 0 to 6. The number is the page's position in the layout, so a brand
  // added in the middle would shift those after it.
  UI_PAGE(Showstatus_Amazon, 0);
  UI_PAGE(Showstatus_Google_play, 1);
  UI_PAGE(Showstatus_iTunes, 2);
  UI_PAGE(Showstatus_Playstation_Network, 3);
  UI_PAGE(Showstatus_Steam_Wallet, 4);
  UI_PAGE(Showstatus_Xbox_Live, 5);
  UI_PAGE(Showstatus_PayPal, 6);

  UI_FIELD(0, Gui::Controller, cont_showStatus);
  UI_FIELD(4, C503_redeem::btn_card, btn_card);
  UI_FIELD(5, Gui::TextField, text_symbol);
  UI_FIELD(6, Gui::TextField, text_cashNumber);
};

/// Driven by CashGCtrl; a piece of com_redeem.
struct com_cashRedeem : Bound<Gui::Component> {
  UI_ITEM(com_cashRedeem, "ui://mtfvwwxuanuh24");

  UI_FIELD(3, Gui::TextField, text_diamond);
  // The currency symbol and the amount are separate texts, here and again in the obtained sum
  // below, so a change of currency has to reach both symbols.
  UI_FIELD(5, Gui::TextField, text_symol);
  UI_FIELD(6, Gui::TextField, text_cash);
  UI_FIELD(13, Gui::TextField, text_diamondConsume);
  UI_FIELD(14, Gui::TextField, text_obtainCashSymol);
  UI_FIELD(15, Gui::TextField, text_obtainCash);
  UI_FIELD(16, Gui::Button, btn_redeem);
};

/// Driven by GiftCardGCtrl; a piece of com_redeem.
struct com_giftRedeem : Bound<Gui::Component> {
  UI_ITEM(com_giftRedeem, "ui://mtfvwwxuanuh22");

  UI_FIELD(3, Gui::TextField, text_diamond);
  UI_FIELD(5, Gui::TextField, text_country);
  UI_FIELD(6, Gui::Loader, gld_flag);
  UI_FIELD(7, Gui::List, list_giftRedeem);
};

/// The root of GiftWalletUI.
struct com_giftWallet : Bound<Gui::Component> {
  UI_ITEM(com_giftWallet, "ui://mtfvwwxu6r5j0");

  UI_FIELD(1, Gui::Button, btn_close);
  UI_FIELD(9, Gui::List, list_giftWalletList);
};

/// Driven by GiftWalletItemGCtrl.
struct com_giftWalletIten : Bound<Gui::Component> {
  UI_ITEM(com_giftWalletIten, "ui://mtfvwwxu6r5j6");
  // Processing and pending are different pages, 0 and 4, with the finished outcomes between them;
  // a status number from elsewhere fits only if it keeps this same order.
  UI_PAGE(Showstatus_processing, 0);
  UI_PAGE(Showstatus_succeed, 1);
  UI_PAGE(Showstatus_failed, 2);
  UI_PAGE(Showstatus_vioaltion, 3);
  UI_PAGE(Showstatus_pending, 4);

  UI_FIELD(0, Gui::Controller, cont_showStatus);
  UI_FIELD(1, Gui::TextField, text_time);
  UI_FIELD(2, Gui::TextField, text_gift);
  UI_FIELD(3, Gui::TextField, text_status);
};

/// Driven by CashRayPalGCtrl; a piece of com_login.
struct com_payPal : Bound<Gui::Component> {
  UI_ITEM(com_payPal, "ui://mtfvwwxu6r5jt");

  UI_FIELD(1, Gui::TextField, text_Paypal);
};

/// The root of RedeemLoginUI.
struct com_login : Bound<Gui::Component> {
  UI_ITEM(com_login, "ui://mtfvwwxu6r5j7");
  // Two controllers work side by side in this window, and both sets of pages start at 0.
  // Showstatus values belong to cont_showStatus and Topshow values to cont_topShow; the compiler
  // cannot catch a mix-up if both are plain integers.
  UI_PAGE(Showstatus_email, 0);
  UI_PAGE(Showstatus_login, 1);
  UI_PAGE(Showstatus_confrim, 2);
  UI_PAGE(Topshow_giftCard, 0);
  UI_PAGE(Topshow_paypalCard, 1);

  UI_FIELD(0, Gui::Controller, cont_showStatus);
  UI_FIELD(1, Gui::Controller, cont_topShow);
  UI_FIELD(1, Gui::Button, btn_close);
  UI_FIELD(4, C503_redeem::com_card, com_card);
  // Bound along with com_card whichever Topshow page is selected, so the code has to fill the one
  // that belongs to the page it picks.
  UI_FIELD(5, com_payPal, com_raypal);
  UI_FIELD(7, Gui::TextField, text_errCode);
  UI_FIELD(8, Gui::Button, btn_redeem);
  UI_FIELD(13, Gui::TextInput, textp_email);
  UI_FIELD(14, Gui::TextInput, textp_retype);
  UI_FIELD(15, Gui::TextField, text_emailErr);
  UI_FIELD(19, Gui::Button, btn_google);
  UI_FIELD(20, Gui::Button, btn_facebook);
};

/// Driven by PayPalCardGCtrl; a piece of com_redeem.
struct com_payPalRedeem : Bound<Gui::Component> {
  UI_ITEM(com_payPalRedeem, "ui://mtfvwwxuanuh23");

  UI_FIELD(2, Gui::TextField, text_symol);
  UI_FIELD(3, Gui::TextField, text_cash);
  UI_FIELD(5, Gui::TextField, text_country);
  UI_FIELD(6, Gui::Loader, gld_flag);
  UI_FIELD(7, Gui::List, list_payPalRedeem);
};

/// The root of RedeemUI.
struct com_redeem : Bound<Gui::Component> {
  UI_ITEM(com_redeem, "ui://mtfvwwxu6r5j10");
  UI_PAGE(Showstatus_diamond, 0);
  UI_PAGE(Showstatus_cash, 1);
  UI_PAGE(Showstatus_redeem, 2);

  UI_FIELD(0, Gui::Controller, cont_showStatus);
  UI_FIELD(1, Gui::Button, btn_close);
  // The toggles lie in the reverse order of their pages: children 5, 6 and 7 stand for redeem (2),
  // cash (1) and diamond (0). A page index therefore cannot be had by subtracting 5 from the
  // place.
  UI_FIELD(5, Gui::Button, btn_redeemToggle);
  UI_FIELD(6, Gui::Button, btn_cashToggle);
  UI_FIELD(7, Gui::Button, btn_diamondToggle);
  UI_FIELD(8, C503_redeem::com_giftRedeem, com_giftRedeem);
  UI_FIELD(9, C503_redeem::com_payPalRedeem, com_payPalRedeem);
  UI_FIELD(10, C503_redeem::com_cashRedeem, com_cashRedeem);
  UI_FIELD(11, Gui::Button, btn_giftWallet);
};

using C503_redeemBinder = Binder<btn_card, com_giftWallet, com_redeem, com_giftWalletIten, com_login,
                                 com_card, com_payPal, com_giftRedeem, com_payPalRedeem, com_cashRedeem>;

}  // namespace UI::C503_redeem
