#pragma once

#include <cstdint>

namespace Keltrin {

/// The key of a message on a bus. Ids are unique within one table only.
using MsgId = std::uint32_t;

/// Messages of `AppDispatcher`. They carry no payload unless one is named.
struct AppMsg {
  enum : MsgId {
    BASE = 0,
    NULL_ = 0,

    App_Quit = 1,
    App_Focus_False = 2,  ///< false
    App_Pause_True = 3,   ///< true

    System_AssetsInitComplete = 100,
    System_PermanentAssetsInitComplete = 101,
    System_ConfigInitComplete = 102,
    System_ConfigInitError = 103,

    UI_DisplayLoadingUI = 200,
    UI_HideLoadingUI = 201,
    UI_SetLoadingUIInfo = 202,           ///< std::string
    UI_SetLoadingUIProgress = 203,       ///< int, 0 to 100
    UI_LoadingUIProgressComplete = 204,  ///< int, 100
    UI_DisplayWaitTimeUI = 205,          ///< WaitTimeActionClass
    UI_DisplayWaitUI = 206,
    UI_HideWaitUI = 207,
    UI_ShowTipsUI = 208,          ///< std::string
    UI_ShowAffirmUI = 209,        ///< AffirmRequest
    UI_ShowPlatformTipsUI = 210,  ///< std::string

    TcpServer_ConnectNoNetwork = 1000,
    TcpServer_ConnectStart = 1001,
    TcpServer_ConnectSucceed = 1002,
    TcpServer_ConnectFailed = 1003,
    TcpServer_Disconnect = 1004,
    TcpServer_Exception = 1005,
    TcpServer_HeatBeatOverTime = 1006,

    WebSocketServer_ConnectNoNetwork = 1100,
    WebSocketServer_ConnectStart = 1101,
    WebSocketServer_ConnectSucceed = 1102,
    WebSocketServer_ConnectFailed = 1103,
    WebSocketServer_Disconnect = 1104,
    WebSocketServer_Exception = 1105,
    WebSocketServer_HeatBeatOverTime = 1106,
    WebSocket_PreferencesParseError = 1107,
    Http_RequestConfiging = 1108,

    UIEvent_UIOpen = 2000,  ///< Handle<BaseUI>, as are the next three
    UIEvent_UIClose = 2001,
    UIEvent_UIDisplay = 2002,
    UIEvent_UIHide = 2003,
    UIEvent_Click_Before = 2004,
    UIEvent_DblClick_Before = 2005,
    UIEvent_ClickDown_Before = 2006,
    UIEvent_ClickUp_Before = 2007,
    UIEvent_Click = 2008,
    UIEvent_DblClick = 2009,
    UIEvent_ClickDown = 2010,
    UIEvent_ClickUp = 2011,

    KeyCode_Home = 3000,
    KeyCode_Escape = 3001,

    WorldRaycast_EnableChange = 6000,  ///< bool, the new state
  };
};

/// Messages of `MainThreadDispatcher`.
struct MainThreadMsg {
  enum : MsgId {
    BASE = 0,
    NULL_ = 0,

    App_Focus_True = 1,   ///< true
    App_Pause_False = 2,  ///< false
  };
};

/// The device host's callbacks on `ChannelDispatcher`. The application's own ids start at 1000.
struct ChannelRawMsg {
  enum : MsgId {
    BASE = 0,
    NULL_ = 0,

    OnAccountKitMobile = 1,  ///< std::string, the verified phone number
    OnLoginBindToken = 2,    ///< std::string, the host's information

    ShareSuccess = 100,                ///< bool
    NetworkStatusChanged_True = 101,   ///< bool, the network state when the callback arrived
    NetworkStatusChanged_False = 102,  ///< bool, likewise
    SendAdwords = 103,

    OnInterstitialAdClose = 200,  ///< std::string, the ad network's name, as are the next seven
    OnVideoAdLoadStart = 201,
    OnVideoAdLoaded = 202,
    OnVideoAdFaiToLoaded = 203,
    OnVideoAdOpen = 204,
    OnVideoAdClick = 205,
    OnVideoAdRewarded = 206,
    OnVideoAdClosed = 207,
    OnAdEvent = 208,  ///< std::string, the event as JSON

    OnHandlePurchase = 300,  ///< std::string, the store's purchase record as JSON
  };
};

}  // namespace Keltrin
