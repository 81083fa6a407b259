#pragma once

#include "app/protocol/login.h"
#include "framework/core/base_ctrl.h"
#include "framework/core/timer.h"

namespace ProjectApp {

/// Keeps the session alive and the server's clock known. One unanswered heartbeat ends the link.
class HeartBeatCtrl : public BaseCtrl {
 public:
  /// Seconds; from the next login on.
  void SetHeartBeatTime(int heartBeatTime) { m_heartBeatTime = heartBeatTime; }
  void UpdateServerCurrTime(int timestamp);

 private:
  void AddListener() override;
  void OnDispose() override { Stop(); }
  void OnLogin();
  void OnTick();
  void OnHeartBeat(const Protocol::S2C_heartbeat& reply);
  void Stop();

  int m_heartBeatTime = 6;
  bool m_hasServerHeartBeat = true;
  std::shared_ptr<TimerInfo> m_heartBeatTimer;
};

}  // namespace ProjectApp
