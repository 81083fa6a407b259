/*
 * Each request runs as a routine that waits for the response and then calls back, on failure as on
 * success. Pictures also pass through a cache keyed by address, which is looked up before a
 * request is made.
 */
#include "framework/net/http_mgr.h"

#include "framework/util/log_util.h"
#include "platform/render/texture.h"

namespace Keltrin {

void HttpMgr::Send(const std::string& webUrl, ResponseCallback callBack, int timeout, bool isPost,
                   const JsonValue& dic) {
  if (!callBack) return;
  // A null `dic` is posted as an empty field, not as the JSON text for null.
  HttpRequest request = isPost ? HttpRequest::Post(webUrl, {{"", dic.IsNull() ? "" : dic.Dump()}}, timeout)
                               : HttpRequest::Get(webUrl, timeout);
  StartRoutine(AwaitResponse(std::move(request), std::move(callBack)));
}

void HttpMgr::DownTexture(const std::string& webUrl, TextureCallback callback, bool isCache) {
  // A cached picture is used even when `isCache` is false; that flag only decides whether a new
  // download is stored.
  if (const auto cached = m_textureCaches.find(webUrl); cached != m_textureCaches.end()) {
    return callback(cached->second);
  }
  StartRoutine(AwaitTexture(HttpRequest::Get(webUrl, DefaultTimeout), std::move(callback), isCache));
}

Routine HttpMgr::AwaitResponse(HttpRequest request, ResponseCallback callBack) {
  co_await request.Finish();
  const HttpResponse& response = request.Response();
  // Only a good status with a body other than "error" clears this.
  bool isError = true;
  if (!response.IsOk()) {
    LogUtil::LogErrorFormat("[HttpMgr]{0} Error: {1} Code: {2} Text: {3}", request.Url(), response.error,
                            response.code, response.text);
  } else if (response.text == "error") {
    LogUtil::LogError("[HttpMgr]请求失败");
  } else {
    isError = false;
  }
  callBack(isError, response);
}

Routine HttpMgr::AwaitTexture(HttpRequest request, TextureCallback callback, bool isCache) {
  co_await request.Finish();
  const HttpResponse& response = request.Response();
  const bool hasArrived = response.error.empty();
  const std::shared_ptr<Texture> texture = hasArrived ? Texture::FromEncoded(response.Bytes()) : nullptr;
  if (!texture)
    LogUtil::LogError("[HttpMgr]" + (hasArrived ? "Not a picture: " + request.Url() : response.error));
  callback(texture);
  // Failures are not stored, so a later call tries again. When two downloads of one address
  // overlap, `try_emplace` keeps the first texture.
  if (texture && isCache) m_textureCaches.try_emplace(request.Url(), texture);
}

}  // namespace Keltrin
