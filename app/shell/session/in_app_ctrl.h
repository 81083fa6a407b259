#pragma once

#include "app/protocol/player_info.h"
#include "framework/core/base_ctrl.h"
#include "platform/tween/tween.h"

namespace ProjectApp {

/// Asks the server to consume the purchases that wait in the player's record, and starts purchases in the
/// store.
class InAppCtrl : public BaseCtrl {
 public:
  static inline Handle<InAppCtrl> Instance;
  static constexpr int queryMax = 5;

  /// Then polls the store's history for a few seconds, or until the server has consumed something.
  void InAppBuy(const std::string& productId);
  static void Consume(const Nullable<Protocol::Basic>& basic);
  void ResetTween();

 private:
  void OnInit() override { Instance = this; }
  void OnDispose() override { Instance = nullptr; }
  void AddListener() override;
  void OnGameStart();
  void OnInfo(const Protocol::S2C_info& reply);
  void Poll();

  bool m_isProcessFinish = false;
  Tween m_loopTween;
  int m_queryCount = 0;
};

}  // namespace ProjectApp
