#pragma once

#include "app/game/main/collect_buttons.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/G009_fish/G009_fish.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

class UnlockFishModel : public BaseModel {
 public:
  std::vector<int> idList;  ///< Of this cast, and still to be presented.
};

/// Presents a species caught for the first time and pays its award. Its payload is the id. However it closes,
/// the species counts as found and the next is presented.
class UnlockFishUI : public Screen<UI::G009_fish::com_unlock> {
  void SetUIInfo(UIInfo& info) override;
  void OnOpen(const Payload& fishId) override;
  void OnClose() override;

  CollectButtons m_buttons;
  int m_fishId = 0;
};

class UnlockFishUICtrl : public ScreenCtrl<UnlockFishUI> {
 public:
  UnlockFishUICtrl() : ScreenCtrl(UICtrlMsg::UnlockFishUI_Open, UICtrlMsg::UnlockFishUI_Close) {}

  /// Takes a list of ids, or goes on with the one that it has.
  void OpenUI(const Payload& fishIds) override;

 private:
  void AddListener() override;
};

}  // namespace ProjectApp
