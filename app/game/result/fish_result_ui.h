#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/G006_result/G006_result.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

class FishResultModel : public BaseModel {
 public:
  double resultGold = 10000;  ///< What the current result pays; summed anew at each opening.
};

/// Counts a catch out, one payment after another, and pays the sum. The card for a box fish and the popups
/// for new species follow. Its payload is the list of the caught ids.
class FishResultUI : public Screen<UI::G006_result::com_result> {
 public:
  /// After the coins have landed: the card for a box fish, then the new species among the caught ids.
  static void OnAnimFinish(const std::vector<int>& idList);

 private:
  struct GoldTextData {
    double amount;
    bool isSpecial;  ///< It flashes.
  };

  void SetUIInfo(UIInfo& info) override;
  void OnOpen(const Payload& fishIds) override;
  static std::vector<GoldTextData> PaymentsFor(const std::vector<int>& fishIds);
  void ShowGoldText(GoldTextData payment, float duration);
  void ShowUI();
  void OnCollectClick();
  void OnCollectX3Click();

  std::vector<int> m_idList;
  bool m_isPaying = false;  ///< One result pays once: set from the first collect until a video fails.
};

/// Decides what a finished cast shows. Exactly one `ResultProcedureFinish` ends each.
class FishResultUICtrl : public ScreenCtrl<FishResultUI> {
 public:
  FishResultUICtrl() : ScreenCtrl(UICtrlMsg::FishResultUI_Open, UICtrlMsg::FishResultUI_Close) {}

  void OpenUI(const Payload& fishIds) override;

 private:
  void AddListener() override;
  void OnProcedureFinish();
};

/// Whether the fish is a species that pays and is collected, as a box is not.
bool IsSpecies(int fishId);

}  // namespace ProjectApp
