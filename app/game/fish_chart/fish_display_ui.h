#pragma once

#include "app/shell/game_screen.h"
#include "app/ui_packages/G009_fish/G009_fish.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

class FishDisplayModel : public BaseModel {};

/// The chart of each place's species: those found first, the rest as silhouettes.
class FishDisplayUI : public Screen<UI::G009_fish::com_fishChart> {
  struct FishItemData {
    int id;
    bool isOwn;
  };

  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpen(const Payload&) override;
  void SetFish();
  void OnItemRenderer(int index, Gui::Component& row);

  std::vector<FishItemData> m_dataList;
};

class FishDisplayUICtrl : public ScreenCtrl<FishDisplayUI> {
 public:
  FishDisplayUICtrl() : ScreenCtrl(UICtrlMsg::FishDisplayUI_Open, UICtrlMsg::FishDisplayUI_Close) {}
};

}  // namespace ProjectApp
