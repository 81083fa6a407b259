#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/base_mgr.h"
#include "framework/util/json_value.h"
#include "platform/net/http_request.h"

namespace Platform {
class Texture;
}

namespace Keltrin {

/// Single HTTP requests and picture downloads. Nothing is queued or retried, and what is still running when
/// the manager goes is cancelled without its callback.
class HttpMgr : public BaseMonoMgr<HttpMgr> {
 public:
  static constexpr int DefaultTimeout = 5;  ///< Seconds.

  using ResponseCallback = Delegate<bool /* isError */, const HttpResponse&>;
  using TextureCallback = Delegate<const std::shared_ptr<Texture>&>;

  /// A GET, or a POST of `dic` as JSON in one nameless form field. Any code but 200 is an error, and so is
  /// the body "error". Does nothing without a callback.
  void Send(const std::string& webUrl, ResponseCallback callBack, int timeout = DefaultTimeout,
            bool isPost = false, const JsonValue& dic = {});

  /// The callback gets null when the download fails or is no picture, and runs at once for a cached address.
  void DownTexture(const std::string& webUrl, TextureCallback callback, bool isCache = true);

 private:
  static Routine AwaitResponse(HttpRequest request, ResponseCallback callBack);
  Routine AwaitTexture(HttpRequest request, TextureCallback callback, bool isCache);

  std::map<std::string, std::shared_ptr<Texture>> m_textureCaches;
};

}  // namespace Keltrin
