#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/routine.h"

namespace Platform {

struct HttpResponse {
  long code = 0;      ///< 0 when no response came.
  std::string error;  ///< Empty unless the transfer failed or the code is 400 or more.
  std::string text;   ///< The body, byte for byte.

  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
  }
  /// The whole body came, with code 200.
  bool IsOk() const { return error.empty() && code == 200; }
};

/// One HTTP or HTTPS request, which follows redirects; any other scheme fails. It starts when it is made and
/// is cancelled when it is destroyed. In a routine:
///
///     const HttpRequest request = HttpRequest::Get(url, 5);
///     co_await request.Finish();
///     if (request.Response().IsOk()) ...
class HttpRequest {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;

  /// A time-out of 0 stands for `Network::Settings::requestTimeout`.
  static HttpRequest Get(const std::string& url, double timeoutSeconds = 0);
  /// Sends the form URL-encoded.
  static HttpRequest Post(const std::string& url, const Form& form, double timeoutSeconds = 0);

  HttpRequest(HttpRequest&&) = default;
  ~HttpRequest();

  const std::string& Url() const;
  /// Turns true only in a frame's network phase.
  bool IsDone() const;
  /// Waits frame by frame until the request is done.
  Routine Finish() const;
  /// Throws until the request is done.
  const HttpResponse& Response() const;

 private:
  class Transfer;
  explicit HttpRequest(std::shared_ptr<Transfer> transfer);

  std::shared_ptr<Transfer> m_transfer;
};

}  // namespace Platform
