/*
 * Carries the raffle's requests to the server and its replies into the shared raffle model.
 * Requests arrive as messages; a state or history reply is stored first and then announced by
 * another message. Two pending flags keep `RequestRaffleBasicInfo` from asking twice, and
 * `claimsUnanswered` counts the free tickets and rewards still without an answer. Ticket counts
 * are not adjusted here: after a successful purchase or claim the state is requested again. A
 * short task sequence shows the rules and then reports that the popups are done.
 */
#include "app/features/raffle/raffle_ctrl.h"

#include "app/shell/buses.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/common/common_global.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/util/text_format.h"

namespace ProjectApp {

using namespace Protocol;

void RaffleCtrl::AddListener() {
  Listen(ctrlDispatcher, CtrlMsg::ReqRaffleBasicInfo, {this, &RaffleCtrl::RequestRaffleBasicInfo});
  Listen(ctrlDispatcher, CtrlMsg::ReqRaffleExtraInfo,
         {this, &RaffleCtrl::RequestC2S_common_raffle_extra_info});
  Listen(ctrlDispatcher, CtrlMsg::ReqRaffleHistoryInfo,
         {this, &RaffleCtrl::RequestC2S_common_raffle_history});
  Listen(ctrlDispatcher, CtrlMsg::InitRafflePopupsProcess, {this, &RaffleCtrl::InitRafflePopupsProcess});
  Listen(ctrlDispatcher, CtrlMsg::NextRafflePopupsProcess, {this, &RaffleCtrl::NextGameStartProcess});
  Listen(ctrlDispatcher, CtrlMsg::BuyTicketMsg,
         {this, &RaffleCtrl::RequestC2S_common_raffle_pool_buy_ticket});
  Listen(ctrlDispatcher, CtrlMsg::GetFreeOrADTicketMsg,
         {this, &RaffleCtrl::RequestC2S_common_raffle_pool_free_ticket});
  Listen(ctrlDispatcher, CtrlMsg::GetRaffleRewardMsg,
         {this, &RaffleCtrl::RequsetC2S_get_common_raffle_reward});
  Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, {this, &RaffleCtrl::ForgetPendingRequests});
}

void RaffleCtrl::AddServerListener() {
  ListenToServer<S2C_common_raffle_extra_info>({this, &RaffleCtrl::OnS2C_common_raffle_extra_info});
  ListenToServer<S2C_common_raffle_history>({this, &RaffleCtrl::OnS2C_common_raffle_history});
  ListenToServer<S2C_common_raffle_pool_buy_ticket>({this, &RaffleCtrl::OnS2C_common_raffle_pool_buy_ticket});
  ListenToServer<S2C_common_raffle_pool_free_ticket>(
      {this, &RaffleCtrl::OnS2C_common_raffle_pool_free_ticket});
  ListenToServer<S2C_get_common_raffle_reward>({this, &RaffleCtrl::OnS2C_get_common_raffle_reward});
}

void RaffleCtrl::RequestRaffleBasicInfo() {
  // The flags are tested here and not in the request methods, so the refresh after a purchase or
  // claim goes out even while an earlier request is pending.
  if (!m_isStatePending) RequestC2S_common_raffle_extra_info();
  if (!m_isHistoryPending) RequestC2S_common_raffle_history();
}

void RaffleCtrl::RequestC2S_common_raffle_extra_info() {
  // Pending only when it went out: a request the link refused gets no reply that would clear it, and the
  // raffle state would never be asked for again.
  m_isStatePending = C2S_common_raffle_extra_info().Send();
}

void RaffleCtrl::RequestC2S_common_raffle_history() {
  C2S_common_raffle_history request;
  request.data.emplace();
  m_isHistoryPending = request.Send();
}

void RaffleCtrl::RequestC2S_common_raffle_pool_buy_ticket(const Payload& shopIndex) {
  const int index = shopIndex.As<int>();
  const std::vector<RaffleTicket>& shop = Global().ConfData().shop;
  // The index comes in with a message, so it is checked before it is used on the shop.
  // `std::ssize` is signed, which keeps the comparison with `int` free of conversions.
  if (index < 0 || index >= std::ssize(shop)) return;
  // Reported before the balance is checked, so clicks by players who cannot pay are counted too.
  RaffleStatistic(shop[index].tickets);
  // Against the price the slot shows and the server takes, the discounted one: a player who has that much is
  // not turned away for want of the full price.
  if (Global().Diamonds() < Raffle().GetTicketPrice(index)) return Global().ShowTips("NOT ENOUGH DIAMONDS");

  // Kept for the reply's handler, which looks up the ticket count by this slot. It is set after
  // the checks, so a click that is turned away does not disturb a purchase still waiting for its
  // reply.
  m_shopIndex = index;
  C2S_common_raffle_pool_buy_ticket request;
  request.data.emplace().price_type = index;
  request.Send();
}

void RaffleCtrl::RequestC2S_common_raffle_pool_free_ticket(const Payload& isForVideo) {
  C2S_common_raffle_pool_free_ticket request;
  // An empty payload means a ticket without a video. It is tested first, so `As` is not asked for
  // a value that is missing.
  request.data.emplace().ad = !isForVideo.IsEmpty() && isForVideo.As<bool>();
  // Counted when the request went out, since each reply takes one off again in `AnswerClaim`.
  if (request.Send()) ++Raffle().claimsUnanswered;
}

void RaffleCtrl::RequsetC2S_get_common_raffle_reward() {
  C2S_get_common_raffle_reward request;
  request.data.emplace();
  if (request.Send()) ++Raffle().claimsUnanswered;
}

// After a new login the earlier requests are no longer waited for. A flag left set would block
// `RequestRaffleBasicInfo`, and a leftover count would show claims as open.
void RaffleCtrl::ForgetPendingRequests() {
  m_isStatePending = false;
  m_isHistoryPending = false;
  Raffle().claimsUnanswered = 0;
}

void RaffleCtrl::OnS2C_common_raffle_extra_info(const S2C_common_raffle_extra_info& reply) {
  // Any reply ends the wait, one with an error too; otherwise a single refusal would stop every later
  // request.
  m_isStatePending = false;
  if (!reply.err.empty()) return;
  Raffle().extraInfo = *reply.data;
  SendCtrl(CtrlMsg::FreshRaffleExtraInfo);
}

void RaffleCtrl::OnS2C_common_raffle_history(const S2C_common_raffle_history& reply) {
  m_isHistoryPending = false;
  if (!reply.err.empty()) return;
  Raffle().historyList = *reply.data;
  SendCtrl(CtrlMsg::FreshRaffleHistoryInfo);
}

void RaffleCtrl::OnS2C_common_raffle_pool_buy_ticket(const S2C_common_raffle_pool_buy_ticket& reply) {
  if (reply.err.empty()) AnnounceTickets(Global().ConfData().shop.at(m_shopIndex).tickets);
}

void RaffleCtrl::OnS2C_common_raffle_pool_free_ticket(const S2C_common_raffle_pool_free_ticket& reply) {
  AnswerClaim();
  if (reply.err.empty()) AnnounceTickets(RaffleModel::freeTicket);
}

void RaffleCtrl::OnS2C_get_common_raffle_reward(const S2C_get_common_raffle_reward& reply) {
  AnswerClaim();
  if (!reply.err.empty()) return;
  // The new balance follows this reply.
  if (const int won = Raffle().extraInfo->credit; won > 0) {
    Global().ShowRewardAni(RewardType::diamond, Global().Diamonds(), Global().Diamonds() + won, {});
  }
  RequestC2S_common_raffle_extra_info();
}

void RaffleCtrl::AnswerClaim() {
  // The server answers in order, so every state that comes after this was read after the claim.
  Raffle().claimsUnanswered = std::max(Raffle().claimsUnanswered - 1, 0);
}

void RaffleCtrl::AnnounceTickets(int count) {
  SendUI(UICtrlMsg::TicketBannerUI_Open, count);
  RequestC2S_common_raffle_extra_info();
}

void RaffleCtrl::RaffleStatistic(int tickets) {
  ChannelMgr::Instance().SendStatisticEventWithParam("raffle_buy_ticket_btn_click",
                                                     TextFormat::ToText(tickets));
}

void RaffleCtrl::InitRafflePopupsProcess() {
  m_taskSequence = Make<TaskSequence>();
  // The first step is handed a procedure and lasts until `NextGameStartProcess` completes it; the
  // last step then ends the process.
  m_taskSequence->Add({this, &RaffleCtrl::ShowRaffleRulesView})
      .Add({this, &RaffleCtrl::RaffleProcessFinish})
      .Run();
}

void RaffleCtrl::ShowRaffleRulesView(const Owned<TaskProcedure>& step) {
  // Stored before the rules are opened, so that the message that closes them finds a step to
  // complete.
  m_procedure = step;
  SendCtrl(CtrlMsg::OpenRaffleRules);
}

void RaffleCtrl::RaffleProcessFinish() {
  RequestRaffleBasicInfo();
  SendCtrl(CtrlMsg::RafflePopupsProcessFinish);
}

void RaffleCtrl::NextGameStartProcess() {
  // The member is emptied before the step completes, so a repeated message finds nothing, and a
  // step stored during the completion is not wiped afterwards.
  if (m_procedure) std::exchange(m_procedure, {})->InvokeComplete();
}

}  // namespace ProjectApp
