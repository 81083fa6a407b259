#pragma once

#include "app/shell/session/login_cache.h"
#include "framework/core/base_ctrl.h"
#include "framework/core/base_model.h"
#include "platform/net/http_request.h"

namespace ProjectApp {

/// The reply of the current session's login.
class LoginModel : public BaseModel {
 public:
  Nullable<Protocol::S2C_reg_login_data>
      loginData;  ///< Its `conf` is filled from the cache if it came without.
  bool isNewUser = false;
};

/// The payload of `UpdateUI_ShowNeed`.
struct UpdateUIData {
  Protocol::Update update;
  Action cancelFunc;  ///< Run when the player declines.
};

struct AppHelper {
  static void ShowNeedUpdateUI(const Protocol::Update& update, Action cancelFunc);
  static void ShowMustUpdateUI(const Protocol::Update& update);
};

/// Owns the session: it connects, logs in, obeys the server's refusals, keeps its documents, and reconnects
/// whenever the link is lost. The first login ends with `Login_Succeed`, each later one with
/// `Login_ReloginSucceed`.
class LoginCtrl : public BaseCtrl {
 public:
  static inline Handle<LoginCtrl> Instance;
  static constexpr int maxSendConfigUrlTimes = 2;

  /// Whether the link took the request.
  bool ConnectLogin();
  /// Resets the back-off without connecting.
  void ResumeAutoReConnect();

  /// The game-settings download was given up, so the game goes on with the document that it has.
  bool isUpdateConfigFailed = false;
  /// Whether the last login sent was a relogin, which the server answers with the reply and then the
  /// balances.
  bool isReloginAsked = false;

 private:
  void OnInit() override;
  void OnDispose() override;
  void AddListener() override;

  bool IsReLogin() const { return m_loginTimes > 0; }
  void SendLoginReq();
  void OnLoginReplyLate();
  void OnLoginResp(const Protocol::S2C_reg_login& reply);
  void DelayLogin(double seconds);
  void OnLoginDelayEnd();
  /// True when it shows a window, which holds the login up.
  bool CheckApkUpdate(const Protocol::S2C_reg_login& reply);
  void LoginProcess(const Protocol::S2C_reg_login& reply);
  void LoginSucceed();
  /// Shows the reconnect window and tries again after the back-off of consecutive refusals.
  void LoginFailed(std::string_view reason);
  void RetryRefusedLogin();

  void SendDownConfig();
  void OnDownConfig(bool isError, const HttpResponse& response);
  void DownConfigInBackground();

  void OnUnlogined(const Protocol::S2C_unlogined& notice);

  void OnNetworkStatusChangedTrue();
  void OnWSNetReConnectLogin();
  void OnConnectWebSocketException();
  void OnAppPauseFalse();
  void AutoReConnectLogin();
  void OnAutoReConnect();

  Handle<LoginModel> m_loginModel;
  LoginCache m_cache;
  int m_loginTimes = 0;
  bool m_isDelayLogin = false;
  bool m_isWss = false;

  /// The server ended the session for a login of the same player elsewhere: logging in again by itself would
  /// send that other game away in turn, so only the player's retry does.
  bool m_isLoggedInElsewhere = false;
  bool m_isAutoReConnecting = false;
  int m_autoReConnectTimes = 0;
  int m_autoReConnectDelayTime = 1;  ///< Seconds.
  // Logins refused one after another, which the link's own back-off does not see, as the link stands.
  int m_refusedLoginTimes = 0;
  int m_refusedLoginDelayTime = 1;  ///< Seconds.

  std::string m_configCurrUrl;
  int m_sendConfigUrlTimes = 0;  ///< Counts through the whole run.
};

}  // namespace ProjectApp
