/*
 * Connects WebSockets to a server in the same process and checks which events reach the handlers,
 * and when. A Client turns each callback into a line of text, and tests wait for a number of lines
 * while the pump runs frames. The parameterised tests start from an open connection, once plain
 * and once over TLS; the others make their own, since they are about connecting. Trust and
 * timeouts are read from the shared Network::Config(), so they are set before the client is made.
 */
#include "platform/net/websocket.h"

#include <gmock/gmock.h>

#include "platform/net/websocket_transport.h"
#include "platform/net/websocket_url.h"
#include "tests/support/network_pump.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::LoopbackServer;
using Testing::NetworkPump;
using testing::StartsWith;
using Security = LoopbackServer::Security;

/// A socket that writes down what it hears.
struct Client {
  // The handlers capture this, so a Client must stay where it was built; hence the emplace into an
  // optional in the fixture.
  explicit Client(const std::string& url) {
    socket.emplace(url,
                   WebSocket::Handlers{
                       .onOpen = [this] { heard.push_back("open"); },
                       .onText =
                           [this](const std::string& text) {
                             heard.push_back("text " + text);
                             // Destroys the socket from within its own callback. It comes last, so
                             // nothing here touches the socket afterwards.
                             if (text == "hang up") socket.reset();
                           },
                       .onBinary = [this](const std::string& bytes) { heard.push_back("binary " + bytes); },
                       .onClosed =
                           [this](std::uint16_t code, const std::string& reason) {
                             heard.push_back("closed " + std::to_string(code) + " " + reason);
                           },
                       .onError = [this](const std::string& reason) { heard.push_back("error " + reason); }});
  }

  // Waits for at least count lines but returns the whole list, so comparing it with ElementsAre
  // also catches an event too many. Lines count from the last clear, not from the call.
  const std::vector<std::string>& Await(const NetworkPump& pump, std::size_t count) {
    EXPECT_TRUE(pump.RunUntil([&] { return heard.size() >= count; }));
    return heard;
  }

  // Declared before the socket and so destroyed after it: a handler called while the socket goes
  // away still has somewhere to write.
  std::vector<std::string> heard;
  std::optional<WebSocket> socket;
};

class WebSocketTest : public testing::TestWithParam<Security> {
 protected:
  void SetUp() override {
    Network::Config().extraAuthorityPem = server.CertificatePem();
    client.emplace(server.SocketUrl("/8056/?v=1"));
    ASSERT_THAT(client->Await(pump, 1), ElementsAre("open"));
    // Drops the "open", so that tests count from their own first event.
    client->heard.clear();
  }

  // The order matters: the client goes first, then the pump, then the server that the pump refers
  // to.
  LoopbackServer server{GetParam()};
  NetworkPump pump{server};
  std::optional<Client> client;
};

INSTANTIATE_TEST_SUITE_P(Over, WebSocketTest, testing::Values(Security::Plain, Security::Tls),
                         [](const auto& test) { return test.param == Security::Tls ? "Tls" : "Plain"; });

TEST_P(WebSocketTest, CarriesBothKindsOfFrameAndReportsOnlyInsideAFrame) {
  // The length is given because of the zero byte. 0xFF cannot occur in UTF-8, so these bytes can
  // travel as a binary message but not as text.
  const std::string bytes("\0\xff", 2);
  client->socket->SendText("fisk 🐟");
  client->socket->SendBinary(bytes);
  server.SendText("reply");
  server.SendBinary(bytes);
  // The replies may arrive now, but without a frame no handler may be called.
  Network::Settle(1);
  EXPECT_THAT(client->heard, IsEmpty());

  EXPECT_THAT(client->Await(pump, 2), ElementsAre("text reply", "binary " + bytes));
  EXPECT_THAT(server.frames,
              ElementsAre(LoopbackServer::Frame{true, "fisk 🐟"}, LoopbackServer::Frame{false, bytes}));
  EXPECT_EQ(server.requests.at(0).target, "/8056/?v=1");

  server.CloseSocket(4001, "bye");
  // The two replies are still in the list, so the close is the third line.
  EXPECT_EQ(client->Await(pump, 3).back(), "closed 4001 bye");
  EXPECT_THROW(client->socket->SendText("late"), std::runtime_error);
}

TEST_P(WebSocketTest, APeerThatVanishesCountsAsClosed) {
  server.DropSocket();
  // 1006 is the code for a connection that ended without a close frame; it is not sent by a peer
  // but made up on this side.
  EXPECT_THAT(client->Await(pump, 1), ElementsAre(StartsWith("closed 1006")));
}

TEST_P(WebSocketTest, ASocketDestroyedByItsOwnHandlerReportsNothingMore) {
  server.SendText("hang up");
  server.SendText("too late");
  // Waits on the server's count, because the destroyed socket has nothing more to report, not even
  // its own closing.
  EXPECT_TRUE(pump.RunUntil([&] { return server.openSockets == 0; }));
  EXPECT_THAT(client->heard, ElementsAre("text hang up"));
}

TEST_P(WebSocketTest, WhatWasSentJustBeforeQuittingArrives) {
  // A mebibyte, followed by a short message that must neither overtake it nor be lost. No frame
  // runs between sending and Shutdown, so the sending is left to Shutdown.
  const std::string large(1 << 20, 'x');
  client->socket->SendText(large);
  client->socket->SendText("last");
  client->socket.reset();
  FrameLoop::Shutdown();

  ASSERT_EQ(server.frames.size(), 2u);
  EXPECT_TRUE(server.frames[0].data == large);
  EXPECT_EQ(server.frames[1].data, "last");
}

TEST_P(WebSocketTest, ASilentPeerHoldsUpQuittingOnlyBriefly) {
  // Leaves the peer silent, so Shutdown has to give up waiting by itself.
  Network::Config().localPeer = nullptr;
  // Measured by the real clock, as no frames run meanwhile.
  const auto start = std::chrono::steady_clock::now();
  FrameLoop::Shutdown();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_THAT(client->heard, IsEmpty());
}

TEST_P(WebSocketTest, AnOversizedMessageFailsTheConnection) {
  // One byte over the limit. The receiver reports an error, and not a close as well.
  server.SendBinary(std::string(WebSocketTransport::kMaxMessageBytes + 1, 'x'));
  EXPECT_THAT(client->Await(pump, 1), ElementsAre(StartsWith("error")));
}

TEST(WebSocketConnect, TlsChecksTheChainAndTheHostName) {
  const struct {
    const char* certifiedNames;
    const char* host;
    bool isTrusted;
    // The first case names the right host but is not trusted; the next two are trusted but name
    // another. In the third, the listed address does not help, since the client asked for
    // "localhost" by name.
    const char* outcome;
  } cases[] = {
      {"IP:127.0.0.1", "127.0.0.1", false, "refused: self-signed"},
      {"IP:10.1.2.3", "127.0.0.1", true, "refused: IP address mismatch"},
      {"DNS:elsewhere.test,IP:127.0.0.1", "localhost", true, "refused: hostname mismatch"},
      {"DNS:localhost", "localhost", true, "open"},
  };
  for (const auto& test : cases) {
    LoopbackServer server(Security::Tls, test.certifiedNames);
    const NetworkPump pump(server);
    // Set anew for each case, so that trust given in one does not carry over to the next.
    Network::Config().extraAuthorityPem = test.isTrusted ? server.CertificatePem() : "";
    Client client(fmt::format("wss://{}:{}", test.host, server.Port()));
    EXPECT_THAT(client.Await(pump, 1), ElementsAre(HasSubstr(test.outcome)));
  }
}

TEST(WebSocketConnect, FailuresComeAsErrorsInALaterFrame) {
  LoopbackServer plain;
  const NetworkPump pump(plain);
  // The temporary server is gone at the end of this statement, which leaves a port without a
  // listener.
  const std::string nobodyListens = LoopbackServer().SocketUrl();
  const std::string speaksNoTls = fmt::format("wss://127.0.0.1:{}/", plain.Port());
  for (const std::string& url : {nobodyListens, speaksNoTls, std::string("nonsense")}) {
    Client client(url);
    // Even an address that cannot be parsed does not throw here; it is reported like a failed
    // connection.
    EXPECT_THAT(client.heard, IsEmpty());
    EXPECT_THAT(client.Await(pump, 1), ElementsAre(StartsWith("error"))) << url;
  }
}

TEST(WebSocketConnect, AServerThatNeverAnswersTimesOut) {
  const LoopbackServer neverPolled;
  Network::Config().connectTimeout = 5;
  Client client(neverPolled.SocketUrl());
  // Checked just before and just after the limit: still busy at 4.9 seconds, given up at 5.1.
  Testing::RunSeconds(4.9);
  EXPECT_TRUE(Network::IsBusy());
  Testing::RunSeconds(0.2);
  EXPECT_THAT(client.heard, ElementsAre(HasSubstr("timed out")));
  EXPECT_FALSE(Network::IsBusy());
}

TEST(WebSocketUrl, IsTakenApartOrRefused) {
  const auto parts = [](const char* text) {
    const WebSocketUrl url = WebSocketUrl::Parse(text);
    return fmt::format("{} {} {}", url.host, url.port, url.target);
  };
  EXPECT_EQ(parts("wss://game.test/8006/"), "game.test 443 /8006/");
  // Without a path the target gets a slash, the fragment is dropped, and the colon in the query is
  // not taken for a port.
  EXPECT_EQ(parts("ws://game.test?a=b:c#top"), "game.test 80 /?a=b:c");
  EXPECT_EQ(parts("ws://[::1]:81"), "::1 81 /");
  EXPECT_EQ(parts("ws://[::1]"), "::1 80 /");
  // 65536 is one more than a port can be. The line break would end the request line early and add
  // a header of the address's own making.
  for (const char* bad :
       {"", "http://a/", "ws://", "ws://a:", "ws://a:65536", "ws://a:1x", "ws://a/\r\nX: y"}) {
    EXPECT_THROW(WebSocketUrl::Parse(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace Platform
