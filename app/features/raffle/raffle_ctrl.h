#pragma once

#include "app/features/raffle/raffle_model.h"
#include "app/shell/common_ui_config.h"
#include "framework/core/base_ctrl.h"
#include "framework/core/task_sequence.h"

namespace ProjectApp {

/// Speaks to the server for the raffle's screens, which reach it over the controller bus. It also runs the
/// sequence that starts with each opening of the raffle: the rules guide, then the first requests.
class RaffleCtrl : public BaseCtrl {
 public:
  RaffleCtrl() : BaseCtrl(CommonUIConfig::RaffleUI) {}

 private:
  void AddListener() override;
  void AddServerListener() override;

  /// Asks for the state and the history, unless they are already on their way.
  void RequestRaffleBasicInfo();
  void RequestC2S_common_raffle_extra_info();
  void RequestC2S_common_raffle_history();
  void RequestC2S_common_raffle_pool_buy_ticket(const Payload& shopIndex);
  void RequestC2S_common_raffle_pool_free_ticket(const Payload& isForVideo);
  void RequsetC2S_get_common_raffle_reward();
  /// Replies do not outlive their connection.
  void ForgetPendingRequests();

  void OnS2C_common_raffle_extra_info(const Protocol::S2C_common_raffle_extra_info& reply);
  void OnS2C_common_raffle_history(const Protocol::S2C_common_raffle_history& reply);
  void OnS2C_common_raffle_pool_buy_ticket(const Protocol::S2C_common_raffle_pool_buy_ticket& reply);
  void OnS2C_common_raffle_pool_free_ticket(const Protocol::S2C_common_raffle_pool_free_ticket& reply);
  void OnS2C_get_common_raffle_reward(const Protocol::S2C_get_common_raffle_reward& reply);
  /// Any reply to a claim, a refusal too.
  void AnswerClaim();
  void AnnounceTickets(int count);
  void RaffleStatistic(int tickets);

  void InitRafflePopupsProcess();
  void ShowRaffleRulesView(const Owned<TaskProcedure>& step);
  void RaffleProcessFinish();
  void NextGameStartProcess();

  bool m_isStatePending = false;
  bool m_isHistoryPending = false;
  int m_shopIndex = 0;  ///< Of the last purchase, whose reply does not name it.
  Owned<TaskSequence> m_taskSequence;
  Owned<TaskProcedure> m_procedure;  ///< The step that waits for the guide to close.
};

}  // namespace ProjectApp
