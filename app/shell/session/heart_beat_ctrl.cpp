/*
 * Sends a heartbeat on a timer and ends the link when a whole interval passes without an answer.
 * The flag m_hasServerHeartBeat ties the steps together: a login or a good reply sets it, a tick
 * clears it, and a tick that finds it clear closes the socket. Logins and replies also set the
 * server clock.
 */
#include "app/shell/session/heart_beat_ctrl.h"

#include "app/shell/buses.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/session/login_ctrl.h"
#include "framework/core/date_time_mgr.h"
#include "framework/core/module_mgr.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"

namespace ProjectApp {

namespace {
constexpr char kDelayEvent[] = "networkavailable_delay";
constexpr int kLongestReportedDelayMs = 60000;
}  // namespace

void HeartBeatCtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::Login_Succeed, {this, &HeartBeatCtrl::OnLogin});
  Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, {this, &HeartBeatCtrl::OnLogin});
  ListenToServer<Protocol::S2C_heartbeat>({this, &HeartBeatCtrl::OnHeartBeat});
}

void HeartBeatCtrl::UpdateServerCurrTime(int timestamp) {
  DateTimeMgr::Instance().SetServerCurrTimestamp(timestamp);
}

void HeartBeatCtrl::OnLogin() {
  // Lets the first tick send a heartbeat instead of closing the fresh link.
  m_hasServerHeartBeat = true;
  UpdateServerCurrTime(ModuleMgr::Instance().GetModel<LoginModel>()->loginData->now);
  // A relogin may find the old loop running; two loops would clear the flag twice per interval.
  Stop();
  m_heartBeatTimer = TimerUtil::GlobalTimer()->AddLoopTimer(static_cast<float>(m_heartBeatTime),
                                                            {this, &HeartBeatCtrl::OnTick});
}

void HeartBeatCtrl::OnTick() {
  // At 6 seconds, a login at 0 sends at 6 and, unanswered, closes at 12. A refused send clears the
  // flag as well.
  if (std::exchange(m_hasServerHeartBeat, false)) {
    if (Protocol::C2S_heartbeat().Send()) ChannelMgr::Instance().StartStatisticTimeEvent(kDelayEvent);
    return;
  }
  Stop();
  WSNetMgr::Instance().Close();
  // Closing announces nothing, and nothing else would reconnect.
  SendApp(AppMsg::WebSocketServer_Disconnect);
}

void HeartBeatCtrl::OnHeartBeat(const Protocol::S2C_heartbeat& reply) {
  if (!reply.err.empty()) return;
  m_hasServerHeartBeat = true;
  UpdateServerCurrTime(reply.data->time);
  ChannelMgr::Instance().EndStatisticTimeEvent(kDelayEvent, kLongestReportedDelayMs, false);
}

void HeartBeatCtrl::Stop() {
  if (m_heartBeatTimer) std::exchange(m_heartBeatTimer, nullptr)->Dispose();
}

}  // namespace ProjectApp
