/*
 * Shows which places the line reaches and lets a tap on an open one make it the current layer. The
 * choice is stored first and then announced by `UpdateLayer`, upon which the map refreshes its
 * places and the marker moves. Apart from that, the controller compares old and new line lengths
 * for the fanfare.
 */
#include "app/game/map/map_ui.h"

#include "app/game/audio_name.h"
#include "app/game/main/logic_help.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/presentation/audio_mgr.h"

namespace ProjectApp {

using Place = UI::G003_map::com_place;

void MapItem::OnRefreshUI() {
  ui->cont_map->SetSelectedIndex(data.index);
  vo = MissionVOModel::Instance().GetVO(data.index + 1);
  // Kept for `OnClick`, which goes by the state last drawn.
  isUnlock = LogicHelp::GetDevelopLength() >= vo->unlockDepth;
  ui->cont_lock->SetSelectedIndex(isUnlock ? Place::Lock_unlock : Place::Lock_lock);
  ui->text_distance->SetText(Format("{0}m", vo->unlockDepth));
  ui->com_location->SetVisible(Prefs().Layer() == data.index + 1);
  ui->text_placeName->SetVisible(true);
}

void MapItem::OnClick() {
  if (!isUnlock) return;
  Prefs().SetLayer(data.index + 1);
  SendUI(UICtrlMsg::UpdateLayer);
}

void MapUI::AddListener() {
  Listen(UICtrlDispatcher::Instance(), UICtrlMsg::UpdateLayer, {this, &MapUI::OnUpdateLayer});
}

void MapUI::InitNormal() {
  ui->btn_back->onClick.Set({this, &MapUI::CtrlCloseUI});
  for (int i = 0; i < ui->com_group->ChildCount(); ++i)
    m_items.push_back(Make<MapItem>(ui->com_group->GetChildAt(i)));
  OnUpdateLayer();
  ui->t1->Play();
  AudioMgr::Instance().PlayOnceEffect(ToString(E_AudioName::dakaiditu));
}

void MapUI::OnUpdateLayer() {
  for (int i = 0; i < std::ssize(m_items); ++i) m_items[i]->SetData({i});
}

void MapUI::OnClose() {
  if (baseUICtrl) SendUI(UICtrlMsg::OnMapClose);  // At a quit the world need not be rebuilt.
}

void MapUICtrl::AddListener() {
  Listen(PreferencesDispatcher<int>::Instance(), PreferencesMsg::lv_Length, &MapUICtrl::OnLv_LengthChange);
}

void MapUICtrl::OnLv_LengthChange(const ChangeValue<int>& level) {
  const auto placeAt = [](int id) { return GetState(PropertyVOModel::Instance().GetVO(id)->fishingLength); };
  // An old level of 0 stays silent, and so does a step within one place or past one: place 2 to 3
  // sounds, 2 to 4 does not.
  if (level.oldValue != 0 && placeAt(level.newValue) == placeAt(level.oldValue) + 1)
    AudioMgr::Instance().PlayOnceEffect(ToString(E_AudioName::jiesuoxinchangjing));
}

int MapUICtrl::GetState(int depth) {
  for (const VORef<MissionVO>& place : MissionVOModel::Instance().GetList()) {
    // The upper end is open, so neighbours can share a bound: with depths 50 to 100, 99 matches
    // and 100 does not.
    if (place->unlockDepth <= depth && depth < place->depthMax) return place->id;
  }
  return MissionVOModel::Instance().GetCount();
}

}  // namespace ProjectApp
