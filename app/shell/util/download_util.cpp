/*
 * Serves pictures from a cache or by download, gathering the callers of a running download under
 * its address.
 */
#include "app/shell/util/download_util.h"

#include "framework/util/log_util.h"
#include "platform/core/log.h"
#include "platform/net/http_request.h"

namespace ProjectApp {

void DownloadUtil::DownloadImage(const std::string& url, Callback callback, bool isCache) {
  if (const auto cached = m_cacheDic.find(url); cached != m_cacheDic.end()) return callback(cached->second);
  // Later callers only join the list, so the first caller's `isCache` decides for all of them.
  const auto [waiting, isFirst] = m_downLoadingDic.try_emplace(url);
  waiting->second.push_back(std::move(callback));
  if (isFirst) StartRoutine(*this, Download(url, isCache));
}

// The address is taken by value, because the routine outlives the caller's reference.
Routine DownloadUtil::Download(std::string url, bool isCache) {
  const HttpRequest request = HttpRequest::Get(url);
  co_await request.Finish();
  // Removed before the outcome is known, so a failed address can be requested again, and a
  // callback that asks anew does not alter the list being walked.
  const auto waiting = m_downLoadingDic.extract(url);
  const HttpResponse& response = request.Response();
  const std::shared_ptr<Texture> texture = response.IsOk() ? Texture::FromEncoded(response.Bytes()) : nullptr;
  if (!texture) {
    LogUtil::LogErrorFormat("[HttpMgr] DownloadSprite() {0} {1}", url,
                            response.IsOk() ? "is no picture" : response.error);
    co_return;
  }
  const std::shared_ptr<const Sprite> sprite = Sprite::Of(texture);
  if (isCache) m_cacheDic.emplace(url, sprite);
  for (const Callback& callback : waiting.mapped()) Guarded([&] { callback(sprite); });
}

}  // namespace ProjectApp
