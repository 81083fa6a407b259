#pragma once

#include "app/prelude.h"
#include "framework/core/base_ctrl.h"

namespace ProjectApp {

/// Stores the outcome of a sign-in or a phone check in the player's record, and counts videos and shares for
/// the tasks.
class ChannelMsg_CommonCtrl : public BaseCtrl {
  void AddListener() override;
  void LoginBindToken(const Payload& info);
  void BindMobile(const Payload& mobile);
  void PlayVedio();
  void OnShareSuccess(const Payload& isSuccess);
  void RequsetC2S_set_personal();
};

/// Reports each drop of the coin balance as a spending.
class StatisticCtrl : public BaseCtrl {
 public:
  /// Null outside the controller's life between its initialisation and its disposal.
  static inline Handle<StatisticCtrl> Instance;

 private:
  void OnInit() override { Instance = this; }
  void OnDispose() override { Instance = nullptr; }
  void AddListener() override;
  void OnCoinChange(const ChangeValue<double>& change);
};

}  // namespace ProjectApp
