/*
 * Binds the invite package's layout components to typed structs, so that a screen reaches its
 * texts, buttons and controllers as members. UI_PAGE names a controller page by its index, and
 * UI_FIELD ties a member to its place in the component. A gap in those places is a child that has
 * no member here. The places and page numbers repeat the layout's own order, so the two must
 * change together. The binder at the end lists all the structs of the namespace.
 */
#pragma once

#include "app/ui_packages/binding.h"

namespace UI::C501_invite {

inline constexpr std::string_view kPackageName = "C501_invite";

/// A piece of com_invite.
struct com_invitedStatus : Bound<Gui::Component> {
  UI_ITEM(com_invitedStatus, "ui://me4bhbpl5v0rr");
  UI_PAGE(Invitedstatus_giftOff, 0);
  UI_PAGE(Invitedstatus_giftOn, 1);

  // Controller 0 and child 0 can stand side by side because controllers and children are numbered
  // separately.
  UI_FIELD(0, Gui::Controller, cont_invitedStatus);
  UI_FIELD(0, Gui::TextField, text_diamondsNumber);
  UI_FIELD(1, Gui::Loader, gld_Diamonds);
};

/// A piece of com_invite.
struct com_inviteCode : Bound<Gui::Component> {
  UI_ITEM(com_inviteCode, "ui://me4bhbplpkul7");

  UI_FIELD(0, Gui::Image, imgInvitationCode);
  UI_FIELD(1, Gui::TextField, text_invitationCode);
  UI_FIELD(2, Gui::Image, btn_copy);
};

/// A piece of com_invite.
struct com_inviteLink : Bound<Gui::Component> {
  UI_ITEM(com_inviteLink, "ui://me4bhbplpkulb");

  UI_FIELD(1, Gui::TextField, text_invitationLink);
  UI_FIELD(2, Gui::Image, btn_copy);
};

/// The root of InviteUI.
struct com_invite : Bound<Gui::Component> {
  UI_ITEM(com_invite, "ui://me4bhbplpkul0");
  UI_PAGE(Invitedstatus_giftOff, 0);
  UI_PAGE(Invitedstatus_giftOn, 1);

  UI_FIELD(0, Gui::Controller, cont_invitedStatus);
  // The type is qualified because the member takes its name; C++ does not let one name mean the
  // type and then the member within a class.
  UI_FIELD(3, C501_invite::com_invitedStatus, com_invitedStatus);
  UI_FIELD(8, Gui::Button, btn_wakeUp);
  // A plain component in spite of its prefix; the copy control is its child btn_copy, which is an
  // image.
  UI_FIELD(9, com_inviteCode, btn_invitationCode);
  UI_FIELD(10, com_inviteLink, btn_invitationLink);
  UI_FIELD(13, Gui::Button, btn_beinvited);
  UI_FIELD(14, Gui::Button, btn_shareInvited);
  UI_FIELD(21, Gui::TextField, text_friendNumber);
  UI_FIELD(22, Gui::TextField, text_invatationRewards);
  UI_FIELD(24, Gui::Button, btn_close);
};

/// The root of ReferralCodeUI.
struct com_referralCodePop : Bound<Gui::Component> {
  UI_ITEM(com_referralCodePop, "ui://me4bhbpld37bv");
  UI_PAGE(Errtextshow_noErr, 0);
  UI_PAGE(Errtextshow_haveErr, 1);

  UI_FIELD(0, Gui::Controller, cont_ErrTextShow);
  UI_FIELD(1, Gui::Button, btn_close);
  UI_FIELD(8, Gui::TextField, text_err);
  UI_FIELD(9, Gui::TextInput, textp_InputCode);
  UI_FIELD(10, Gui::Button, btn_inviteGo);
  UI_FIELD(12, Gui::TextField, text_invateRewards);
};

using C501_inviteBinder =
    Binder<com_invitedStatus, com_referralCodePop, com_invite, com_inviteCode, com_inviteLink>;

}  // namespace UI::C501_invite
