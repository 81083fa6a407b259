/*
 * Makes real HTTP requests against a server in the same process. A NetworkPump has to exist while
 * a request is under way, because it serves the server as frames run; leaving it out is how a peer
 * that does not answer is staged. Results are handed over in a frame, so the tests wait for IsDone
 * before they read a response.
 */
#include "platform/net/http_request.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/network_pump.h"

namespace Platform {
namespace {

using Testing::LoopbackServer;
using Testing::NetworkPump;

HttpResponse Fetch(LoopbackServer& server, const std::string& url) {
  const NetworkPump pump(server);
  const HttpRequest request = HttpRequest::Get(url);
  // Gives the network time without running a frame, so that a request which ended outside a frame
  // would be caught by the next line.
  Network::Settle(1);
  EXPECT_FALSE(request.IsDone()) << "only a frame may end a request";
  EXPECT_TRUE(pump.RunUntil([&] { return request.IsDone(); }));
  return request.Response();
}

TEST(HttpRequest, FollowsARedirectAndKeepsEveryByte) {
  LoopbackServer server;
  // Zero bytes would cut the body short wherever it was handled as a C string; the "end" shows
  // that the 300,000 bytes before it were passed over intact.
  const std::string body = std::string(300'000, '\0') + "end";
  server.replies["/old"] = {.status = 302, .body = "moved", .location = "/new"};
  server.replies["/new"] = {.body = body};
  const HttpResponse response = Fetch(server, server.HttpUrl("/old"));
  EXPECT_TRUE(response.IsOk()) << response.error;
  EXPECT_TRUE(response.text == body);
}

TEST(HttpRequest, FailsForErrorCodesBrokenBodiesAndOtherSchemes) {
  LoopbackServer server;
  server.replies["/half"] = {.body = "0123456789", .breaksOff = true};
  // A redirect must not lead to a scheme that would be refused when asked for directly.
  server.replies["/to-file"] = {.status = 302, .location = "file:///etc/passwd"};
  for (const std::string& url :
       {server.HttpUrl("/missing"), server.HttpUrl("/half"), server.HttpUrl("/to-file"),
        std::string("file:///etc/passwd"), LoopbackServer().HttpUrl(), std::string()}) {
    const HttpResponse response = Fetch(server, url);
    EXPECT_NE(response.error, "") << url;
    // Whatever the error says, no content of the local file may show up in the text.
    EXPECT_THAT(response.text, testing::Not(testing::HasSubstr("root")));
  }
}

// CTest runs this once more with a libcurl that cannot be loaded (extra.cmake): a request must then fail in
// its frame, as any other failure does, rather than throw where it is made.
TEST(HttpRequest, GetsAndPostsOrFailsInAFrameWhenTheClientCannotLoad) {
  const bool isClientBroken = std::getenv("BRINELUCK_BROKEN_LIBCURL") != nullptr;
  LoopbackServer server;
  server.replies["/"] = {.body = "ok"};
  const NetworkPump pump(server);
  for (const bool isPost : {false, true}) {
    const HttpRequest request =
        isPost ? HttpRequest::Post(server.HttpUrl(), {{"a", "b c"}}) : HttpRequest::Get(server.HttpUrl());
    EXPECT_FALSE(request.IsDone());
    ASSERT_TRUE(pump.RunUntil([&] { return request.IsDone(); }));
    const HttpResponse& response = request.Response();
    if (isClientBroken) {
      EXPECT_THAT(response.error, testing::HasSubstr("Cannot make HTTP requests")) << isPost;
      EXPECT_EQ(response.code, 0);
    } else {
      EXPECT_TRUE(response.IsOk()) << response.error;
      EXPECT_EQ(response.text, "ok");
    }
  }
  // A client that could not load sends nothing, yet its request still ends with an error and code
  // 0.
  EXPECT_EQ(server.requests.size(), isClientBroken ? 0u : 2u);
  if (!isClientBroken) {
    // The POST comes second in the loop, so it is the last request. Its space is sent as %20, not
    // as a plus sign.
    EXPECT_EQ(server.requests.back().body, "a=b%20c");
  }
}

TEST(HttpRequest, RefusesACertificateUntilItIsTrusted) {
  LoopbackServer server(LoopbackServer::Security::Tls);
  server.replies["/"] = {.body = "secret"};
  EXPECT_THAT(Fetch(server, server.HttpUrl()).error, testing::HasSubstr("certificate"));
  // The handshake fails first, so the server does not get to see a request.
  EXPECT_TRUE(server.requests.empty());

  Network::Config().extraAuthorityPem = server.CertificatePem();
  EXPECT_EQ(Fetch(server, server.HttpUrl()).text, "secret");
}

TEST(HttpRequest, TimesOutOrIsCancelled) {
  // No pump serves this server, so its requests stay unanswered.
  const LoopbackServer neverPolled;
  const HttpRequest request = HttpRequest::Get(neverPolled.HttpUrl(), 2);
  // The returned request is dropped at once, which cancels it. Otherwise its 60 seconds would keep
  // the network busy at the end of the test.
  HttpRequest::Get(neverPolled.HttpUrl(), 60);
  Testing::RunSeconds(1.9);
  // Asking at 1.9 of the 2 seconds is a misuse, not a failed request, so it throws. At 2.1 seconds
  // the timeout is an ordinary response with an error.
  EXPECT_THROW(request.Response(), std::logic_error);
  Testing::RunSeconds(0.2);
  EXPECT_THAT(request.Response().error, testing::HasSubstr("Timeout"));
  EXPECT_FALSE(Network::IsBusy());
}

}  // namespace
}  // namespace Platform
