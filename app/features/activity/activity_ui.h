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

 protected:
  Handle<Gui::TextField> text_acitivityIntroduce;
  Handle<Gui::Loader> gld_activityIcon;
  Handle<Gui::TextField> text_downTime;
  Handle<Gui::Button> btn_letGo;

 private:
  void AddListener() override;
  void OnFreshView() override;
  void OnLetGoEvent();
};

/// The activity's row as it is made: it takes its text, its icon, its countdown and its button.
class ActivityItemGCtrRealize : public ActivityItemGCtrl {
 public:
  using ActivityItemGCtrl::ActivityItemGCtrl;

 private:
  void OnBind() override;
};

/// The list of activities, filled once as it opens.
class ActivityUI : public Screen<UI::CS606_sprintActivity::com_sprintActivity> {
 protected:
  Handle<Gui::List> list_activity;

 private:
  void SetUIInfo(UIInfo& info) override { DescribePopup(info); }
  void OnOpenBefore(const Payload&) override;
  void OnOpen(const Payload&) override;
  void OnItemRenderer(int index, Gui::Component& row);

  ListRows<ActivityItemGCtrRealize> mActivitytems;
};

/// The activity list as it opens: it takes its list.
class ActivityUIReailze : public ActivityUI {
 public:
  // Named after the screen that it builds, which its class name does not spell.
  ActivityUIReailze() { uiName = "ActivityUI"; }

 private:
  void OnBind() override { list_activity = ui->list_activity; }
};

class ActivityUICtrl : public ScreenCtrl<ActivityUIReailze> {
 public:
  ActivityUICtrl()
      : ScreenCtrl(UICtrlMsg::ActivityUI_Open, UICtrlMsg::ActivityUI_Close, CommonUIConfig::ActivityUI) {}

 private:
  void AddListener() override;
  void UpdataInfo() { ActivityModel::Inst->UpdataActivityContent(); }
};

}  // namespace ProjectApp
