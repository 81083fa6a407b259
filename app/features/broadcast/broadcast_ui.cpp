/*
 * Scrolls queued announcements from right to left over a strip with two text slots. The controller
 * puts each announcement into the model's queue and opens the strip if it may be shown. Once the
 * opening transition ends, the strip takes a text, gives it a slot and adds a mover that Update
 * runs every frame. The newest mover fetches the next text when it has left enough room behind it,
 * and the last one to leave closes the strip. A slot is in use exactly while it stands in
 * useTextFieldList.
 */
#include "app/features/broadcast/broadcast_ui.h"

#include <algorithm>

#include "app/shell/common/common_const.h"
#include "app/shell/startup/project_application.h"
#include "framework/core/module_mgr.h"
#include "framework/core/timer.h"
#include "framework/net/ws_net_dispatcher.h"
#include "platform/core/clock.h"

namespace ProjectApp {

namespace {

/// Where a text waits, just past the right end of the strip.
constexpr Vec2 kSlotHome{640, 61};
/// Seconds; longer than the closing transition.
constexpr float kReopenDelay = 1.5f;

BroadcastModel& Queue() { return *ModuleMgr::Instance().GetModel<BroadcastModel>(); }

}  // namespace

void BroadcastUI::SetUIInfo(UIInfo& info) {
  info.layerType = UILayerType::Highest;
  info.isTickUpdate = true;
}

void BroadcastUI::PlayBroadcastOpenAni() {
  // An opening that falls into the closing transition is ignored; AddBroadcast in the controller
  // covers that case with a delayed opening.
  if (CloseAniPlay()) return;
  const Action opened{this, [this] {
                        AddBroadcastMoveEvent();
                        // With nothing left to show, no slot would ever move and close the strip: it would
                        // stay up, empty, and hold back every later announcement.
                        if (useTextFieldList.empty()) PlayBroadcastClsoeAni();
                      }};
  if (!tra_broadcastOpen) return opened();
  tra_broadcastOpen->Play(opened);
}

void BroadcastUI::PlayBroadcastClsoeAni() {
  if (!tra_broadcastClose) return CloseUIEvent();
  tra_broadcastClose->Play({this, &BroadcastUI::CloseUIEvent});
}

void BroadcastUI::AddBroadcastMoveEvent() {
  // The slot is found first, because taking a text removes it from the queue: with both slots busy
  // the text has to stay there.
  if (const Slot slot = GetNotUseBroadcast()) AddNewBroadcast(slot);
}

BroadcastUI::Slot BroadcastUI::GetNotUseBroadcast() const {
  for (const Slot& slot : {text_broadcast1, text_broadcast2}) {
    if (slot && std::ranges::count(useTextFieldList, slot) == 0) return slot;
  }
  return nullptr;
}

void BroadcastUI::AddNewBroadcast(Slot gText) {
  const std::optional<std::string> text = Queue().GetNewBroadcast();
  if (!text) return;
  gText->SetText(*text);
  gText->SetPosition(kSlotHome);
  useTextFieldList.push_back(gText);
  // The mover goes to the end of the deque, past the index that Update is at, so it first runs in
  // the next frame.
  mBroadcaseEventList.push_back([this, gText] { return MoveNotice(gText); });
}

void BroadcastUI::Update() {
  // Backwards, since a mover may start another at the end or leave the strip. A deque keeps the mover that
  // runs in place while another is added.
  for (size_t index = mBroadcaseEventList.size(); index-- > 0;) {
    if (!mBroadcaseEventList[index]()) mBroadcaseEventList.erase(mBroadcaseEventList.begin() + index);
  }
}

bool BroadcastUI::MoveNotice(Slot gText) {
  gText->SetX(gText->Position().x - BroadcastModel::broadcastSpeed * Clock::DeltaTime());
  const float rightEnd = gText->Position().x + gText->Width();
  // The next text may start once this one ends at 640 - 250 = 390 or further left. A text 300 wide
  // starts with its end at 940 and gets there after 550 pixels, or 2.75 seconds at speed 200. Only
  // the newest text may ask, or the one ahead would start another too. While the queue is empty it
  // asks again each frame, so a late arrival still gets in.
  if (gText == useTextFieldList.back() && rightEnd <= kSlotHome.x - BroadcastModel::broadcastDistance)
    AddBroadcastMoveEvent();
  if (rightEnd > 0) return true;
  // Frees the slot for GetNotUseBroadcast. This must come before the test for an empty list, which
  // decides whether the strip closes.
  std::erase(useTextFieldList, gText);
  gText->SetPosition(kSlotHome);
  if (useTextFieldList.empty()) PlayBroadcastClsoeAni();
  return false;
}

void BroadcastUIRealize::OnBind() {
  const auto& strip = *ui->com_broad;
  tra_broadcastOpen = strip.tra_broadcastOpen;
  tra_broadcastClose = strip.tra_broadcastClose;
  text_broadcast1 = strip.text_broadcast1;
  text_broadcast2 = strip.text_broadcast2;
}

void BroadcastUICtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::AddBroadcast, {this, &BroadcastUICtrl::OnInternalBroadcast});
  Listen(ctrlDispatcher, CtrlMsg::EnableBroadcast, {this, &BroadcastUICtrl::EnableBroadcastFunc});
  Listen(MainThreadDispatcher::Instance(), MainThreadMsg::App_Focus_True,
         {this, &BroadcastUICtrl::EnableBroadcastFunc});
}

void BroadcastUICtrl::AddServerListener() {
  ListenToServer<Protocol::S2C_broadcast>({this, &BroadcastUICtrl::OnS2C_broadcast});
}

void BroadcastUICtrl::OnInternalBroadcast(const Payload& data) {
  if (const auto* announcement = data.TryAs<Protocol::S2C_broadcast_data>()) AddBroadcast(*announcement);
}

void BroadcastUICtrl::OnS2C_broadcast(const Protocol::S2C_broadcast& message) {
  if (message.err.empty() && message.data) AddBroadcast(*message.data);
}

void BroadcastUICtrl::AddBroadcast(const Protocol::S2C_broadcast_data& msg) {
  // Queued before any test, so that an announcement that arrives while the app is out of focus
  // waits for App_Focus_True.
  Queue().AddBroadcast(msg);
  if (!CommonConst::OpenBroadcastFunc() || !ProjectApplication::Instance()->IsAppFocus) return;
  if (!ui) {
    EnableBroadcastFunc();
  } else if (ui->CloseAniPlay()) {
    // A strip that is open and not closing needs no call, since its newest mover picks the text
    // up.
    TimerUtil::GlobalSimpleTimer()->AddTimer(kReopenDelay, {this, &BroadcastUICtrl::EnableBroadcastFunc});
  }
}

void BroadcastUICtrl::EnableBroadcastFunc() {
  if (!Queue().IsEmpty() && CommonConst::OpenBroadcastFunc()) OpenUI();
}

}  // namespace ProjectApp
