#include "framework/net/http_mgr.h"

#include <gmock/gmock.h>

#include "platform/codec/base64.h"
#include "platform/render/texture.h"
#include "tests/support/log_capture.h"
#include "tests/support/network_pump.h"

namespace Keltrin {
namespace {

using testing::ElementsAre;

class HttpMgrTest : public testing::Test {
 protected:
  /// Whether the request counted as an error.
  bool Send(const std::string& path, bool isPost = false, const JsonValue& dic = {}) {
    std::optional<bool> result;
    HttpMgr::Instance().Send(
        server.HttpUrl(path),
        [&](bool isError, const HttpResponse& response) {
          result = isError;
          EXPECT_EQ(response.text, server.replies[path].body);
        },
        HttpMgr::DefaultTimeout, isPost, dic);
    EXPECT_TRUE(pump.RunUntil([&] { return result.has_value(); }));
    return result.value();
  }

  std::shared_ptr<Texture> Download(const std::string& path, bool isCache) {
    std::optional<std::shared_ptr<Texture>> result;
    HttpMgr::Instance().DownTexture(
        server.HttpUrl(path), [&](const std::shared_ptr<Texture>& texture) { result = texture; }, isCache);
    EXPECT_TRUE(pump.RunUntil([&] { return result.has_value(); }));
    return result.value();
  }

  Testing::LoopbackServer server;
  Testing::NetworkPump pump{server};
  Testing::LogCapture log;
};

TEST_F(HttpMgrTest, OnlyCode200WithoutTheBodyErrorSucceeds) {
  server.replies = {{"/a", {200, "errors"}}, {"/b", {200, "error"}}, {"/c", {204}}, {"/d", {500, "oops"}}};
  EXPECT_FALSE(Send("/a"));
  for (const char* path : {"/b", "/c", "/d"}) EXPECT_TRUE(Send(path)) << path;
  EXPECT_THAT(log.errors,
              ElementsAre("[HttpMgr]请求失败", testing::HasSubstr("Code: 204"),
                          "[HttpMgr]" + server.HttpUrl("/d") + " Error: HTTP 500 Code: 500 Text: oops"));
}

TEST_F(HttpMgrTest, PostsTheDictionaryAsOneNamelessField) {
  server.replies["/"] = {};
  HttpMgr::Instance().Send(server.HttpUrl(), nullptr);
  Send("/", true, JsonValue::Object({{"a", "b&c"}}));
  Send("/", true);

  ASSERT_EQ(server.requests.size(), 2u);
  EXPECT_EQ(server.requests[0].method, "POST");
  EXPECT_EQ(server.requests[0].contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(server.requests[0].body, "=%7B%22a%22%3A%22b%26c%22%7D");
  EXPECT_EQ(server.requests[1].body, "=");
}

TEST_F(HttpMgrTest, CachesPicturesOnlyWhenAskedAndNeverFailures) {
  const std::string onePixelPng = Base64::Decode(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
  EXPECT_FALSE(Download("/head", true));
  server.replies["/head"] = {.body = "no picture"};
  EXPECT_FALSE(Download("/head", true));
  EXPECT_EQ(log.errors.size(), 2u);

  server.replies["/head"] = {.body = onePixelPng};
  const auto uncached = Download("/head", false);
  const auto cached = Download("/head", true);
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->Width(), 1);
  EXPECT_NE(cached, uncached);
  EXPECT_EQ(Download("/head", false), cached);
  EXPECT_EQ(server.requests.size(), 4u);
}

TEST_F(HttpMgrTest, ARequestEndsWithTheManager) {
  HttpMgr::Instance().Send(server.HttpUrl(), [] { ADD_FAILURE(); });
  HttpMgr::Instance().Destroy();
  pump.Run(5);
  EXPECT_FALSE(Network::IsBusy());
}

}  // namespace
}  // namespace Keltrin
