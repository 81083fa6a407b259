#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/CS611_googleplayCard/CS611_googleplayCard.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

class GPCardExchangeModel;

struct GPCardCongratulationInfo {
  Action closeUICallBack;
  Action adClickCallBack;
  Action successAddGPCardCallBack;
  bool AddGPCardFromOtherModule = false;  ///< The value is `AddGPCardValue` instead of the table's.
  float AddGPCardValue = 0;
};

class GPCardCongratulationModel : public BaseModel {};

class GPCardCongratulationUICtrl;

/// Offers one card for a rewarded video.
class GPCardCongratulationUI
    : public Screen<UI::CS611_googleplayCard::com_gpCardCongratulations, GPCardCongratulationUICtrl> {
 public:
  /// Rains the cards into the wallet, then closes; at once where there is nothing to fly.
  void DoGooglePlayCardFly();

 protected:
  // Null where the component lacks the child.
  Handle<Gui::Button> btn_googleClaim;
  Handle<Gui::Button> btn_noThanks;
  Handle<Gui::TextField> text_value;
  bool needFlyEffect = false;
  Handle<Gui::Loader> gld_gpCardEndPos;
  std::array<Handle<Gui::Image>, 5> img_gpCard;

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info, UILayerType::Normal); }
  void OnOpenBefore(const Payload&) override;
  void OnClose() override;

  std::vector<Handle<Gui::Image>> gpCardGraphs;  ///< The cards that the component has.
};

/// The popup as it opens: it takes its children from its component, and lets the cards fly.
class GPCardCongratulationUIRealize : public GPCardCongratulationUI {
  void OnBind() override;
};

class GPCardCongratulationUICtrl : public ScreenCtrl<GPCardCongratulationUIRealize> {
 public:
  GPCardCongratulationUICtrl()
      : ScreenCtrl(UICtrlMsg::GPCardCongratulationUI_Open, UICtrlMsg::GPCardCongratulationUI_Close,
                   CommonUIConfig::GooglePlayCardUI) {}

  void OpenUI(const Payload& info) override;

  /// The request of the popup that is open, or of the last one.
  const GPCardCongratulationInfo& Info() const { return m_info; }
  /// The value that the popup offers: the caller's, or the next row of the card table.
  float AddGooglePlayCard() const;

  void OnClaimClick();
  void OnNoThanksClick() { CloseUI(); }

 private:
  void OnInit() override;
  void OnWatchAdFinish(bool success);

  Handle<GPCardExchangeModel> exchangeModel;
  GPCardCongratulationInfo m_info;
};

}  // namespace ProjectApp
