#pragma once

#include <algorithm>
#include <cstdint>

#include "app/protocol/login.h"
#include "framework/core/singleton.h"

namespace ProjectApp {

class InfoModel;
class LoginModel;

/// The figures of the invitation and wake-up screens, worked out on each read from the login reply and the
/// player's record. Before `Init`, reading one throws.
class InvitedWakeUpGlobal : public Singleton<InvitedWakeUpGlobal> {
 public:
  void Init();

  const Nullable<Protocol::Personal>& PersonalData() const;
  const Protocol::InviteWakeup& InviteWakeUpData() const;
  const Nullable<Protocol::Conf>& ConfData() const;

  const std::string& InvitedCode() const;
  /// Empty without the configuration's links.
  std::string InvitedLink() const;
  /// The player has entered a friend's code.
  bool Invited() const { return PersonalData() && PersonalData()->invited == 1; }
  /// Diamonds for entering a code.
  double BeInviteReward() const { return InviteRules().invited_credit; }

  // A wake-up record without its summary, or none at all, counts no friends.
  /// Friends invited.
  int Summary() const { return SummaryData().count; }
  /// Diamonds of commission collected so far.
  int SummaryTotal() const { return SummaryData().total; }
  /// Diamonds of commission that wait.
  int SummaryPending() const { return SummaryData().pending; }
  /// Friends who are not active, and so can be woken: from none to all who were invited, whatever the
  /// server counts.
  int ActivedNumber() const {
    const std::int64_t inactive = std::int64_t{Summary()} - SummaryData().active;
    return static_cast<int>(std::clamp<std::int64_t>(inactive, 0, std::max(Summary(), 0)));
  }

  // The reward for one friend and for all so far: local currency while gifts are on, diamonds otherwise.
  double InvitedObtain() const;
  std::string InvitedObtainString() const { return RewardText(InvitedObtain()); }
  double InviteTotalObtain() const;
  std::string InviteTotalObtainString() const { return RewardText(InviteTotalObtain()); }

 private:
  const Protocol::InviteWakeup_summary& SummaryData() const;
  const Protocol::ConfigInvite& InviteRules() const;
  std::string RewardText(double amount) const;

  Handle<InfoModel> m_infoModel;
  Handle<LoginModel> m_loginModel;
};

inline InvitedWakeUpGlobal& Invitations() { return InvitedWakeUpGlobal::Instance(); }

}  // namespace ProjectApp
