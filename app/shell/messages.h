/*
 * Gives each bus its own table of integer ids, as plain enums inside structs, so that a name such
 * as `CtrlMsg::NewDays` needs its table in front but still converts to `MsgId` without a cast. The
 * numbers are unique only within a table: 1 is `Login_Succeed` for `CtrlDispatcher`,
 * `UpdateUI_ShowNeed` for `UICtrlDispatcher` and `Database_UpdateUSD` for `ModelDispatcher`.
 * Sender and listener must therefore use the bus that belongs to the table. The compiler accepts
 * an id from the wrong table, and also two names with one value, so both have to be watched by
 * hand.
 */
#pragma once

#include "app/prelude.h"
#include "framework/core/messages.h"

// The game's message ids, in ranges by feature. Each table is the key space of one bus.
namespace ProjectApp {

/// Messages of `CtrlDispatcher`.
struct CtrlMsg {
  enum : MsgId {
    BASE = 0,
    // Shares the value 0 with `BASE`, so the messages of this table start at 1 and 0 stays free to
    // mean no message.
    NULL_ = 0,
    Login_Succeed = 1,
    Login_ReloginWaitDelay = 2,
    Login_ReloginWaitDelayEnd = 3,
    Login_ReloginSucceed = 4,
    // `PreferencesDataReadyCtrl` answers this by reading `loginData` of `LoginModel`, so the login
    // data must be in place before it is sent.
    Preferences_Inited = 5,
    Info_Inited = 6,
    Info_Updated = 7,
    Game_StartBefore = 8,
    // Releases the day messages that `PreferencesDataReadyCtrl` has queued since
    // `Preferences_Inited`. A listener of `NewDays` or `ServerNewDays` hears nothing from that
    // queue before this.
    Game_Start = 9,

    Module_InviteCountChange = 100,
    Module_GiftSwitchChange = 101,
    Module_RankCommissionChange = 102,

    BASE_DU = 50000,

    CtrlMsg_Default = 190000,
    // Queued when the date of the login's `now` differs from the stored one. It is independent of
    // `ServerNewDays`: one start can bring either, both or neither.
    NewDays = 190001,
    NewMonth = 190002,
    ClaimTaskAchievement = 190003,
    UpdataTaskAchivenmentUI = 190004,
    BindLoginTokenFinish = 190005,
    BindMobileFinish = 190006,
    InvitedSuccess = 190007,
    DailyChallengeStart = 190008,
    DailyChallengeFinish = 190009,
    DailyChallengeWin = 190010,
    DailyChallengeLose = 190011,
    AddBroadcast = 190012,
    EnableReconect = 190013,
    EnableBroadcast = 190014,
    NextGameStartProcess = 190015,
    GameStartProcessFinish = 190016,
    OpenNormalView = 190017,
    SetRewardConst = 190018,
    EnableBasicInfo = 190019,
    GameStartProcess = 190020,
    // Sent as soon as a changed login day is noticed, without waiting for `Game_Start`, so it
    // precedes the `ServerNewDays` of the same change.
    DisposeDailyPerferences = 190021,
    // Queued when `login_days` of the login differs from the stored count, whatever the calendar
    // date says.
    ServerNewDays = 190022,

    CtrlMsg_Raffle = 191000,
    InitRafflePopupsProcess = 191001,
    NextRafflePopupsProcess = 191002,
    RafflePopupsProcessFinish = 191003,
    // 191004 has no name here; the ids are written out one by one, so a gap shifts nothing after
    // it.
    FreshRaffleExtraInfo = 191005,
    FreshRaffleHistoryInfo = 191006,
    BuyTicketMsg = 191007,
    FreshRaffleInfoMsg = 191008,
    GetFreeOrADTicketMsg = 191009,
    GetRaffleRewardMsg = 191010,
    ReqRaffleBasicInfo = 191011,
    ReqRaffleExtraInfo = 191012,
    ReqRaffleHistoryInfo = 191013,

    CtrlMsg_Redeem = 192000,
    FinishCardRedeem = 192001,
    RequsetRedeemRecord = 192002,
    FreshGiftCard = 192003,
    RedeemGifts = 192004,
    RedeemPayPal = 192005,
    RedeemCash = 192006,
    FreshPayPalCard = 192007,
    InitRedeemInfo = 192008,

    CtrlMsg_UI = 195000,
    // A different message from `UICtrlMsg::C_OpenCheckInUI`: this one is 195001 on
    // `CtrlDispatcher`, that one 10003 on `UICtrlDispatcher`. Sending one does not by itself reach
    // the listeners of the other.
    OpenCheckIn = 195001,
    OpenOffline = 195002,
    OpenSubscribe = 195003,
    OpenReferralCode = 195004,
    OpenSpin = 195005,
    OpenSetting = 195006,
    OpenRaffle = 195007,
    OpenRaffleRules = 195008,
    OpenRaffleReward = 195009,
  };
};

/// Messages of `UICtrlDispatcher`: most open or close a screen.
struct UICtrlMsg {
  enum : MsgId {
    BASE = 0,
    NULL_ = 0,
    UpdateUI_ShowNeed = 1,
    UpdateUI_ShowMust = 2,

    BASE_CommonUI = 10000,
    // From here the screens come in pairs, the opening id odd and the closing id one higher, as
    // 10001 and 10002. A new screen takes two neighbouring numbers to keep the pattern.
    C_OpenBroadcastUI = 10001,
    C_CloseBroadcastUI = 10002,
    C_OpenCheckInUI = 10003,
    C_CloseCheckInUI = 10004,
    C_OpenReconnectUI = 10005,
    C_CloseReconnectUI = 10006,
    C_OpenUpdataUI = 10007,
    C_CloseUpdateUI = 10008,
    C_OpenFeedBackUI = 10009,
    C_CloseFeedBackUI = 10010,
    C_OpenRateUsUI = 10011,
    C_CloseRateUsUI = 10012,
    C_OpenFullRateUI = 10013,
    C_CloseFullRateUI = 10014,
    C_OpenInviteUI = 10015,
    C_CloseInviteUI = 10016,
    C_OpenReferralCodeUI = 10017,
    C_CloseReferralCodeUI = 10018,
    C_OpenRaffleUI = 10019,
    C_CloseRaffleUI = 10020,
    C_OpenLotteryRankUI = 10021,
    C_CloseLotteryRankUI = 10022,
    C_OpenRaffleRewardUI = 10023,
    C_CloseRaffleRewardUI = 10024,
    C_OpenLoginUI = 10025,
    C_CloseLoginUI = 10026,
    C_OpenTaskAchievementUI = 10027,
    C_CloseTaskAchievementUI = 10028,
    C_OpenRewardTrasitionUI = 10029,
    C_CloseRewardTrasitionUI = 10030,
    C_OpenWakeUpUI = 10031,
    C_CloseWakeUpUI = 10032,
    C_OpenWakeUpRuleUI = 10033,
    C_CloseWakeUpRuleUI = 10034,
    BasicInfoUI_Open = 10035,
    BasicInfoUI_Close = 10036,
    GameLoadingUI_Open = 10037,
    GameLoadingUI_Close = 10038,
    ActivityUI_Open = 10039,
    ActivityUI_Close = 10040,
    // 10041 and 10042 are not named, and the pairs go on with an odd opening id.
    C_OpenRedeemUI = 10043,
    C_CloseRedeemUI = 10044,
    C_OpenCashLoginUI = 10045,
    C_CloseCashLoginUI = 10046,
    C_OpenGiftWalletUI = 10047,
    C_CloseGiftWalletUI = 10048,
    Ctrl_LoadingOpen = 10049,
    Ctrl_LoadingClose = 10050,
    C_OpenTipsUI = 10051,
    C_CloseTipsUI = 10052,
    WaterMaskUI_Open = 10053,
    WaterMaskUI_Close = 10054,
    TicketBannerUI_Open = 10055,
    TicketBannerUI_Close = 10056,
    RaffleRulesUI_Open = 10057,
    RaffleRulesUI_Close = 10058,
    PayPalTrialUI_Open = 10059,
    PayPalTrialUI_Close = 10060,
    PayPalTrialFriendsUI_Open = 10061,
    PayPalTrialFriendsUI_Close = 10062,
    GPCardCongratulationUI_Open = 10063,
    GPCardCongratulationUI_Close = 10064,
    GPCardExchangeUI_Open = 10065,
    GPCardExchangeUI_Close = 10066,

    CongratulationUI_Open = 10141,
    CongratulationUI_Close = 10142,

    // The block starts at 11000, above the last screen pair at 10142, so the screen ids have room
    // to grow up to 10999 before they collide with it.
    CtrlMsg_CommonEvent = 11000,
    OpenReconnectFunc = 11001,
    CloseReconnectFunc = 11002,
    SetPayPalTrialButtonDisplay = 11003,

    BASE_DU = 50000,

    baseLsh = 100000,
    TapResult = 100001,
    Back2Main = 100002,
    UpdateEnergyTime = 100003,
    UpdateProfitProgress = 100004,
    UpdateLayer = 100005,
    OnMapClose = 100006,
    GetGoldHook = 100007,
    StartPullGame = 100008,
    FinishPullGame = 100009,
    SendIsMiniGame = 100010,
    ShowMiniGameFish = 100011,
    ResultProcedureFinish = 100012,
    GetBottleReward = 100013,

    AutoUICreator = 200000,
    GoldProfitUI_Open = 200001,
    GoldProfitUI_Close = 200002,
    // This pair runs the other way round from its neighbours: the odd id hides and the even one
    // shows.
    MainUI_Hide = 200003,
    MainUI_Show = 200004,
    FishResultUI_Open = 200005,
    FishResultUI_Close = 200006,
    MapUI_Open = 200007,
    MapUI_Close = 200008,
    SettingUI_Open = 200009,
    SettingUI_Close = 200010,
    BottleRewardUI_Open = 200011,
    BottleRewardUI_Close = 200012,
    UnlockFishUI_Open = 200013,
    UnlockFishUI_Close = 200014,
    FishDisplayUI_Open = 200015,
    FishDisplayUI_Close = 200016,
    PullUI_Open = 200017,
    PullUI_Close = 200018,
  };
};

/// Messages of `ModelDispatcher`.
struct ModelMsg {
  enum : MsgId {
    BASE = 0,
    NULL_ = 0,
    Database_UpdateUSD = 1,
    Database_UpdateCredit = 2,
    Database_UpdateGPCard = 3,

    BASE_DU = 50000,
  };
};

/// Messages of `GamePlayDispatcher`.
struct GamePlayMsg {
  enum : MsgId {
    BASE = 0,
    NULL_ = 0,

    BASE_DU = 50000,
    // Belongs to `GamePlayDispatcher` and is not `CtrlMsg::Game_Start`, which is 9 on
    // `CtrlDispatcher` and releases the queued day messages.
    GameStart = 50001,
    GameEnd = 50002,
    FishingPreStart = 50003,
    FishingStart = 50004,
    FishingGet = 50005,
    FishingClosedHook = 50006,
    FishingEnd = 50007,
    FishingMiniGameShow = 50008,
    FishingMiniGameStart = 50009,
    FishingMiniGameEnd = 50010,
    GenerateAwardBox = 50011,
    GetAwardBox = 50012,
  };
};

/// Keys of the red-dot tree.
struct RedDotMsg {
  enum : MsgId {
    BASE = 0,
    NULL_ = 0,

    // The table names no key of its own beyond these base values.
    BASE_DU = 50000,
  };
};

/// The game's own messages on `ChannelDispatcher`.
struct ChannelMsg {
  enum : MsgId {
    // Here the base is itself the value of the first message, unlike the tables that start at 0.
    // The next message has to take 1001, and a `switch` cannot have a case for both names.
    BASE = 1000,
    OnLoginBindToken = 1000,
  };
};

}  // namespace ProjectApp
