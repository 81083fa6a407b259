/*
 * Reports bought items to the server for consumption and, after a purchase starts, keeps asking
 * the store for its history. Items come from the held info at game start and from info replies
 * after that.
 */
#include "app/shell/session/in_app_ctrl.h"

#include "app/protocol/balance.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "framework/core/dispatchers.h"
#include "framework/net/channel/channel.h"
#include "framework/net/ws_net_dispatcher.h"

namespace ProjectApp {

using namespace Protocol;

void InAppCtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &InAppCtrl::OnGameStart});
  ListenToServer<S2C_info>({this, &InAppCtrl::OnInfo});
  ListenToServer<S2C_consume_IAP_item>({this, [this](const S2C_consume_IAP_item& reply) {
                                          if (reply.err.empty()) ResetTween();
                                        }});
}

void InAppCtrl::OnGameStart() {
  m_isProcessFinish = true;
  Consume(Global().InfoData().basic);
}

void InAppCtrl::OnInfo(const S2C_info& reply) {
  // Replies before the game starts are passed over; OnGameStart then works from the held info.
  if (reply.err.empty() && m_isProcessFinish) Consume(reply.data->basic);
}

void InAppCtrl::Consume(const Nullable<Basic>& basic) {
  if (!basic) return;
  for (const IAP_Item& item : basic->IAP_items) {
    // One request covers all copies of an item, and items without the prefix are left alone.
    if (item.count <= 0 || !item.id.starts_with("iap_")) continue;
    C2S_consume_IAP_item request;
    request.data = C2S_consume_IAP_item_data{item.id, item.count};
    request.Send();
  }
}

void InAppCtrl::InAppBuy(const std::string& productId) {
  constexpr float kPollSeconds = 2;
  Channel::Current().clickInAppBuyBtn(productId);
  // Ends the polling of an earlier purchase, so the count starts at 0.
  ResetTween();
  m_loopTween = Tweens::DelayedCall(this, kPollSeconds, {this, &InAppCtrl::Poll}).SetLoops(Tween::kForever);
}

void InAppCtrl::Poll() {
  // Queries go out at 2, 4, 6, 8 and 10 seconds; the sixth tick, at 12, stops the loop.
  if (m_queryCount++ >= queryMax) return ResetTween();
  Channel::Current().queryPurchaseHistory();
}

void InAppCtrl::ResetTween() {
  m_loopTween.Kill();
  m_queryCount = 0;
}

}  // namespace ProjectApp
