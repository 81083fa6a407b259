#include "framework/net/ws_net_mgr.h"

#include <gmock/gmock.h>

#include "framework/core/deployment_settings.h"
#include "framework/core/dispatchers.h"
#include "framework/net/channel/android_channel_cb_api.h"
#include "framework/net/channel/channel.h"
#include "framework/net/json_encrypt_util.h"
#include "framework/net/net_const.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/util/sealed_text.h"
#include "tests/framework/net/test_messages.h"
#include "tests/support/log_capture.h"
#include "tests/support/network_pump.h"

namespace Keltrin {
namespace {

using Testing::C2S_note;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::LoopbackServer;
using testing::Not;
using Testing::S2C_note;
using testing::StartsWith;
using Security = LoopbackServer::Security;

constexpr MsgId kStart = AppMsg::WebSocketServer_ConnectStart;
constexpr MsgId kSucceed = AppMsg::WebSocketServer_ConnectSucceed;
constexpr MsgId kDisconnect = AppMsg::WebSocketServer_Disconnect;
constexpr MsgId kException = AppMsg::WebSocketServer_Exception;
constexpr MsgId kParseError = AppMsg::WebSocket_PreferencesParseError;

struct FlakyChannel : BaseChannel {
  bool isNetworkAvailable() override { return isOnline; }

  static inline bool isOnline = true;
};

/// A link and a loopback server, in the frame form of the parameter.
class WSNetMgrTest : public testing::TestWithParam<Security> {
 protected:
  void SetUp() override {
    FlakyChannel::isOnline = true;
    EncryptConst::AES_Key = "0123456789abcdef";
    EncryptConst::AES_IVector = "fedcba9876543210";
    Channel::Init(std::make_unique<FlakyChannel>());
    Network::Config().extraAuthorityPem = server.CertificatePem();
    NetConst::WebSocketUrl = server.SocketUrl();
    link.Init();
    link.RegisterC2SProtoType<C2S_note>();
    link.RegisterS2CProtoType<S2C_note>();
    for (const MsgId id : {kStart, kSucceed, kDisconnect, kException, kParseError}) {
      AppDispatcher::Instance().AddListener(id, [this, id] { events.push_back(id); });
    }
    WSNetDispatcher::Instance().AddListener<S2C_note>(
        [this](const S2C_note& note) { notes.push_back(note); });
  }

  bool IsSecure() const { return GetParam() == Security::Tls; }

  void LogIn() {
    ASSERT_TRUE(link.Connect({}));
    ASSERT_TRUE(pump.RunUntil([&] { return link.IsConnected(); }));
    AppGlobal::IsLoginSucceed = true;
    events.clear();
  }

  void ServerSends(const std::string& json, bool asText) {
    asText ? server.SendText(json) : server.SendBinary(JsonEncryptUtil::Encrypt(3, json));
  }
  void ServerSends(const std::string& json) { ServerSends(json, IsSecure()); }

  /// Sends a last good message and waits for it, so that everything before it has been handled.
  void Drain() {
    constexpr int kLast = -1;
    ServerSends(fmt::format(R"({{"type":"S2C_note","data":{{"number":{}}}}})", kLast));
    ASSERT_TRUE(pump.RunUntil([&] { return !notes.empty() && notes.back().data->number == kLast; }));
    notes.pop_back();
  }

  std::vector<std::string> ServerGot(std::size_t count) {
    EXPECT_TRUE(pump.RunUntil([&] { return server.frames.size() >= count; }));
    std::vector<std::string> texts;
    for (const auto& frame : server.frames) {
      EXPECT_EQ(frame.isText, IsSecure());
      texts.push_back(frame.isText ? frame.data : JsonEncryptUtil::Decrypt(frame.data));
    }
    return texts;
  }

  LoopbackServer server{GetParam()};
  Testing::NetworkPump pump{server};
  Testing::LogCapture log;
  WSNetMgr& link = WSNetMgr::Instance();
  std::vector<MsgId> events;
  std::vector<S2C_note> notes;
};

INSTANTIATE_TEST_SUITE_P(Over, WSNetMgrTest, testing::Values(Security::Plain, Security::Tls),
                         [](const auto& test) { return test.param == Security::Tls ? "Wss" : "Ws"; });

TEST_P(WSNetMgrTest, ConnectsOnceAndSendsOnlyWhatTheLoginAllows) {
  EXPECT_FALSE(link.ImmediateSend(C2S_note({1})));
  EXPECT_TRUE(link.Connect([&] {
    EXPECT_THAT(events, ElementsAre(kStart));
    EXPECT_FALSE(C2S_note({2}).Send());
    EXPECT_TRUE(link.ImmediateSend(C2S_note({3})));
  }));
  EXPECT_EQ(link.state, WSNetState::Connecting);
  EXPECT_FALSE(link.Connect([] { ADD_FAILURE() << "the first action must stay"; }));
  EXPECT_EQ(link.state, WSNetState::None);

  ASSERT_TRUE(pump.RunUntil([&] { return link.IsConnected(); }));
  EXPECT_EQ(link.state, WSNetState::Connected);
  EXPECT_THAT(events, ElementsAre(kStart, kSucceed));
  AppGlobal::IsLoginSucceed = true;
  EXPECT_TRUE(C2S_note({4}).Send());
  EXPECT_THAT(ServerGot(2), ElementsAre(R"({"type":"C2S_note","data":{"number":3,"firebase_token":null}})",
                                        R"({"type":"C2S_note","data":{"number":4,"firebase_token":null}})"));
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_P(WSNetMgrTest, RefusesMessagesThatItCannotWrite) {
  LogIn();
  link.RegisterC2SProtoType("C2S_note", WriteProto<BaseC2SJsonProto>);  // Too late to count.
  EXPECT_FALSE(link.Send(BaseC2SJsonProto("C2S_other")));
  EXPECT_FALSE(link.ImmediateSend(BaseC2SJsonProto("C2S_note")));
  EXPECT_THAT(log.errors, ElementsAre("[WSNetMgr]SendRequest: C2S_other No Registered Message",
                                      StartsWith("[WSNetMgr]ImmediateSendRequest C2S_note Exception: ")));
}

TEST_P(WSNetMgrTest, ReadsOnlyItsOwnFrameFormAndRegisteredTypes) {
  LogIn();
  const std::string reply = R"({"extra":[1],"data":{"number":7},"type":"S2C_note","err":null})";
  ServerSends(reply, !IsSecure());
  ServerSends(reply);
  ServerSends("{}");
  Drain();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].data->number, 7);
  EXPECT_EQ(notes[0].GetJson(), reply);
  EXPECT_THAT(log.errors, ElementsAre("[WSNetMgr]OnReceiveResponse:  No Registered Message, Json:\n{}"));
  EXPECT_THAT(events, IsEmpty());
}

TEST_P(WSNetMgrTest, ABadFrameIsDroppedAndAnnouncedOnlyBeforeTheGameStarts) {
  const std::vector<std::string> badTexts = {"",
                                             "abc",
                                             "null",
                                             "[]",
                                             R"({"type":"S2C_note","da)",
                                             R"({"type":7})",
                                             R"({"type":"S2C_note","data":[]})",
                                             R"({"type":"S2C_note","data":{"number":"7"}})",
                                             R"({"type":"S2C_note","data":{"number":2147483648}})",
                                             std::string(100'000, '[')};
  const std::vector<std::string> badBytes = {"",
                                             "\xff"
                                             "short",
                                             std::string("\0 not a block", 13), std::string(17, '\0')};
  const std::size_t count = badTexts.size() + (IsSecure() ? 0 : badBytes.size());
  LogIn();
  for (const bool isGameStart : {false, true}) {
    AppGlobal::IsGameStart = isGameStart;
    link.state = WSNetState::Logining;
    events.clear();
    log.errors.clear();
    for (const auto& text : badTexts) ServerSends(text);
    for (const auto& bytes : badBytes) server.SendBinary(bytes);
    Drain();

    EXPECT_EQ(log.errors.size(), count);
    EXPECT_THAT(log.errors, Each(HasSubstr(" Exception: ")));
    EXPECT_EQ(events, std::vector(isGameStart ? 0 : count, kParseError));
    EXPECT_EQ(link.state, isGameStart ? WSNetState::Logining : WSNetState::PreferencesParseError);
    EXPECT_TRUE(notes.empty());
  }
}

TEST_P(WSNetMgrTest, AnnouncesAServersCloseAndAFailedAttempt) {
  LogIn();
  server.CloseSocket(1001, "restarting");
  ASSERT_TRUE(pump.RunUntil([&] { return !link.IsConnected(); }));
  EXPECT_EQ(link.state, WSNetState::Closed);
  EXPECT_THAT(log.lines, Contains("[WSNetMgr]OnWebSocketClosed code:1001 message:restarting"));

  // A certificate that is not trusted, or a port where nobody listens.
  Network::Config().extraAuthorityPem.clear();
  if (!IsSecure()) NetConst::WebSocketUrl = LoopbackServer().SocketUrl();
  EXPECT_TRUE(link.Connect([] { ADD_FAILURE(); }));
  ASSERT_TRUE(pump.RunUntil([&] { return events.size() == 3; }));
  EXPECT_THAT(events, ElementsAre(kDisconnect, kStart, kException));
  link.Close();
  EXPECT_EQ(link.state, WSNetState::NetworkException);
}

TEST_P(WSNetMgrTest, ADroppedSocketDoesNotDisturbItsSuccessor) {
  LogIn();
  ServerSends(R"({"type":"S2C_note","data":{"number":1}})");
  server.DropSocket();
  Network::Settle(1);
  EXPECT_TRUE(link.Connect({}));
  ASSERT_TRUE(pump.RunUntil([&] { return link.IsConnected(); }));
  Drain();
  EXPECT_THAT(events, ElementsAre(kStart, kSucceed));
  EXPECT_TRUE(notes.empty());
}

TEST_P(WSNetMgrTest, LosingTheNetworkClosesTheLinkQuietly) {
  LogIn();
  FlakyChannel::isOnline = false;
  EXPECT_FALSE(C2S_note().Send());
  Channel::Current().api->networkStatusChanged("false");
  ASSERT_TRUE(pump.RunUntil([&] { return server.openSockets == 0; }));
  EXPECT_EQ(link.state, WSNetState::Closed);
  EXPECT_FALSE(link.Connect({}));
  EXPECT_EQ(link.state, WSNetState::NoNetwork);
  EXPECT_THAT(events, IsEmpty());
}

TEST_P(WSNetMgrTest, DisposingDeliversTheLastMessage) {
  LogIn();
  EXPECT_TRUE(C2S_note().Send());
  link.Dispose();
  EXPECT_EQ(server.frames.size(), 1u);
  EXPECT_TRUE(pump.RunUntil([&] { return server.openSockets == 0; }));
}

TEST_P(WSNetMgrTest, TokensTravelButNeverReachTheLog) {
  const C2S_note note({1, "hush"});
  note.Send();
  LogIn();
  note.Send();
  ServerSends(R"({"type":"S2C_note","data":{"firebase_token":"hush"}})");
  ServerSends(R"({"type":"S2C_note","err":"NO","data":{"purchaseToken":"hush"}})");
  ServerSends(R"({"type":"S2C_unknown","data":{"firebase_token":"hush"}})");
  ServerSends(R"({"type":"S2C_note","data":{"firebase_token":"hush)");
  Drain();

  EXPECT_THAT(ServerGot(1), ElementsAre(HasSubstr("hush")));
  EXPECT_EQ(notes.at(0).data->firebase_token, "hush");
  EXPECT_THAT(log.lines, Each(Not(HasSubstr("hush"))));
  EXPECT_THAT(log.lines, Contains(HasSubstr("\":\"***")).Times(6));

  link.RegisterC2SProtoLogIgnore("C2S_note");
  link.RegisterS2CProtoLogIgnore("S2C_note");
  log.lines.clear();
  note.Send();
  Drain();
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST(NetConst, ChoosesTheEndpointByChannelType) {
  NetConst::WebSocketReleaseUrl = "wss://release/";
  AppProjectInfo_Frame::WebSocketTestUrl = "wss://test/";
  const std::tuple<ChannelType, const char*, const char*> cases[] = {
      {ChannelType::NetRelease, "wss://release/", "/assets/release/"},
      {ChannelType::LocalDebug, "wss://test/", "/assets/debug/"},
      {ChannelType::NetCheck, "wss://release/", "/assets/check/"},
      {static_cast<ChannelType>(9), "wss://release/", "/assets/check/"}};
  for (const auto& [type, socketUrl, assetsPath] : cases) {
    AppConst::ChannelType = type;
    NetConst::AfterInit();
    EXPECT_EQ(NetConst::WebSocketUrl, socketUrl);
    EXPECT_EQ(NetConst::AssetsWebUrl, DeploymentSettings::Get().HttpServerUrl + assetsPath);
  }
}

}  // namespace
}  // namespace Keltrin
