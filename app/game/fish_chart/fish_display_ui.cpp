/*
 * Lists one place's species and how many of them are found. `SetFish` rebuilds `m_dataList` from
 * the fish table and the save record, at opening and at each page change, and the list then draws
 * its rows from it through `OnItemRenderer`.
 */
#include "app/game/fish_chart/fish_display_ui.h"

#include "app/game/main/logic_help.h"
#include "app/game/world/entities.h"
#include "app/shell/preferences/preferences_mgr.h"

namespace ProjectApp {

using GamePlay::FishType;

void FishDisplayUI::OnOpen(const Payload&) { InitNormal(); }

void FishDisplayUI::InitNormal() {
  // Set before `SetFish`, whose item count makes the list ask for rows.
  ui->list_fishes->itemRenderer = {this, &FishDisplayUI::OnItemRenderer};
  ui->btn_close->onClick.Set({this, &FishDisplayUI::CtrlCloseUI});
  ui->cont_page->onChanged.Add({this, &FishDisplayUI::SetFish});
  SetFish();
}

void FishDisplayUI::SetFish() {
  m_dataList.clear();
  for (const VORef<FishVO>& fish : FishVOModel::Instance().GetList()) {
    // Pages count from 0 and layers from 1, so page 0 shows layer 1.
    if (fish->layer != ui->cont_page->SelectedIndex() + 1 || fish->fishType >= FishType::Box) continue;
    m_dataList.push_back({fish->id, std::ranges::count(Prefs().UnlockFishList(), fish->id) > 0});
  }
  SortFishData();
  ui->list_fishes->SetItemCount(static_cast<int>(m_dataList.size()));
  ui->text_fishes->SetText(
      Format("{0}/{1}", std::ranges::count(m_dataList, true, &FishItemData::isOwn), m_dataList.size()));
  ui->list_fishes->ScrollToTop();
}

void FishDisplayUI::SortFishData() {
  // False sorts before true: found 7, missing 2 and found 4 become 4, 7, 2.
  std::ranges::sort(m_dataList, {}, [](const FishItemData& item) { return std::pair(!item.isOwn, item.id); });
}

void FishDisplayUI::OnItemRenderer(int index, Gui::Component& row) {
  m_fishItemDic.Get(&row)->SetData(m_dataList.at(index));
}

Owned<FishItem> FishDisplayUI::OnNewFishItem(const Handle<Gui::Element>& row) { return Make<FishItem>(row); }

void FishItem::OnRefreshUI() {
  const FishVO& fish = *FishVOModel::Instance().GetVO(data.id);
  const bool isDiamond = fish.fishType == FishType::Credit;
  ui->con_type->SetSelectedIndex(isDiamond ? 1 : 0);
  ui->com_fishTank->lod_fish->SetSprite(LogicHelp::GetNTexture(LogicHelp::GetFishIconById(data.id)));
  // Set both ways, since a row may have shown another species before.
  ui->com_fishTank->lod_fish->SetColor(data.isOwn ? Color::White() : Color::Black());
  ui->text_coin->SetText(!data.isOwn ? "???"
                         : isDiamond ? ToText(fish.diamonds)
                                     : LogicHelp::GetTwoPointCurrencyStr(fish.gold));
}

}  // namespace ProjectApp
