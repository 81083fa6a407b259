#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/core/base_mgr.h"
#include "framework/net/json_proto.h"
#include "framework/net/ws_net_state.h"
#include "framework/util/ordered_map.h"
#include "platform/net/websocket.h"

namespace Keltrin {

/// The one link to the game server. It sends the registered messages, hands what it receives to
/// `WSNetDispatcher`, and announces the life of the connection on the application bus. Logging in, heartbeats
/// and reconnecting are the application's business. A socket that was dropped is never heard from again: a
/// late close or error of an old socket would otherwise mark the newer link closed, or close it.
class WSNetMgr : public BaseMgr<WSNetMgr> {
 public:
  static constexpr int DefaultTimeout = 5;  ///< Seconds.

  void Init() override;
  void Dispose() override;

  /// Starts connecting to `NetConst::WebSocketUrl`, closing an open socket first; the action runs once, when
  /// the socket opens. False without a network or while an attempt is under way.
  bool Connect(Action connectSucceedFunc);
  /// Announces nothing. What was sent before still goes out.
  void Close();
  bool IsConnected() const { return m_isConnected; }
  static bool IsWssUrl(std::string_view url) { return url.starts_with("wss:"); }

  /// Whether the message went out, which takes an open link and a login. A refused one is not kept for later.
  bool Send(const BaseC2SJsonProto& protoMsg);
  /// The same before the login.
  bool ImmediateSend(const BaseC2SJsonProto& protoMsg);

  /// Queues one frame of the server's for its listeners. A frame that cannot be read is logged and dropped.
  void Receive(const std::string& frame, bool isEncrypted);

  /// The first registration of a name holds.
  void RegisterC2SProtoType(const std::string& protoKey, ProtoWriter protoType);
  void RegisterS2CProtoType(const std::string& protoKey, ProtoReader protoType);
  template <class Msg>
  void RegisterC2SProtoType() {
    RegisterC2SProtoType(Msg::kType, WriteProto<Msg>);
  }
  template <class Msg>
  void RegisterS2CProtoType() {
    RegisterS2CProtoType(Msg::kType, ReadProto<Msg>);
  }

  /// The registered names, in the order of their registration.
  std::vector<std::string> C2SProtoTypeNames() const;
  std::vector<std::string> S2CProtoTypeNames() const;

  /// Keeps a frequent message out of the log.
  void RegisterC2SProtoLogIgnore(const std::string& msgType);
  void RegisterS2CProtoLogIgnore(const std::string& msgType);

  /// For display only: the link decides nothing by it.
  WSNetState state = WSNetState::None;

 private:
  struct SendLogFormats;

  void OpenSocket(const std::string& url);
  void OnWebSocketOpen();
  void OnWebSocketClosed(std::uint16_t code, const std::string& message);
  void OnWebSocketError(const std::string& reason);
  void OnReceiveText(const std::string& text) { Receive(text, false); }
  void OnReceiveBinary(const std::string& data) { Receive(data, true); }

  bool SendIf(bool isAllowed, const BaseC2SJsonProto& protoMsg, const SendLogFormats& formats);
  void LogOutgoing(std::string_view headFormat, const BaseC2SJsonProto& protoMsg) const;

  OrderedMap<std::string, ProtoWriter> m_protoC2STypeDict;
  OrderedMap<std::string, ProtoReader> m_protoS2CTypeDict;
  std::set<std::string> m_c2sProtoLogIgnoreList;
  /// Shared with the dispatcher, which writes the log lines of received messages.
  std::shared_ptr<std::set<std::string>> m_s2cProtoLogIgnoreList = std::make_shared<std::set<std::string>>();

  std::unique_ptr<WebSocket> m_webSocket;
  Action m_connectSucceedFunc;
  bool m_isConnecting = false;
  bool m_isConnected = false;
  bool m_isWss = false;
};

}  // namespace Keltrin
