/*
 * Binds the wake-up package's components: two window roots, the help button nested in one of them,
 * and a friend's row. The root of the main window reaches the help button as a typed member, while
 * list_friendList is bound only as a plain list, so its rows have no members in the root.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::C502_wakeUp {

inline constexpr std::string_view kPackageName = "C502_wakeUp";

/// A piece of com_wakeUp.
struct btn_needHelp : Bound<Gui::Button> {
  // Derives from the button type, so it serves as a button and still gives typed access to its
  // label.
  UI_ITEM(btn_needHelp, "ui://mu5iunq1bwwpd");

  UI_FIELD(0, Gui::RichTextField, textNeedHelp);
};

/// The root of WakeUpRuleUI.
struct com_rulePop : Bound<Gui::Component> {
  UI_ITEM(com_rulePop, "ui://mu5iunq1bwwp0");

  UI_FIELD(2, Gui::Button, btn_close);
  UI_FIELD(4, Gui::RichTextField, rtext_ruleContent);
};

/// The root of WakeUpUI.
struct com_wakeUp : Bound<Gui::Component> {
  UI_ITEM(com_wakeUp, "ui://mu5iunq1bwwp5");
  // The numbers run against the controller's name: 0 is the empty page and 1 the page with
  // friends, so an "is null" flag must be inverted before it is used as the index.
  UI_PAGE(Friendisnull_noFriends, 0);
  UI_PAGE(Friendisnull_haveFriends, 1);

  UI_FIELD(0, Gui::Controller, cont_friendIsNull);
  UI_FIELD(2, Gui::Button, btn_close);
  UI_FIELD(10, Gui::List, list_friendList);
  UI_FIELD(12, Gui::Button, btn_free);
  UI_FIELD(13, C502_wakeUp::btn_needHelp, btn_needHelp);
  UI_FIELD(17, Gui::TextField, text_allFriends);
  UI_FIELD(20, Gui::TextField, text_activedNumber);
  UI_FIELD(23, Gui::TextField, text_receivedReward);
  UI_FIELD(27, Gui::TextField, text_pendingReward);
  UI_FIELD(30, Gui::Button, btn_invited);
};

/// Driven by WakeUpItemGCtrl.
struct com_wakeUpItem : Bound<Gui::Component> {
  UI_ITEM(com_wakeUpItem, "ui://mu5iunq1bwwp8");

  UI_FIELD(1, Gui::TextField, text_total);
  UI_FIELD(3, Gui::TextField, text_pending);
  UI_FIELD(6, Gui::Loader, gld_head);
  UI_FIELD(7, Gui::TextField, text_playerName);
};

using C502_wakeUpBinder = Binder<com_rulePop, com_wakeUp, com_wakeUpItem, btn_needHelp>;

}  // namespace UI::C502_wakeUp
