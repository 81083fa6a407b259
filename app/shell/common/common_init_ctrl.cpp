/*
 * Reacts to controller messages: it prepares the shared feature state, keeps the invitation task's
 * count up to date, and queues the popups of a game start. The queue is built in one go, but
 * whether a popup is due is asked only when its step begins. A step that waits leaves its
 * procedure in `m_procedure`, and the `NextGameStartProcess` message completes it so that the
 * queue can move on.
 */
#include "app/shell/common/common_init_ctrl.h"

#include "app/features/check_in/check_in_global.h"
#include "app/features/invite/invited_wake_up_global.h"
#include "app/features/tasks/task_achievement_global.h"
#include "app/shell/buses.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common_ui_config.h"
#include "app/shell/preferences/preferences_mgr.h"
#include "framework/net/channel/channel.h"
#include "framework/util/log_util.h"
#include "platform/core/random.h"

namespace ProjectApp {

void CommonInitCtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Preferences_Inited, {this, &CommonInitCtrl::InitCommonTools});
  Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &CommonInitCtrl::InitInviteTask});
  Listen(ctrlDispatcher, CtrlMsg::Module_InviteCountChange,
         {this, [this](const Payload& count) { SaveInviteTask(count.As<int>()); }});
  Listen(ctrlDispatcher, CtrlMsg::NextGameStartProcess, {this, &CommonInitCtrl::NextGameStartProcess});
  Listen(ctrlDispatcher, CtrlMsg::GameStartProcess, {this, &CommonInitCtrl::InitGameStartProcess});
}

void CommonInitCtrl::InitCommonTools() {
  Global().Init();
  CheckInGlobal::Instance().Init();
  Invitations().Init();
  TaskAchievementGlobal::Instance().Init();
}

// Player info without an invite record leaves the task's count untouched.
void CommonInitCtrl::InitInviteTask() {
  if (const auto& invite = Global().InfoData().invite) SaveInviteTask(invite->count);
}

void CommonInitCtrl::SaveInviteTask(int count) {
  // The first login tells the count before there is a record to keep it in.
  if (Prefs().IsLoaded()) TaskAchievementGlobal::Instance().RecordMaxValue(TaskKey::kInviteFriends, count);
}

void CommonInitCtrl::InitGameStartProcess() {
  // The count goes up before `ChoosesSubscription` reads its parity, so a stored 0 becomes 1 and
  // the first start counts as odd.
  Prefs().SetGameStartCount(Prefs().GameStartCount() + 1);
  // Held in a member because steps can still be waiting for their popups after this method has
  // returned.
  m_taskSequence = Make<TaskSequence>();
  AddStep(
      GameStartConst::openCheckIn, [] { return !CheckInGlobal::Instance().TodayReceiveReward(); },
      CtrlMsg::OpenCheckIn, CommonUIConfig::CheckInUI);
  AddStep(
      GameStartConst::openOffine, [] { return Global().CanShowOffline(); }, CtrlMsg::OpenOffline, false);
  if (ChoosesSubscription()) {
    const auto isDue = [] {
      Channel::Current().queryPurchaseHistory();
      return !Global().IsVip();
    };
    AddStep(GameStartConst::OpenSubscribe, isDue, CtrlMsg::OpenSubscribe, false);
  } else {
    AddStep(
        GameStartConst::OpenReferralCode, [] { return !Invitations().Invited(); }, CtrlMsg::OpenReferralCode,
        CommonUIConfig::InviteUI);
  }
  const auto isSecondStartToday = [] { return Global().GiftSwitch() && Prefs().LoginGameTodayTimes() == 2; };
  AddStep(GameStartConst::OpenRaffle, isSecondStartToday, CtrlMsg::OpenRaffle, CommonUIConfig::RaffleUI);
  m_taskSequence->Add([] { LogUtil::Log("[CommonInitCtrl]GameStartProcess End"); }).Run();
}

// A VIP gets the referral step and an invited player the subscription step, as long as both
// switches are on. Otherwise parity decides: count 3 takes the pair {1, 0}, and a draw of at most
// 1 picks the subscription.
bool CommonInitCtrl::ChoosesSubscription() const {
  if (GameStartConst::OpenReferralCode && (!GameStartConst::OpenSubscribe || Global().IsVip())) return false;
  if (GameStartConst::OpenSubscribe && (!GameStartConst::OpenReferralCode || Invitations().Invited()))
    return true;
  const std::array<float, 2>& chances =
      Prefs().GameStartCount() % 2 != 0 ? pluralProbability : singularProbability;
  return Random::Value() <= chances[0];
}

// `isDue` is a plain function pointer, so the lambdas passed in cannot capture anything.
void CommonInitCtrl::AddStep(bool isSwitchedOn, bool (*isDue)(), MsgId openMsg, bool hasScreen) {
  m_taskSequence->Add(isSwitchedOn, {this, [=, this](const Owned<TaskProcedure>& step) {
                                       // Stored before the message goes out, so that a reply sent
                                       // while the popup is opening already finds the step.
                                       m_procedure = step;
                                       const bool isShown = isDue();
                                       if (isShown) SendCtrl(openMsg);
                                       // With `CheckInUI` off, for example, no popup would ever
                                       // report back, so the step completes itself.
                                       if (!isShown || !hasScreen) NextGameStartProcess();
                                     }});
}

void CommonInitCtrl::NextGameStartProcess() {
  // The member is emptied before the call; clearing it afterwards could wipe the handle of a next
  // step that starts during `InvokeComplete`. A message that arrives while no step waits does
  // nothing.
  if (m_procedure) std::exchange(m_procedure, {})->InvokeComplete();
}

}  // namespace ProjectApp
