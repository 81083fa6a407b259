#pragma once

#include "app/shell/config/fishing_tables.h"
#include "app/shell/g_ctrl.h"
#include "app/shell/game_screen.h"
#include "app/ui_packages/G003_map/G003_map.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

class MapModel : public BaseModel {};

/// One place on the map.
struct MapData {
  int index = 0;  ///< Its position on the map, from 0; its row of the place table is the next id.
};

class MapItem : public BaseGCtrl<UI::G003_map::com_place, MapData> {
 public:
  using BaseGCtrl::BaseGCtrl;
  void Init() override { ui->onClick.Set({this, &MapItem::OnClick}); }

 private:
  void OnRefreshUI() override;
  void OnClick();

  VORef<MissionVO> vo;
  bool isUnlock = false;
};

/// Lets the player pick any place that the line reaches. The world follows when the map closes.
class MapUI : public Screen<UI::G003_map::com_map> {
  void SetUIInfo(UIInfo& info) override { info.layerType = UILayerType::Top; }
  void OnOpen(const Payload&) override { InitNormal(); }
  void OnClose() override;
  void AddListener() override;
  void InitNormal();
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
  static void OnLv_LengthChange(const ChangeValue<int>& level);
};

}  // namespace ProjectApp
