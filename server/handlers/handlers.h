#pragma once

#include "server/handlers/request.h"

/// One handler for each client message, by the file that holds it, with what that file lends to the others.
namespace Server {

// login.cpp
void Login(Request& request);
void Heartbeat(Request& request);

// profile.cpp
void SavePreferences(Request& request);
void GetPreferences(Request& request);
void SetPersonal(Request& request);
void Info(Request& request);
Json PreferencesOf(Request& request);
/// The sender's player-info parts of these names; a name that has no part is skipped.
Json InfoParts(Request& request, const std::vector<std::string>& names);
/// The same for a list of names from the client.
Json InfoParts(Request& request, const Input& names);
void PushInfo(Request& request, const std::vector<std::string>& names);

// earnings.cpp
void UpdateCredit(Request& request);
void UpdateUsd(Request& request);

// check_in.cpp
void CheckIn(Request& request);
Json CheckInState(Request& request);
/// Marks the reward of a ladder row as paid; refuses when it is not earned or was paid before.
void ClaimCheckInReward(Request& request, std::int64_t row);
/// Lets a check-in be announced to everybody; refuses when each one that was made has been announced.
void ClaimCheckInAnnouncement(Request& request);
/// Pays check-ins whose game ended before it asked for the diamonds.
void SettleCheckIns(Request& request);

// invitations.cpp
void EnterInviteCode(Request& request);
void WakeFriends(Request& request);
void CollectCommission(Request& request);
void FriendsInfo(Request& request);
Json InviteInfo(Request& request, PlayerId inviter);
Json WakeUpInfo(Request& request, PlayerId inviter);
Json CommissionList(Request& request, PlayerId inviter);
/// Whether the player has entered a code, as a friendship that the start left out still shows.
bool WasInvited(Request& request, PlayerId player);
/// Gives the sender's inviter, if any, their share of diamonds that the sender has caught.
void AccrueCommission(Request& request, std::int64_t diamonds);

// cash_out.cpp
void GiftList(Request& request);
void ConvertCredit(Request& request);
void RedeemGift(Request& request);
void RedeemCash(Request& request);
/// `kind` is the name of the info part: "gifts" or "redeem_cashes". Newest first.
Json RedeemRecords(Request& request, const std::string& kind);

// trial.cpp
void ReduceTrialTime(Request& request);
Json TrialInfo(Request& request);
/// Marks the trial cash-out as taken; refuses when its conditions are not met or it was taken before.
void ClaimTrial(Request& request);

// raffle.cpp
void RaffleState(Request& request);
void RaffleHistory(Request& request);
void BuyTickets(Request& request);
void TakeFreeTicket(Request& request);
void ClaimPrize(Request& request);

// community.cpp
void Broadcast(Request& request);
void Ranking(Request& request);

// device_reports.cpp
void SchedulePush(Request& request);
void ClearPushes(Request& request);
void ReportReferrer(Request& request);
void ReportAdEvent(Request& request);
void VerifyPurchase(Request& request);
void ConsumePurchase(Request& request);
/// Stores the referrer that the session holds, unless the player already has one.
void KeepReferrer(Request& request);

/// Refuses while the gift switch is off.
inline void RequireGifts(const Request& request) {
  if (request.game.Setting("/gifts_switch") != true) throw Refusal("Function not open");
}

}  // namespace Server
