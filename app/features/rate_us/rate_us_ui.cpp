/*
 * Runs three popups that route players by their rating. The star popup lights its row up to the
 * tapped star and hands the index to its controller, which opens the store popup for the last star
 * or the feedback popup for the others, then closes its own screen. Each follow-up popup wires its
 * action button straight to its own controller, which calls the channel.
 */
#include "app/features/rate_us/rate_us_ui.h"

#include "framework/net/channel/channel.h"
#include "framework/util/log_util.h"

namespace ProjectApp {

namespace {

using UI::CS602_rateUs::btn_star;

constexpr int kStarCount = 5;
// An index, not a count: stars 0 to 3 are lit, so the screen opens with four of the five.
constexpr int kLastStarLitAtFirst = 3;
constexpr int kNoStar = -1;

}  // namespace

void RateUsUI::OnOpenBefore(const Payload&) {
  ui->btn_close->onClick.Set({this, &RateUsUI::CtrlCloseUI});
  ui->list_star->itemRenderer = {this, &RateUsUI::OnItemRenderer};
  ui->list_star->SetItemCount(kStarCount);
  // Has to follow the item count, because it looks up a row for each star.
  SetStarLevel(kLastStarLitAtFirst);
}

void RateUsUI::OnItemRenderer(int index, Gui::Component& row) {
  // The row remembers its index, so that a click, which brings only the element, can be traced
  // back to a star.
  m_starItems[row].Index = index;
  row.onClick.Set({this, &RateUsUI::StarClickEvent});
}

void RateUsUI::StarClickEvent(Gui::Element& star) {
  const int index = m_starItems[star].Index;
  // The stars come first: the rating closes this screen.
  SetStarLevel(index);
  Ctrl()->SetRateUs(index);
}

void RateUsUI::SetStarLevel(int level) {
  for (int index = 0; index < kStarCount; ++index) {
    m_starItems[*ui->list_star->RowOf(index)].SetStatus(index <= level ? btn_star::Starstatus_down
                                                                       : btn_star::Starstatus_up);
  }
}

void RateUsUICtrl::OpenUI(const Payload& args) {
  ScreenCtrl::OpenUI(args);
  SetRateUs(kNoStar);
}

void RateUsUICtrl::SetRateUs(int index) {
  LogUtil::LogFormat("您评价了  {0}  星", index);
  // `OpenUI` passes -1, which ends here, so opening the screen sends the player nowhere.
  if (index < 0) return;
  SendUI(index == kStarCount - 1 ? UICtrlMsg::C_OpenFullRateUI : UICtrlMsg::C_OpenFeedBackUI);
  CloseUI();
}

void FullRateUI::OnOpenBefore(const Payload&) {
  ui->btn_rateUs->onClick.Set({&*Ctrl(), &FullRateUICtrl::OnFullRate});
  ui->btn_close->onClick.Set({this, &FullRateUI::CtrlCloseUI});
}

void FullRateUICtrl::OnFullRate() { Channel::Current().openAppInGooglePlay(); }

void FeedBackUI::OnOpenBefore(const Payload&) {
  ui->btn_feedback->onClick.Set({&*Ctrl(), &FeedBackUICtrl::OnFeedBack});
  ui->btn_close->onClick.Set({this, &FeedBackUI::CtrlCloseUI});
}

void FeedBackUICtrl::OnFeedBack() {
  // Without a mailbox the host writes to the address that it was configured with.
  Channel::Current().feedback("");
}

}  // namespace ProjectApp
