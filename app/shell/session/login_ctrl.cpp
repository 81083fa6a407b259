#include "app/shell/session/login_ctrl.h"

#include "app/shell/buses.h"
#include "app/shell/channel/channel_mgr.h"
#include "app/shell/channel/fb_statistic.h"
#include "app/shell/session/info_ctrl.h"
#include "framework/core/app.h"
#include "framework/core/date_time_mgr.h"
#include "framework/core/k_application.h"
#include "framework/core/module_mgr.h"
#include "framework/core/timer.h"
#include "framework/net/channel/channel.h"
#include "framework/net/http_mgr.h"
#include "framework/net/net_const.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/presentation/screen_const.h"
#include "framework/util/log_util.h"

namespace ProjectApp {

using namespace Protocol;

namespace {

constexpr char kConnectEvent[] = "networkavailable_connect_delay";
constexpr char kDownloadSuccessEvent[] = "game_settings_url_success";
constexpr char kDownloadFailEvent[] = "game_settings_url_fail";
constexpr int kLongestReconnectDelay = 60;
constexpr int kBackgroundDownloadSeconds = 10;  // Both the wait before it and its time-out.
constexpr float kLoginReplySeconds = 20;        // As long as a socket may take to open.
constexpr char kLoggedInElsewhere[] = "LOGGED IN ELSEWHERE";

WSNetMgr& Link() { return WSNetMgr::Instance(); }

/// The delay before the next of consecutive attempts: 1 s for the first, twice the last one after that, up to
/// a minute.
int NextBackOff(int& attempts, int& delay) {
  if (++attempts > 1) delay = std::min(2 * delay, kLongestReconnectDelay);
  return delay;
}

Info DescribeDevice(BaseChannel& host) {
  return {.pg = host.pg(),
          .ver = host.ver(),
          .ver_code = host.ver_code(),
          .sdk_int = host.sdk_int(),
          .lang = host.lang(),
          .dev_fac = host.dev_fac(),
          .dev_model = host.dev_model(),
          .network = host.network(),
          .resolution = ScreenConst::CurrResolutionInfo(),
          .channel = host.channel(),
          .root = host.isRoot() ? 1 : 0,
          .imsi = host.imsi(),
          .tz = DateTimeMgr::GetCurrTimeZone(),
          .os_ver = host.os_ver()};
}

void TellHost(const S2C_reg_login_data& login) {
  BaseChannel& host = Channel::Current();
  host.sendUID(login.uid);
  host.onProfileSignIn(login.invite_code);
  if (const auto& client = login.conf->client) {
    if (!client->ad_limit.IsNull()) host.setAdLimitConfig(client->ad_limit.Dump());
    if (client->interstitial_time_interval != 0)
      host.setIntstitlAdInterval(client->interstitial_time_interval);
  }
  if (!login.conf->ads.IsNull()) host.setAdConfig(login.conf->ads.Dump());
}

}  // namespace

void AppHelper::ShowNeedUpdateUI(const Update& update, Action cancelFunc) {
  SendUI(UICtrlMsg::UpdateUI_ShowNeed, UpdateUIData{update, std::move(cancelFunc)});
}

void AppHelper::ShowMustUpdateUI(const Update& update) { SendUI(UICtrlMsg::UpdateUI_ShowMust, update); }

void LoginCtrl::OnInit() {
  Instance = this;
  m_loginModel = ModuleMgr::Instance().GetModel<LoginModel>();
}

void LoginCtrl::OnDispose() { Instance = nullptr; }

void LoginCtrl::AddListener() {
  AppDispatcher& app = AppDispatcher::Instance();
  ListenFirst(ChannelDispatcher::Instance(), ChannelRawMsg::NetworkStatusChanged_True,
              {this, &LoginCtrl::OnNetworkStatusChangedTrue});
  ListenFirst(app, AppMsg::WebSocketServer_ConnectFailed, {this, &LoginCtrl::OnWSNetReConnectLogin});
  ListenFirst(app, AppMsg::WebSocketServer_Disconnect, {this, &LoginCtrl::OnWSNetReConnectLogin});
  ListenFirst(app, AppMsg::WebSocketServer_Exception, {this, &LoginCtrl::OnConnectWebSocketException});
  ListenFirst(MainThreadDispatcher::Instance(), MainThreadMsg::App_Pause_False,
              {this, &LoginCtrl::OnAppPauseFalse});
  ListenToServerFirst<S2C_reg_login>({this, &LoginCtrl::OnLoginResp});
  ListenToServerFirst<S2C_unlogined>({this, &LoginCtrl::OnUnlogined});
}

// Logging in

bool LoginCtrl::ConnectLogin() {
  LogUtil::Log("[LoginCtrl]ConnectLogin");
  m_isLoggedInElsewhere = false;
  AppGlobal::IsLoginSucceed = false;
  const bool isAccepted = Link().Connect({this, &LoginCtrl::SendLoginReq});
  if (isAccepted || NetConst::IsNetAvailable() || Link().IsConnected()) {
    ChannelMgr::Instance().StartStatisticTimeEvent(kConnectEvent);
  } else {
    SendApp(AppMsg::WebSocketServer_ConnectNoNetwork);
  }
  return isAccepted;
}

void LoginCtrl::SendLoginReq() {
  BaseChannel& host = Channel::Current();
  ResumeAutoReConnect();
  ChannelMgr::Instance().EndStatisticTimeEvent(kConnectEvent);
  LoginCache::Prepare(host.ver_code());
  Link().state = WSNetState::Logining;
  m_isWss = WSNetMgr::IsWssUrl(NetConst::WebSocketUrl);

  C2S_reg_login request;
  C2S_reg_login_data& data = request.data.emplace();
  data.pg = host.pg();
  data.ver_code = host.ver_code();
  data.info = DescribeDevice(host);
  data.conf_hash = m_cache.OpenOperationConfig();
  data.crypt_info = CryptInfo{.aid = host.aid(),
                              .umid = host.umid(),
                              .hash = host.hash(),
                              .uid = LoginCache::LocalUid(),
                              .crack_conf = m_cache.isCrackOperationConfig};
  if (host.isProxy()) data.network_config.push_back("Proxy");
  if (host.isVPN()) data.network_config.push_back("VPN");
  data.d = host.debug();
  data.relogin = isReloginAsked = IsReLogin();
  data.game_settings = true;
  if (m_isWss) data.game_settings_info = GameSettingsReqInfo{LoginCache::OpenWssGameConfig(), true};
  data.extra_fields = {C2S_info::field_invite_wakeup, C2S_info::field_invite};
  Link().ImmediateSend(request);
  TimerUtil::GlobalSimpleTimer()->AddTimer(kLoginReplySeconds, {this, &LoginCtrl::OnLoginReplyLate});
}

void LoginCtrl::OnLoginReplyLate() {
  // A server that takes the request and never answers would leave the loading screen up for good.
  if (Link().state != WSNetState::Logining) return;
  LogUtil::LogWarning("[LoginCtrl]No Login Reply");
  SendUI(UICtrlMsg::C_OpenReconnectUI);
}

void LoginCtrl::OnLoginResp(const S2C_reg_login& reply) {
  TimerUtil::GlobalSimpleTimer()->RemoveTimer({this, &LoginCtrl::OnLoginReplyLate});
  if (!reply.data) return LoginFailed(reply.err.empty() ? "no data" : reply.err);
  if (reply.err == "RELOGIN MUST DELAY") return DelayLogin(reply.data->must_delay);
  if (reply.err == "MUST UPDATE" && reply.data->update) {
    CheckApkUpdate(reply);
  } else if (!reply.err.empty()) {
    // Any other error is the server refusing the login: going on with the data would let in a player it
    // turned away. The reconnect window offers a retry.
    LoginFailed(reply.err);
  } else if (!CheckApkUpdate(reply)) {
    LoginProcess(reply);
  }
}

void LoginCtrl::DelayLogin(double seconds) {
  LogUtil::LogFormat("[LoginCtrl]Login Must Delay: {0}", seconds);
  m_isDelayLogin = true;
  Link().state = WSNetState::LoginFailed_MustDelay;
  const int wait =
      static_cast<int>(std::clamp<double>(std::ceil(seconds), 0, std::numeric_limits<int>::max()));
  SendCtrl(CtrlMsg::Login_ReloginWaitDelay, wait);
  TimerUtil::GamePlaySimpleTimer()->AddTimer(static_cast<float>(wait), {this, &LoginCtrl::OnLoginDelayEnd});
}

void LoginCtrl::OnLoginDelayEnd() {
  m_isDelayLogin = false;
  ConnectLogin();
  SendCtrl(CtrlMsg::Login_ReloginWaitDelayEnd);
}

bool LoginCtrl::CheckApkUpdate(const S2C_reg_login& reply) {
  const Nullable<Update>& update = reply.data->update;
  if (!update || (!update->must && IsReLogin())) return false;
  Link().state = update->must ? WSNetState::MustUpdate : WSNetState::NeedUpdate;
  if (update->must) {
    AppHelper::ShowMustUpdateUI(*update);
  } else {
    AppHelper::ShowNeedUpdateUI(*update, {this, [this, reply] { LoginProcess(reply); }});
  }
  return true;
}

void LoginCtrl::LoginProcess(const S2C_reg_login& reply) {
  if (!reply.data->basic || !reply.data->personal || (!reply.data->conf && !m_cache.operationConfig))
    return LoginFailed("incomplete reply");
  S2C_reg_login_data& login = m_loginModel->loginData.emplace(*reply.data);
  m_loginModel->isNewUser = login.login_days == 1 && login.login_cnt == 1;
  // The operation config comes before the player info: merging that info announces `Info_Updated`, and the
  // screens that hear it read the cash rules and the invitation rules from `loginData.conf`. A relogin
  // whose reply leaves the config out (the cached one is current) would find it empty.
  if (login.conf) {
    m_cache.SaveOperationConfig(*login.conf, login.conf_hash);
  } else {
    login.conf = m_cache.operationConfig;
  }
  S2C_info_data& info = ModuleMgr::Instance().GetModel<InfoModel>()->infoData;
  info.basic = login.basic;
  info.personal = login.personal;
  InfoCtrl::Instance->UpdateInfo(reply);
  App::UserInfo = UserInfo{login.uid};
  LoginCache::SetLocalUid(login.uid);
  TellHost(login);
  ChannelMgr::Instance().SendAdwords();

  if (!m_isWss) {
    m_configCurrUrl = login.game_settings_url;
    return LoginCache::OpenDownloadedConfig(m_configCurrUrl) ? LoginSucceed() : SendDownConfig();
  }
  if (const auto& settings = login.game_settings_info) {
    LogUtil::LogFormat("[LoginCtrl]WssGameConfig Cur_Ver:{0} | Latest_Ver:{1}", settings->cur_ver,
                       settings->latest_ver);
    if (!settings->zip.empty()) LoginCache::SaveWssGameConfig(*settings);
  }
  LoginSucceed();
}

void LoginCtrl::LoginSucceed() {
  LogUtil::Log("[LoginCtrl]LoginSucceed");
  Link().state = WSNetState::LoginSuccess;
  AppGlobal::IsLoginSucceed = true;
  m_refusedLoginTimes = 0;
  m_refusedLoginDelayTime = 1;
  // Counted here and not by the request, so that two overlapping attempts cannot start the game twice.
  if (++m_loginTimes > 1) {
    SendCtrl(CtrlMsg::Login_ReloginSucceed, m_loginTimes);
  } else {
    SendCtrl(CtrlMsg::Login_Succeed);
  }
  ChannelMgr::Instance().SendFBEvent(FBStatisticConst::EVENT_NAME_ACTIVATED_APP);
}

void LoginCtrl::LoginFailed(std::string_view reason) {
  LogUtil::LogErrorFormat("[LoginCtrl]Login Failed: {0}", reason);
  Link().state = WSNetState::SendLoginError;
  SendUI(UICtrlMsg::C_OpenReconnectUI);
  // The link stands, so no loss of it would try again: a server that is back a little later would find the
  // game waiting for a tap.
  const int delay = NextBackOff(m_refusedLoginTimes, m_refusedLoginDelayTime);
  TimerUtil::GlobalSimpleTimer()->AddTimer(static_cast<float>(delay), {this, &LoginCtrl::RetryRefusedLogin});
}

void LoginCtrl::RetryRefusedLogin() {
  // Unless the retry button, a loss of the link or the server's wait has started another attempt since.
  if (Link().state == WSNetState::SendLoginError) ConnectLogin();
}

// Downloading the game settings

void LoginCtrl::SendDownConfig() {
  Link().state = WSNetState::RequestConfiging;
  SendApp(AppMsg::Http_RequestConfiging);
  ++m_sendConfigUrlTimes;
  HttpMgr::Instance().Send(m_configCurrUrl, {this, &LoginCtrl::OnDownConfig});
  ChannelMgr& analytics = ChannelMgr::Instance();
  analytics.SendStatisticEventWithParam("game_settings_url_request", std::to_string(m_sendConfigUrlTimes));
  analytics.StartStatisticTimeEvent(kDownloadSuccessEvent);
  analytics.StartStatisticTimeEvent(kDownloadFailEvent);
  LogUtil::Log("[LoginCtrl]SendDownConfig: " + m_configCurrUrl);
}

void LoginCtrl::OnDownConfig(bool isError, const HttpResponse& response) {
  const bool isSaved = !isError && LoginCache::SaveDownloadedConfig(m_configCurrUrl, response.text);
  ChannelMgr::Instance().DeleteStatisticTimeEvent(isSaved ? kDownloadFailEvent : kDownloadSuccessEvent);
  ChannelMgr::Instance().EndStatisticTimeEvent(isSaved ? kDownloadSuccessEvent : kDownloadFailEvent);
  if (isSaved) {
    LogUtil::Log("[LoginCtrl]Update Config Succeed");
    return LoginSucceed();
  }
  if (m_sendConfigUrlTimes < maxSendConfigUrlTimes) return SendDownConfig();
  isUpdateConfigFailed = true;
  if (NetConst::IsNetAvailable()) {
    LoginSucceed();
    TimerUtil::GlobalSimpleTimer()->AddTimer(kBackgroundDownloadSeconds,
                                             {this, &LoginCtrl::DownConfigInBackground});
  }
  LogUtil::Log("[LoginCtrl]Update Config Failed");
}

void LoginCtrl::DownConfigInBackground() {
  const auto save = [url = m_configCurrUrl](bool isError, const HttpResponse& response) {
    if (!isError && LoginCache::SaveDownloadedConfig(url, response.text))
      LogUtil::Log("[LoginCtrl]Save Update Config Succeed");
  };
  HttpMgr::Instance().Send(m_configCurrUrl, save, kBackgroundDownloadSeconds);
}

// Reconnecting

void LoginCtrl::OnUnlogined(const S2C_unlogined& notice) {
  // "NOT LOGGED IN" answers a request that came before the login, which the next login mends by itself.
  if (notice.err != kLoggedInElsewhere) return;
  LogUtil::LogWarning("[LoginCtrl]Logged In Elsewhere");
  m_isLoggedInElsewhere = true;
  TimerUtil::GlobalSimpleTimer()->RemoveTimer({this, &LoginCtrl::OnAutoReConnect});
  ResumeAutoReConnect();
  if (!Link().IsConnected()) return;  // Its close has been announced, and the reconnect window is up.
  // The server ends the link as well; one that does not would leave a game that seems online and saves
  // nothing.
  Link().Close();
  SendApp(AppMsg::WebSocketServer_Disconnect);
}

void LoginCtrl::ResumeAutoReConnect() {
  m_isAutoReConnecting = false;
  m_autoReConnectTimes = 0;
  m_autoReConnectDelayTime = 1;
}

void LoginCtrl::OnNetworkStatusChangedTrue() { OnWSNetReConnectLogin(); }

void LoginCtrl::OnWSNetReConnectLogin() {
  ResumeAutoReConnect();
  AutoReConnectLogin();
}

void LoginCtrl::OnConnectWebSocketException() {
  ChannelMgr::Instance().SendStatisticEventWithParam("networkavailable_connect_error",
                                                     Channel::Current().network());
  OnWSNetReConnectLogin();
}

void LoginCtrl::OnAppPauseFalse() {
  if (!Link().IsConnected() && NetConst::IsNetAvailable()) OnWSNetReConnectLogin();
}

void LoginCtrl::AutoReConnectLogin() {
  const bool isPaused = App::currApplication->IsAppPause;
  LogUtil::LogFormat(
      "[LoginCtrl]AutoReConnectLogin IsAppPause:{0} IsConnected:{1} IsNetAvailable:{2} isDelayLogin:{3} "
      "isAutoReConnecting:{4}",
      isPaused, Link().IsConnected(), NetConst::IsNetAvailable(), m_isDelayLogin, m_isAutoReConnecting);
  // A notice that the network is back must not cut off a session whose link never fell.
  if (Link().IsConnected()) return;
  AppGlobal::IsLoginSucceed = false;
  if (m_isLoggedInElsewhere) return LogUtil::Log("[LoginCtrl]Waits For Retry: Logged In Elsewhere");
  if (isPaused || !NetConst::IsNetAvailable() || m_isDelayLogin || m_isAutoReConnecting) return;
  m_isAutoReConnecting = true;
  const int delay = NextBackOff(m_autoReConnectTimes, m_autoReConnectDelayTime);
  TimerUtil::GlobalSimpleTimer()->AddTimer(static_cast<float>(delay), {this, &LoginCtrl::OnAutoReConnect});
}

void LoginCtrl::OnAutoReConnect() {
  if (Link().IsConnected() || m_isDelayLogin || m_isLoggedInElsewhere || ConnectLogin()) return;
  if (Link().IsConnected() || !NetConst::IsNetAvailable()) return;
  m_isAutoReConnecting = false;
  AutoReConnectLogin();
}

}  // namespace ProjectApp
