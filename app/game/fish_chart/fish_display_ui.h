#pragma once

#include "app/shell/g_ctrl.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/G009_fish/G009_fish.h"
#include "framework/core/base_model.h"
#include "framework/util/compatable_values.h"

namespace ProjectApp {

class FishDisplayModel : public BaseModel {};

/// One species of the chart.
struct FishItemData {
  int id = 0;          ///< Of its row in the fish table.
  bool isOwn = false;  ///< The player has found it.
};

/// One row of the chart: a species found, with its picture and value, or else its silhouette.
class FishItem : public BaseGCtrl<UI::G009_fish::com_fishList, FishItemData> {
 public:
  using BaseGCtrl::BaseGCtrl;

 private:
  void OnRefreshUI() override;
};

/// The chart of each place's species: those found first, the rest as silhouettes.
class FishDisplayUI : public Screen<UI::G009_fish::com_fishChart> {
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpen(const Payload&) override;
  void InitNormal();
  void SetFish();
  /// Found species first, each group by id.
  void SortFishData();
  void OnItemRenderer(int index, Gui::Component& row);
  Owned<FishItem> OnNewFishItem(const Handle<Gui::Element>& row);

  CompatableValues<Handle<Gui::Element>, Owned<FishItem>> m_fishItemDic{
      [this](const Handle<Gui::Element>& row) { return OnNewFishItem(row); }};
  std::vector<FishItemData> m_dataList;  ///< The rows of the page, in their order.
};

class FishDisplayUICtrl : public ScreenCtrl<FishDisplayUI> {
 public:
  FishDisplayUICtrl() : ScreenCtrl(UICtrlMsg::FishDisplayUI_Open, UICtrlMsg::FishDisplayUI_Close) {}
};

}  // namespace ProjectApp
