#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/CS611_googleplayCard/CS611_googleplayCard.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

struct GPCardCongratulationInfo {
  Action closeUICallBack;
  Action adClickCallBack;
  Action successAddGPCardCallBack;
  bool AddGPCardFromOtherModule = false;  ///< The value is `AddGPCardValue` instead of the table's.
  float AddGPCardValue = 0;
};

class GPCardCongratulationModel : public BaseModel {};

/// Offers one card for a rewarded video.
class GPCardCongratulationUI : public Screen<UI::CS611_googleplayCard::com_gpCardCongratulations> {
  void SetUIInfo(UIInfo& info) override { DescribePopup(info, UILayerType::Normal); }
  void OnOpen(const Payload& info) override;
  void OnClose() override {
    if (baseUICtrl) m_info.closeUICallBack();  // At a quit there is no flow left to go on.
  }
  void OnClaimClick();
  void DoGooglePlayCardFly();
  std::array<Handle<Gui::Image>, 5> Cards() const;

  GPCardCongratulationInfo m_info;
  float m_value = 0;
  bool m_isClaiming = false;
};

class GPCardCongratulationUICtrl : public ScreenCtrl<GPCardCongratulationUI> {
 public:
  GPCardCongratulationUICtrl()
      : ScreenCtrl(UICtrlMsg::GPCardCongratulationUI_Open, UICtrlMsg::GPCardCongratulationUI_Close,
                   CommonUIConfig::GooglePlayCardUI) {}

  void OpenUI(const Payload& info) override;
};

}  // namespace ProjectApp
