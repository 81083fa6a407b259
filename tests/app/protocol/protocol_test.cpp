/*
 * Holds the game's JSON messages to sample payloads, both over a TLS loopback link and as plain
 * text. The fixture loads the samples and opens the socket before a test body runs. A request is
 * built from its sample, sent, and compared with the frame that the server received; a reply
 * travels the other way, is read into its type, written out again and compared with what was sent.
 * The tests without the fixture need no link, and pin down how null, empty, missing and default
 * values are written and read.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/protocol/balance.h"
#include "app/protocol/check_in.h"
#include "app/protocol/device_reports.h"
#include "app/protocol/login.h"
#include "app/protocol/raffle.h"
#include "app/protocol/ranking.h"
#include "app/protocol/redeem.h"
#include "app/protocol/social.h"
#include "app/protocol/ws_net_mgr_register.h"
#include "framework/core/app_const.h"
#include "framework/net/channel/channel.h"
#include "framework/net/net_const.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/util/serialize_util.h"
#include "tests/support/log_capture.h"
#include "tests/support/network_pump.h"

namespace ProjectApp::Protocol {
namespace {

using SerializeUtil::ToJson;
using SerializeUtil::ToObject;

/// The game's messages over a secure link. Each has a sample payload in wire_samples.json that holds every
/// key, so a misspelt, missing or wrongly typed member makes the message differ from its sample.
class WireTest : public testing::Test {
 protected:
  // The server member already exists here, so its certificate and address can be set before
  // Connect needs them. The connect callback raises the login flag itself, as no login is played,
  // and the wait below takes the flag to mean that the link is open. If that wait fails, gtest
  // skips the test body.
  void SetUp() override {
    std::ifstream file(WIRE_SAMPLES);
    samples = JsonValue::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    Channel::Init();
    Network::Config().extraAuthorityPem = server.CertificatePem();
    NetConst::WebSocketUrl = server.SocketUrl();
    WSNetMgrRegister::AutoRegisterProtoType();
    WSNetMgr::Instance().Connect([] { AppGlobal::IsLoginSucceed = true; });
    ASSERT_TRUE(pump.RunUntil([] { return AppGlobal::IsLoginSucceed; }));
  }

  JsonValue Sample(const char* type) const {
    EXPECT_TRUE(samples.Has(type)) << type;
    return JsonValue::Object({{"type", type}, {"data", samples[type]}});
  }

  // Clearing the frames first makes frames[0] this message's own. Parsed values are compared, so
  // spacing does not matter.
  void ExpectSent(const BaseC2SJsonProto& message, const JsonValue& expected) {
    server.frames.clear();
    ASSERT_TRUE(message.Send()) << message.type;
    ASSERT_TRUE(pump.RunUntil([&] { return !server.frames.empty(); }));
    EXPECT_TRUE(JsonValue::Parse(server.frames[0].data) == expected) << server.frames[0].data;
  }

  // The listener sees only the base type, so `write` has to bring the message back to its own
  // type. The wait also ends on a logged error, so a reply that cannot be read fails at once and
  // shows that error.
  void ExpectReceived(const JsonValue& message, ProtoWriter write) {
    std::string written;
    WSNetDispatcher::Instance().AddOnceListener<BaseS2CJsonProto>(
        [&](const BaseS2CJsonProto& received) { written = write(received)["data"].Dump(); },
        message["type"].AsText());
    server.SendText(message.Dump());
    ASSERT_TRUE(pump.RunUntil([&] { return !written.empty() || !log.errors.empty(); }));
    ASSERT_THAT(log.errors, testing::IsEmpty());
    EXPECT_TRUE(JsonValue::Parse(written) == message["data"]) << written;
  }

  // The fold runs from left to right. A failed ASSERT leaves only the helper, so the remaining
  // messages are still tried.
  template <class... Msgs>
  void ExpectAllSent() {
    (ExpectSent(ToObject<Msgs>(Sample(Msgs::kType).Dump()), Sample(Msgs::kType)), ...);
  }

  template <class... Msgs>
  void ExpectAllReceived() {
    (ExpectReceived(Sample(Msgs::kType), WriteProto<Msgs>), ...);
  }

  // The pump is built from the server, so the server has to be declared before it.
  Testing::LoopbackServer server{Testing::LoopbackServer::Security::Tls};
  Testing::NetworkPump pump{server};
  Testing::LogCapture log;
  JsonValue samples;
};

// Nothing finds a type left off this list: a new request needs an entry here and a sample under
// its kType.
TEST_F(WireTest, EveryRequestIsWrittenAsItsSample) {
  ExpectAllSent<C2S_reg_login, C2S_heartbeat, C2S_preferences, C2S_adwords, C2S_ad_event, C2S_push,
                C2S_set_personal, C2S_update_usd, C2S_update_credit, C2S_invited, C2S_info, C2S_invite_wakeup,
                C2S_invite_wakeup_collect, C2S_daily_check_in, C2S_gift_list, C2S_credit2USD, C2S_redeem,
                C2S_redeem_cash, C2S_broadcast, C2S_ranking_v2, C2S_common_raffle_history,
                C2S_common_raffle_pool_buy_ticket, C2S_common_raffle_pool_free_ticket,
                C2S_get_common_raffle_reward, C2S_common_raffle_extra_info, C2S_clear_push, C2S_verify_token,
                C2S_get_preference, C2S_paypaltrial_reduce_time, C2S_friends_info, C2S_consume_IAP_item>();
}

TEST_F(WireTest, EveryReplyIsReadWhole) {
  ExpectAllReceived<S2C_reg_login, S2C_info, S2C_get_preference, S2C_unlogined, S2C_heartbeat, S2C_push,
                    S2C_set_personal, S2C_update_usd, S2C_update_credit, S2C_except, S2C_invited,
                    S2C_invite_wakeup, S2C_invite_wakeup_collect, S2C_daily_check_in, S2C_gift_list,
                    S2C_credit2USD, S2C_redeem, S2C_redeem_cash, S2C_broadcast, S2C_ranking_v2,
                    S2C_common_raffle_history, S2C_common_raffle_pool_buy_ticket,
                    S2C_common_raffle_pool_free_ticket, S2C_get_common_raffle_reward,
                    S2C_common_raffle_extra_info, S2C_verify_token, S2C_paypaltrial_reduce_time,
                    S2C_friends_info, S2C_consume_IAP_item>();
}

TEST(Protocol, NewRequestsTellNullFromEmpty) {
  EXPECT_EQ(ToJson(C2S_heartbeat()), R"({"type":"C2S_heartbeat","data":null})");
  EXPECT_EQ(ToJson(C2S_paypaltrial_reduce_time().data), "{}");
  EXPECT_EQ(ToJson(C2S_clear_push().data), R"({"types":[]})");
  EXPECT_TRUE(ToJsonValue(C2S_push())["data"]["title"].IsNull());

  C2S_ranking_v2 ranking;
  ranking.InitData(true);
  EXPECT_EQ(ToJson(ranking.data), R"({"name":"max_score","personal_only":true})");

  C2S_set_personal personal;
  // The JSON has no email and no token: the email comes out as empty text, the token as null.
  personal.SetData(ToObject<Personal>(R"({"nick":"n","icon":"i","sex":"s","mobile":"m"})"));
  EXPECT_EQ(ToJson(personal.data),
            R"({"nick":"n","icon":"i","sex":"s","mobile":"m","email":"","firebase_token":null})");
}

TEST(Protocol, WhatAReplyLeavesOutIsNullOrKeepsItsDefault) {
  // An empty list still counts as present, while a missing key does not. Reading through the null
  // invite throws.
  const auto info =
      ToObject<S2C_info>(R"({"data":{"basic":{"USD":3,"IAP_items":null},"gifts":[],"invite":null}})");
  EXPECT_EQ(info.data->basic->USD, 3.0);
  EXPECT_TRUE(info.data->gifts.has_value());
  EXPECT_FALSE(info.data->redeem_cashes.has_value());
  EXPECT_THROW(static_cast<void>(info.data->invite->count), std::runtime_error);

  // Only the layer is given, so 500 and -1 are the type's own defaults.
  const auto login = ToObject<S2C_reg_login>(R"({"data":{"uid":null,"preferences":{"layer":3}}})");
  EXPECT_FALSE(login.data->conf.has_value());
  EXPECT_EQ(login.data->preferences->coin, 500);
  EXPECT_EQ(login.data->preferences->energy, -1);
}

}  // namespace
}  // namespace ProjectApp::Protocol
