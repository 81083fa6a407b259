#pragma once

#include "app/shell/g_ctrl.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/G003_map/G003_map.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

class MapModel : public BaseModel {};

/// One place on the map; its data is its position there, from 0.
class MapItem : public BaseGCtrl<UI::G003_map::com_place, int> {
 public:
  using BaseGCtrl::BaseGCtrl;
  void Init() override { ui->onClick.Set({this, &MapItem::OnClick}); }

 private:
  void OnRefreshUI() override;
  void OnClick();

  bool m_isUnlock = false;
};

/// Lets the player pick any place that the line reaches. The world follows when the map closes.
class MapUI : public Screen<UI::G003_map::com_map> {
  void SetUIInfo(UIInfo& info) override { info.layerType = UILayerType::Top; }
  void OnOpen(const Payload&) override;
  void OnClose() override;
  void OnUpdateLayer();

  std::vector<Owned<MapItem>> m_items;
};

/// Also sounds a fanfare when a longer line reaches the next place.
class MapUICtrl : public ScreenCtrl<MapUI> {
 public:
  MapUICtrl() : ScreenCtrl(UICtrlMsg::MapUI_Open, UICtrlMsg::MapUI_Close) {}

  /// The id of the place whose depths hold that length of line; else the last.
  static int GetState(int depth);

 private:
  void AddListener() override;
};

}  // namespace ProjectApp
