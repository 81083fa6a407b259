#pragma once

#include <map>

#include "app/shell/config/feature_tables.h"
#include "app/shell/game_screen.h"
#include "app/shell/list_rows.h"
#include "app/ui_packages/CS606_sprintActivity/CS606_sprintActivity.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

/// The running activities: the check-in and the invitations while they are switched on, then the social
/// pages.
class ActivityModel : public BaseModel {
 public:
  static inline Handle<ActivityModel> Inst;

  /// The key itself for an activity without a text.
  std::string ContentOf(const std::string& jump) const;
  /// Words the check-in's prize as cash once gifts are on. Nothing words it back.
  void UpdataActivityContent();

  std::vector<ShareConfigVO> activityList;  ///< In the order shown.

 private:
  void OnInit() override { Inst = this; }
  void OnReadData() override;
  void InitActivityContentDic();
  void InitActivityList();

  std::map<std::string, std::string> m_activityContentDic;
};

/// One activity, with the button that leads to its screen or its web page.
class ActivityItemGCtrl : public GCtrl<UI::CS606_sprintActivity::com_sprintActivityList, ShareConfigVO> {
 public:
  using GCtrl::GCtrl;

 private:
  void AddListener() override;
  void OnFreshView() override;
  void OnLetGoEvent();
};

/// The list of activities, filled once as it opens.
class ActivityUI : public Screen<UI::CS606_sprintActivity::com_sprintActivity> {
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
  void OnOpen(const Payload&) override;
  void OnItemRenderer(int index, Gui::Component& row);

  ListRows<ActivityItemGCtrl> m_activityItems;
};

class ActivityUICtrl : public ScreenCtrl<ActivityUI> {
 public:
  ActivityUICtrl()
      : ScreenCtrl(UICtrlMsg::ActivityUI_Open, UICtrlMsg::ActivityUI_Close, CommonUIConfig::ActivityUI) {}

 private:
  void AddListener() override;
  void UpdataInfo() { ActivityModel::Inst->UpdataActivityContent(); }
};

}  // namespace ProjectApp
