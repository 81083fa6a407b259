/*
 * Typed handles for a trial window, a friends window and one friend entry. Page numbers stand in
 * the class that holds the controller they belong to. The friends window and the friend entry each
 * have a cont_invit of their own with the same two page numbers, and these are two separate
 * controllers in two separate components.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::CS610_paypalTrial {

inline constexpr std::string_view kPackageName = "CS610_paypalTrial";

/// A piece of com_paypalTrial.
struct btn_cutTime : Bound<Gui::Button> {
  UI_ITEM(btn_cutTime, "ui://nbv7hwyrgcgk8");

  UI_FIELD(1, Gui::TextField, text_buttonReduce);
};

/// Driven by PayPalTrialFriendItemGCtrl.
struct com_friendItem : Bound<Gui::Component> {
  UI_ITEM(com_friendItem, "ui://nbv7hwyrgcgkh");
  UI_PAGE(Invit_inviting, 0);
  UI_PAGE(Invit_invited, 1);

  UI_FIELD(0, Gui::Controller, cont_invit);
  UI_FIELD(1, Gui::TextField, text_userName);
  UI_FIELD(2, Gui::Button, btn_Inviting);
  UI_FIELD(4, Gui::Loader, gld_usericon);
};

/// The root of PayPalTrialUI.
struct com_paypalTrial : Bound<Gui::Component> {
  UI_ITEM(com_paypalTrial, "ui://nbv7hwyrgcgk0");
  // Four pages of one controller, so one of these states is selected at a time.
  UI_PAGE(Button_2hTime, 0);
  UI_PAGE(Button_2hTimeGray, 1);
  UI_PAGE(Button_noReached, 2);
  UI_PAGE(Button_get, 3);

  UI_FIELD(0, Gui::Controller, cont_button);
  UI_FIELD(3, Gui::TextField, text_cardName);
  UI_FIELD(4, Gui::Button, btn_close);
  // The element is named btn_watchAdCooling while its class is btn_cutTime; the field follows the
  // element and the type follows the class, which gives access to text_buttonReduce.
  UI_FIELD(6, btn_cutTime, btn_watchAdCooling);
  UI_FIELD(8, Gui::TextField, text_redeemUSD);
  UI_FIELD(9, Gui::Button, btn_whatsapp);
  UI_FIELD(13, Gui::TextField, text_hour);
  UI_FIELD(14, Gui::TextField, text_minute);
  UI_FIELD(15, Gui::TextField, text_second);
  UI_FIELD(20, Gui::TextField, text_requireFriendsCount);
  UI_FIELD(23, Gui::TextField, text_requireCoolingTime);
  UI_FIELD(24, Gui::TextField, text_adCoolingTime);
  UI_FIELD(25, Gui::Button, btn_get);
  UI_FIELD(30, Gui::Button, btn_friendList);
};

/// The root of PayPalTrialFriendsUI.
struct com_paypalTrialFriends : Bound<Gui::Component> {
  UI_ITEM(com_paypalTrialFriends, "ui://nbv7hwyrgcgkb");
  UI_PAGE(Invit_inviting, 0);
  UI_PAGE(Invit_invited, 1);

  UI_FIELD(0, Gui::Controller, cont_invit);
  UI_FIELD(3, Gui::Button, btn_close);
  UI_FIELD(4, Gui::TextField, text_cardName);
  UI_FIELD(5, Gui::List, list_friends);
};

using CS610_paypalTrialBinder = Binder<com_paypalTrial, btn_cutTime, com_paypalTrialFriends, com_friendItem>;

}  // namespace UI::CS610_paypalTrial
