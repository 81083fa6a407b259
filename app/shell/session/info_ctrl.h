#pragma once

#include "app/protocol/login.h"
#include "app/protocol/social.h"
#include "framework/core/base_ctrl.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

/// The player's record on the server, as far as it has been told; it is only ever merged into.
class InfoModel : public BaseModel {
 public:
  Protocol::Invite& invite() { return *infoData.invite; }
  Protocol::InviteWakeup& wakeup() { return *infoData.invite_wakeup; }
  Protocol::Basic& basic() { return *infoData.basic; }

  Protocol::S2C_info_data infoData;
};

/// Merges what the server says of the player into `InfoModel`, before anyone else hears it, and announces it.
class InfoCtrl : public BaseCtrl {
 public:
  static inline Handle<InfoCtrl> Instance;

  void SendFirebaseTokenToServer();
  void UpdateInfo(const Protocol::S2C_reg_login& loginMsg);

 private:
  void OnInit() override;
  void OnDispose() override { Instance = nullptr; }
  void AddServerListener() override;
  void OnInfo(const Protocol::S2C_info& reply);
  void OnInvited(const Protocol::S2C_invited& reply);
  /// `sent` is the same record as it came, which tells an absent balance from one of 0.
  void Merge(const Protocol::S2C_info_data& info, const JsonValue& sent);

  Handle<InfoModel> m_model;
};

}  // namespace ProjectApp
