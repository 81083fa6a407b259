/*
 * Runs the game's WebSocket link: it opens and closes the socket, turns frames into typed messages
 * and sends typed messages out. The URL decides the form of the traffic, JSON text on a secure
 * link and encrypted bytes on a plain one. Two registries map type names to readers and writers,
 * so a message class must be registered before it can be received or sent. Incoming messages go to
 * `WSNetDispatcher`, which delivers them on a later update, while changes of the link are
 * announced through `AppDispatcher`.
 */
#include "framework/net/ws_net_mgr.h"

#include "framework/core/app_const.h"
#include "framework/core/dispatchers.h"
#include "framework/core/messages.h"
#include "framework/net/json_encrypt_util.h"
#include "framework/net/log_mask.h"
#include "framework/net/net_const.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/util/log_util.h"
#include "platform/core/log.h"
#include "platform/net/network.h"

namespace Keltrin {
namespace {

// The most messages that the dispatcher delivers in one frame.
constexpr int kMaxProtoHandleCount = 10;

}  // namespace

/// The log lines of one way of sending; {0} is the message's type.
struct WSNetMgr::SendLogFormats {
  std::string_view sent;
  std::string_view unregistered;
  std::string_view refused;
  // {1} is the description of the exception.
  std::string_view failed;
};

bool BaseC2SJsonProto::Send() const { return WSNetMgr::Instance().Send(*this); }

void WSNetMgr::Init() {
  BaseMgr::Init();
  // When the host reports that the network is gone, the link is closed without waiting for the
  // socket to fail.
  ChannelDispatcher::Instance().AddPriorityListener(ChannelRawMsg::NetworkStatusChanged_False,
                                                    {this, &WSNetMgr::Close});
  Network::Config().connectTimeout = DefaultTimeout;
  Network::Config().requestTimeout = DefaultTimeout;
  // The ignore list is shared, not copied, so types registered after this call count too.
  WSNetDispatcher::Instance().Init(kMaxProtoHandleCount, m_s2cProtoLogIgnoreList);
}

void WSNetMgr::Dispose() {
  if (const auto bus = ChannelDispatcher::Existing()) {
    bus->RemovePriorityListener(ChannelRawMsg::NetworkStatusChanged_False, {this, &WSNetMgr::Close});
  }
  Close();
  // Before a restart as before a quit: the last save must arrive ahead of the next login.
  Network::Flush();
  BaseMgr::Dispose();
}

bool WSNetMgr::Connect(Action connectSucceedFunc) {
  const bool isNetAvailable = NetConst::IsNetAvailable();
  LogUtil::LogFormat("[WSNetMgr]ConnectBefore IsNetAvailable:{0} isConnecting:{1} IsConnected:{2}",
                     isNetAvailable, m_isConnecting, m_isConnected);
  state = isNetAvailable ? WSNetState::None : WSNetState::NoNetwork;
  // A call made while another connection is being opened is refused and its callback is dropped.
  // An established link does not refuse it: that link is closed and replaced.
  if (!isNetAvailable || m_isConnecting) return false;

  Close();
  m_connectSucceedFunc = std::move(connectSucceedFunc);
  OpenSocket(NetConst::WebSocketUrl);
  return true;
}

void WSNetMgr::Close() {
  // Without a socket the state is left alone, so a `NoNetwork` set by `Connect` is not turned into
  // `Closed`.
  if (!m_webSocket) return;
  state = WSNetState::Closed;
  m_isConnecting = false;
  m_isConnected = false;
  m_webSocket.reset();
}

void WSNetMgr::OpenSocket(const std::string& url) {
  state = WSNetState::Connecting;
  // Fixed here for the life of the socket. The handler chosen below and the form that `SendIf`
  // writes both depend on it, so they have to agree.
  m_isWss = IsWssUrl(url);

  WebSocket::Handlers handlers;
  handlers.onOpen = {this, &WSNetMgr::OnWebSocketOpen};
  handlers.onClosed = {this, &WSNetMgr::OnWebSocketClosed};
  handlers.onError = {this, &WSNetMgr::OnWebSocketError};
  if (m_isWss) {
    handlers.onText = {this, &WSNetMgr::OnReceiveText};
  } else {
    handlers.onBinary = {this, &WSNetMgr::OnReceiveBinary};
  }
  m_webSocket = std::make_unique<WebSocket>(url, std::move(handlers));

  // Set only once the socket exists: if its constructor throws, the flag stays false and `Connect`
  // can be tried again.
  m_isConnecting = true;
  AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_ConnectStart);
  LogUtil::Log("[WSNetMgr]Connect:" + url);
}

void WSNetMgr::OnWebSocketOpen() {
  LogUtil::Log("[WSNetMgr]OnWebSocketOpen");
  state = WSNetState::Connected;
  m_isConnecting = false;
  m_isConnected = true;
  // The callback is taken out of the member before it runs, so it runs once, and a new one stored
  // by a `Connect` inside it is not lost. The flags are already set, so it can send at once.
  std::exchange(m_connectSucceedFunc, {})();
  AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_ConnectSucceed);
}

void WSNetMgr::OnWebSocketClosed(std::uint16_t code, const std::string& message) {
  LogUtil::LogFormat("[WSNetMgr]OnWebSocketClosed code:{0} message:{1}", code, message);
  // Only the flags change here; the socket object stays until the next `Close`, which `Connect`
  // also calls.
  m_isConnecting = false;
  m_isConnected = false;
  state = WSNetState::Closed;
  AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_Disconnect);
}

void WSNetMgr::OnWebSocketError(const std::string& reason) {
  // The socket reports a failure once, with its reason, so this line is the failure's only description.
  LogUtil::LogFormat("[WSNetMgr]OnWebSocketError\n{0}", reason);
  // `Close` sets the state to `Closed`, so the exception state has to be written after it.
  Close();
  state = WSNetState::NetworkException;
  AppDispatcher::Instance().Dispatch(AppMsg::WebSocketServer_Exception);
}

void WSNetMgr::Receive(const std::string& frame, bool isEncrypted) {
  std::string text;
  // Declared outside the `try` so that the handler can name the type; it is empty when the failure
  // came before the type was read.
  BaseS2CJsonProto envelope;
  try {
    text = isEncrypted ? JsonEncryptUtil::DecryptJsonProto(frame) : frame;
    const JsonValue json = JsonValue::Parse(text);
    if (json.IsNull()) throw JsonError("the message is null");
    // The first pass reads just the envelope to learn the type. The registered reader then reads
    // the same JSON again as the full class.
    FromJsonValue(json, envelope);

    const auto registered = m_protoS2CTypeDict.find(envelope.type);
    if (registered == m_protoS2CTypeDict.end()) {
      return LogUtil::LogErrorFormat("[WSNetMgr]OnReceiveResponse: {0} No Registered Message, Json:\n{1}",
                                     envelope.type, MaskSecrets(text));
    }
    std::unique_ptr<BaseS2CJsonProto> message = registered->second(json);
    // The text is copied, not moved, because the handler below still logs it if dispatching
    // throws.
    message->SetJson(text);
    WSNetDispatcher::Instance().Dispatch(std::move(message));
  } catch (const std::exception& failure) {
    // Until the game has started, a message that cannot be read also changes the state and is
    // announced; afterwards it is only logged. An unregistered type returns earlier and does
    // neither.
    if (!AppGlobal::IsGameStart) {
      state = WSNetState::PreferencesParseError;
      Guarded([] { AppDispatcher::Instance().Dispatch(AppMsg::WebSocket_PreferencesParseError); });
    }
    LogUtil::LogErrorFormat("[WSNetMgr]OnReceiveResponse: {0} Exception: {1} Json:\n{2}", envelope.type,
                            LogUtil::Describe(failure), MaskSecrets(text));
  }
}

bool WSNetMgr::Send(const BaseC2SJsonProto& protoMsg) {
  return SendIf(AppGlobal::IsLoginSucceed, protoMsg,
                {.sent = "[WSNetMgr]SendRequest: {0}",
                 .unregistered = "[WSNetMgr]SendRequest: {0} No Registered Message",
                 .refused = "[WSNetMgr]Can't Send SendRequest: {0} ",
                 .failed = "[WSNetMgr]SendRequest: {0} Exception: {1}"});
}

bool WSNetMgr::ImmediateSend(const BaseC2SJsonProto& protoMsg) {
  // Only the login condition is waived; the link, the network and the registration are still
  // checked.
  return SendIf(true, protoMsg,
                {.sent = "[WSNetMgr]ImmediateSendRequest: {0}",
                 .unregistered = "[WSNetMgr]ImmediateSendRequest: {0} No Registered Message",
                 .refused = "[WSNetMgr]Can't Send ImmediateSendRequest: {0} ",
                 .failed = "[WSNetMgr]ImmediateSendRequest {0} Exception: {1}"});
}

bool WSNetMgr::SendIf(bool isAllowed, const BaseC2SJsonProto& protoMsg, const SendLogFormats& formats) {
  try {
    // `Close` clears `m_isConnected` when it drops the socket, so passing this test means
    // `m_webSocket` can be used below. The device is asked about the network only when the first
    // two conditions hold.
    if (!isAllowed || !m_isConnected || !NetConst::IsNetAvailable()) {
      LogOutgoing(formats.refused, protoMsg);
      return false;
    }
    const auto registered = m_protoC2STypeDict.find(protoMsg.type);
    if (registered == m_protoC2STypeDict.end()) {
      LogUtil::LogErrorFormat(formats.unregistered, protoMsg.type);
      return false;
    }
    if (m_isWss) {
      m_webSocket->SendText(JsonEncryptUtil::NoEncryptJsonProto(protoMsg, registered->second));
    } else {
      m_webSocket->SendBinary(JsonEncryptUtil::EncryptJsonProto(protoMsg, registered->second));
    }
    LogOutgoing(formats.sent, protoMsg);
    // True means that the socket took the message, not that the server received it.
    return true;
  } catch (const std::exception& failure) {
    LogUtil::LogErrorFormat(formats.failed, protoMsg.type, LogUtil::Describe(failure));
    return false;
  }
}

void WSNetMgr::LogOutgoing(std::string_view headFormat, const BaseC2SJsonProto& protoMsg) const {
  if (!LogUtil::IsEnableLog() || m_c2sProtoLogIgnoreList.contains(protoMsg.type)) return;
  const auto registered = m_protoC2STypeDict.find(protoMsg.type);
  // A refused message is logged before its registration is checked, so it may have no writer. The
  // fallback then writes the base envelope, which is the type alone.
  const ProtoWriter write =
      registered != m_protoC2STypeDict.end() ? registered->second : WriteProto<BaseJsonProto>;
  // The head is formatted on its own and the JSON passed as an argument, so braces in the JSON are
  // not part of a format string.
  LogUtil::LogFormat("{0}\n{1}", TextFormat::Format(headFormat, protoMsg.type),
                     MaskSecrets(write(protoMsg).Dump()));
}

namespace {

template <class Dict>
void AddFirst(Dict& dict, const std::string& protoKey, typename Dict::mapped_type protoType) {
  // The first registration of a name wins, and a repeated one is ignored without an error.
  if (!dict.contains(protoKey)) dict.AppendNew(protoKey, protoType);
}

template <class Dict>
std::vector<std::string> KeysOf(const Dict& dict) {
  std::vector<std::string> keys;
  for (const auto& entry : dict) keys.push_back(entry.first);
  return keys;
}

}  // namespace

void WSNetMgr::RegisterC2SProtoType(const std::string& protoKey, ProtoWriter protoType) {
  AddFirst(m_protoC2STypeDict, protoKey, protoType);
}

void WSNetMgr::RegisterS2CProtoType(const std::string& protoKey, ProtoReader protoType) {
  AddFirst(m_protoS2CTypeDict, protoKey, protoType);
}

std::vector<std::string> WSNetMgr::C2SProtoTypeNames() const { return KeysOf(m_protoC2STypeDict); }
std::vector<std::string> WSNetMgr::S2CProtoTypeNames() const { return KeysOf(m_protoS2CTypeDict); }

void WSNetMgr::RegisterC2SProtoLogIgnore(const std::string& msgType) {
  m_c2sProtoLogIgnoreList.insert(msgType);
}

void WSNetMgr::RegisterS2CProtoLogIgnore(const std::string& msgType) {
  // This is the list handed to the dispatcher in `Init`, so the change affects its logging from
  // the next delivery on.
  m_s2cProtoLogIgnoreList->insert(msgType);
}

}  // namespace Keltrin
