/*
 * Plays the cashing out of diamonds for gift cards through the whole game, against a server whose
 * settings a test hands in as JSON. Start has to come first, since there is no session before it;
 * it waits for the main screen, then asks for the cards that fill the model. From there the tests
 * go through the screens with Confirm or send orders straight to the controller, and read the
 * outcome from the shown texts and the stored credit.
 */
#include <gtest/gtest.h>

#include "app/features/redeem/redeem_ctrl.h"
#include "app/features/redeem/redeem_login_ui.h"
#include "app/features/redeem/redeem_type.h"
#include "app/shell/common/common_global.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/core/module_mgr.h"
#include "platform/ui/inspect.h"
#include "platform/ui/widgets.h"
#include "tools/playtest/session.h"

namespace ProjectApp {
namespace {

/// The whole game, once the server's gift cards have arrived. Their tab is hidden, so no script reaches them.
class GiftCards : public testing::Test {
 protected:
  void Start(const std::string& serverSettings) {
    Playtest::SessionOptions options;
    options.serverSettings = serverSettings;
    game.emplace(options);
    game->WaitUntil([this] { return game->IsOpen("MainUI"); }, 20);
    game->Wait(1);
    SendCtrl(CtrlMsg::InitRedeemInfo);
    game->Wait(1);
  }

  static const GiftCardModel& Model() { return *ModuleMgr::Instance().GetModel<GiftCardModel>(); }
  std::string Text(const std::string& path) { return Gui::ShownText(game->Find(path)); }

  // Closes the screen before opening it, so a second card can be confirmed while the screen of the
  // first is still up. The form wants the address twice, hence the two inputs.
  void Confirm(const GiftCardData& card) {
    SendUI(UICtrlMsg::C_CloseCashLoginUI);
    SendUI(UICtrlMsg::C_OpenCashLoginUI, card);
    for (const char* input : {"RedeemLoginUI/textp_email", "RedeemLoginUI/textp_retype"})
      dynamic_cast<Gui::TextInput&>(*game->Find(input)).SetText("ann@example.com");
    game->Tap("RedeemLoginUI/btn_redeem");
  }

  std::optional<Playtest::Session> game;
};

// The settings list cards for US alone, so FR falls back to them; of the two providers there,
// iTunes is the one that is left.
TEST_F(GiftCards, ACountryWithoutCardsGetsThoseOfTheUnitedStatesLessPayPals) {
  Start(R"({"conf": {"redeem_cash": {"country": "FR"}}, "gift_list": {"US": [
    {"provider": "PayPal", "gifts": [
      {"id": 1, "currency": "$", "type": "cash", "credit": 10, "amount": 1, "expire": 0}]},
    {"provider": "iTunes", "gifts": [
      {"id": 2, "currency": "$", "type": "gift card", "credit": 20, "amount": 2, "expire": 0}]}]}})");
  ASSERT_EQ(Global().Country(), "FR");
  EXPECT_EQ(Model().GiftCountry, "US");
  ASSERT_EQ(Model().GiftCardList().size(), 1u);
  EXPECT_EQ(Model().GiftCardList()[0].provider, "iTunes");
}

TEST_F(GiftCards, ACardIsPaidForInDiamondsAndEndsUpInTheWallet) {
  Start(R"({"new_player": {"credit": 60000}})");
  const GiftCardData card = Model().GiftCardList().at(0);
  Confirm(card);
  EXPECT_EQ(Text("RedeemLoginUI/com_card/btn_card/text_diamondNumber"), "50000");
  game->Wait(4);
  EXPECT_TRUE(Text("RedeemLoginUI/text_errCode").starts_with("Congratulations!"));
  // 60000 less the 50000 of the card leaves 10000, too little for the second one below.
  EXPECT_EQ(Prefs().credit, 10000);

  Confirm(card);
  EXPECT_EQ(Text("TipsUI/text_content"), "NOT ENOUGH DIAMONDS");

  SendUI(UICtrlMsg::C_OpenGiftWalletUI, 0);
  EXPECT_EQ(Text("GiftWalletUI/list_giftWalletList/0/text_gift"), "Amazon gift card $5");
}

// The first two orders go out with no frame between them, so the second meets one that is still
// unanswered: 100000 falls to 50000, not to 0. Once the reply is in, the same order is accepted
// again and takes the rest.
TEST_F(GiftCards, ASecondRequestBeforeTheReplyBuysNoSecondCard) {
  Start(R"({"new_player": {"credit": 100000}})");
  const RedeemGiftCardInfo order{"ann@example.com", Model().GiftCardList().at(0)};
  SendCtrl(CtrlMsg::RedeemGifts, order);
  SendCtrl(CtrlMsg::RedeemGifts, order);
  game->Wait(1);
  EXPECT_EQ(Prefs().credit, 50000);

  SendCtrl(CtrlMsg::RedeemGifts, order);
  game->Wait(1);
  EXPECT_EQ(Prefs().credit, 0);
}

TEST_F(GiftCards, TheCashOutScreenOpensOnlyOnATabThatItHas) {
  Start("{}");
  SendUI(UICtrlMsg::C_OpenRedeemUI, RedeemType::cash);
  EXPECT_TRUE(game->IsReachable("RedeemUI/com_cashRedeem/btn_redeem"));
  SendUI(UICtrlMsg::C_CloseRedeemUI);
  // 7 names none of the tabs; the screen then shows its PayPal list.
  SendUI(UICtrlMsg::C_OpenRedeemUI, static_cast<RedeemType>(7));
  EXPECT_TRUE(game->IsReachable("RedeemUI/com_payPalRedeem/list_payPalRedeem/0"));
}

}  // namespace
}  // namespace ProjectApp
