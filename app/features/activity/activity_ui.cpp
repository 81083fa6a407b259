/*
 * Builds the list of running activities and draws it as rows, each with a text, an icon and a
 * button. When the tables are read, the model fills a map of texts and an ordered list, both keyed
 * by the activity's jump string. The screen sets its item count from that list, and the renderer
 * hands each row its entry. The row then uses jump to look up its text, name its icon and choose
 * what its button opens. An info update changes the texts in the model only.
 */
#include "app/features/activity/activity_ui.h"

#include <algorithm>
#include <cctype>

#include "app/features/check_in/check_in_global.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "platform/device/desktop.h"

namespace ProjectApp {

namespace {

constexpr const char* kCheckIn = "CheckIn";
constexpr const char* kInvite = "Invite";
constexpr int kCheckInId = 1000001;
constexpr int kInviteId = 1000002;

struct SocialPage {
  const char* jump;
  const char* content;
};

// Each jump here serves twice: as the key of the activity's text, and as the list of jumps that
// may open a web page. The match is exact, case included.
constexpr SocialPage kSocialPages[] = {
    {"Facebook", "Follow Facebook HomePage to Participate in the Lucky Draw"},
    {"Instagram", "Follow Instagram HomePage to Join Activities to Win Rewards"},
    {"Twitter", "Follow Twitter HomePage to Participate in Rewards Activites"},
    {"Youtube", "Subscribe to Youtube Channel to join Rewards Activites"},
};

ShareConfigVO BuiltInActivity(int id, const char* jump) {
  ShareConfigVO activity;
  activity.id = id;
  activity.jump = jump;
  return activity;
}

// Takes its own copy to lower the letters in, so "CheckIn" asks for "icon_checkin". The cast to
// unsigned char is needed because tolower is undefined for negative values other than EOF.
std::string IconOf(std::string jump) {
  for (char& letter : jump) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return CommonLoadMgr::Instance().LoadGameFguiUrl("icon_" + jump);
}

}  // namespace

void ActivityModel::OnReadData() {
  if (!CommonUIConfig::ActivityUI) return;
  InitActivityContentDic();
  InitActivityList();
}

void ActivityModel::InitActivityContentDic() {
  m_activityContentDic.clear();
  if (CommonUIConfig::CheckInUI) {
    m_activityContentDic[kCheckIn] = "Daily Check in Activity To Win 18000 Diamonds";
    // Must follow the line above, as it rewords only an entry that is already in the map.
    UpdataActivityContent();
  }
  if (CommonUIConfig::InviteUI) m_activityContentDic[kInvite] = "Rewards Activity To Invite Friends";
  for (const SocialPage& page : kSocialPages) m_activityContentDic[page.jump] = page.content;
}

void ActivityModel::InitActivityList() {
  activityList.clear();
  if (CommonUIConfig::CheckInUI) activityList.push_back(BuiltInActivity(kCheckInId, kCheckIn));
  if (CommonUIConfig::InviteUI) activityList.push_back(BuiltInActivity(kInviteId, kInvite));
  for (const VORef<ShareConfigVO>& page : ShareConfigVOModel::Instance().GetList())
    activityList.push_back(*page);
}

void ActivityModel::UpdataActivityContent() {
  // The contains test keeps the assignment from creating a check-in text while the check-in is
  // switched off.
  if (Global().GiftSwitch() && m_activityContentDic.contains(kCheckIn)) {
    m_activityContentDic[kCheckIn] = "Daily Check in Activity To Win $1 Cash";
  }
}

std::string ActivityModel::ContentOf(const std::string& jump) const {
  const auto found = m_activityContentDic.find(jump);
  return found != m_activityContentDic.end() ? found->second : jump;
}

void ActivityItemGCtrl::AddListener() { btn_letGo->onClick.Set({this, &ActivityItemGCtrl::OnLetGoEvent}); }

void ActivityItemGCtrl::OnFreshView() {
  text_acitivityIntroduce->SetText(ActivityModel::Inst->ContentOf(mData.jump));
  gld_activityIcon->SetUrl(IconOf(mData.jump));
  bool isRunning = true;
  if (mData.jump == kCheckIn) {
    const CheckInGlobal& ladder = CheckInGlobal::Instance();
    // A finished ladder counts one day past its last: that shows as no day left, with the button off.
    const int daysLeft = std::max(ladder.GetCheckInAllDays() - ladder.GetCheckInDays(), 0);
    text_downTime->SetText(Format("In {0} Days", daysLeft));
    isRunning = daysLeft > 0;
  }
  btn_letGo->SetEnabled(isRunning);
}

void ActivityItemGCtrRealize::OnBind() {
  text_acitivityIntroduce = ui->text_acitivityIntroduce;
  gld_activityIcon = ui->com_box->gld_activityIcon;
  text_downTime = ui->text_downTime;
  btn_letGo = ui->btn_letGo;
}

void ActivityItemGCtrl::OnLetGoEvent() {
  if (mData.jump == kCheckIn) {
    SendUI(UICtrlMsg::C_OpenCheckInUI);
  } else if (mData.jump == kInvite) {
    SendUI(UICtrlMsg::C_OpenInviteUI);
  } else if (std::ranges::any_of(kSocialPages,
                                 [this](const SocialPage& page) { return mData.jump == page.jump; })) {
    // Only the social pages use the link of their table row. A jump that matches no branch does
    // nothing.
    Desktop::OpenWebPage(mData.androidLink);
  }
}

void ActivityUI::OnOpenBefore(const Payload&) {
  // Set before OnOpen gives the list its item count, so that the rows have something to fill them.
  list_activity->itemRenderer = {this, &ActivityUI::OnItemRenderer};
  ui->btn_close->onClick.Set({this, &ActivityUI::CtrlCloseUI});
}

void ActivityUI::OnOpen(const Payload&) {
  list_activity->SetItemCount(static_cast<int>(ActivityModel::Inst->activityList.size()));
}

void ActivityUI::OnItemRenderer(int index, Gui::Component& row) {
  // The row's controller is looked up by its component, while the data comes from the index, so
  // activityList must keep the order and length it had when the count was set.
  mActivitytems[row].SetData(ActivityModel::Inst->activityList.at(index));
}

void ActivityUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Info_Updated, {this, &ActivityUICtrl::UpdataInfo});
}

}  // namespace ProjectApp
