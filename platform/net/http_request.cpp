/*
 * Runs GET and POST requests through libcurl, loaded on first use, without blocking a frame. A
 * request shares its transfer with the network list, which calls `Poll` to move bytes and `Report`
 * to apply the deadline and publish the outcome. The transfer first stops running, with its
 * response settled, and counts as done at the next `Report`; `Stop` does both at once. The
 * response can be read only when the transfer is done, and destroying the request stops it.
 */
#include "platform/net/http_request.h"

#include <curl/curl.h>

#include <optional>
#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/core/shared_library.h"
#include "platform/net/network.h"

namespace Platform {
namespace {

constexpr const char* kAllowedSchemes = "http,https";
constexpr long kMaxRedirects = 10;
constexpr long kFirstErrorCode = 400;
/// A longer body fails the request instead of exhausting memory.
constexpr std::size_t kMaxBodyBytes = 256 << 20;

/// libcurl, with the protocols and logins that it links, costs more to load than the window takes to open. It
/// comes with the first request.
struct Curl {
  /// Null, with the reason in `failure`, when libcurl cannot be loaded. It is never unloaded, so transfers
  /// that static objects still hold may end while the process exits.
  static const Curl* Load(std::string& failure) {
    // A load failure becomes text here, so the caller can deliver it as the error of a request
    // instead of letting it escape from the constructor.
    try {
      return &Immortal<const Curl>();
    } catch (const std::runtime_error& error) {
      failure = error.what();
      return nullptr;
    }
  }

  // Declared ahead of the functions, which are looked up in it and are initialised in the order of
  // declaration.
  SharedLibrary library{"libcurl.so.4", "make HTTP requests"};
  SHARED_LIBRARY_FUNCTION(library, curl_easy_cleanup);
  SHARED_LIBRARY_FUNCTION(library, curl_easy_escape);
  SHARED_LIBRARY_FUNCTION(library, curl_easy_getinfo);
  SHARED_LIBRARY_FUNCTION(library, curl_easy_init);
  SHARED_LIBRARY_FUNCTION(library, curl_easy_setopt);
  SHARED_LIBRARY_FUNCTION(library, curl_easy_strerror);
  SHARED_LIBRARY_FUNCTION(library, curl_free);
  SHARED_LIBRARY_FUNCTION(library, curl_multi_add_handle);
  SHARED_LIBRARY_FUNCTION(library, curl_multi_cleanup);
  SHARED_LIBRARY_FUNCTION(library, curl_multi_info_read);
  SHARED_LIBRARY_FUNCTION(library, curl_multi_init);
  SHARED_LIBRARY_FUNCTION(library, curl_multi_perform);
  SHARED_LIBRARY_FUNCTION(library, curl_multi_remove_handle);
};

// Percent-encodes one name or value: "a b&c" becomes "a%20b%26c", so its own "&" and "=" cannot be
// mistaken for the separators of the form. libcurl allocates the result, so `curl_free` has to
// release it.
std::string Escape(const Curl& curl, const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl.curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl.curl_free);
  if (!escaped) throw std::length_error("A form field is too long to send");
  return escaped.get();
}

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* body) {
  std::string& text = *static_cast<std::string*>(body);
  // Returning fewer bytes than were offered makes libcurl abort the transfer with a write error. A
  // body of exactly `kMaxBodyBytes` still passes.
  if (text.size() + count > kMaxBodyBytes) return 0;
  text.append(bytes, count);
  return count;
}

}  // namespace

class HttpRequest::Transfer final : public NetworkActivity {
 public:
  Transfer(std::string url, const std::optional<std::string>& postBody, double timeoutSeconds)
      : m_url(std::move(url)),
        m_deadline(Clock::UnscaledTime() +
                   (timeoutSeconds > 0 ? timeoutSeconds : Network::Config().requestTimeout)) {
    // A request that cannot start fails in the next frame, as any other failure does.
    CURL* easy = m_easy.get();
    if (!m_curl || !easy || !m_multi) {
      // Nothing has been added to a multi handle yet. Since `Fail` also clears `m_isRunning`,
      // later calls to `Poll` and `End` return before they touch `m_curl`, which may be null.
      Fail(m_curl ? "The HTTP client cannot start" : m_failure);
      return;
    }
    m_curl->curl_easy_setopt(easy, CURLOPT_URL, m_url.c_str());
    // Both lists are needed: this one covers the URL of the caller, the next one the URLs that a
    // redirect leads to.
    m_curl->curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
    m_curl->curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes);
    m_curl->curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    m_curl->curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    m_curl->curl_easy_setopt(easy, CURLOPT_PROXY, "");  // Direct, like the WebSocket to the same servers.
    m_curl->curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name lookup.
    m_curl->curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    // libcurl keeps this pointer, so the transfer must stay at one address while it runs;
    // `make_shared` puts it there.
    m_curl->curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_response.text);
    // libcurl copies the body, because the caller's string does not outlive this constructor. It
    // measures the body up to the first zero byte, which is enough for an escaped form. An empty
    // body still makes a POST.
    if (postBody) m_curl->curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());

    // The system's authorities come from its hashed folder, on demand; its whole bundle would cost several
    // frames.
    m_curl->curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    if (std::string& pem = Network::Config().extraAuthorityPem; !pem.empty()) {
      // The copy flag lets the configured string change while the transfer is running.
      curl_blob authority{pem.data(), pem.size(), CURL_BLOB_COPY};
      m_curl->curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &authority);
    }
    m_curl->curl_multi_add_handle(m_multi.get(), easy);
  }

  ~Transfer() override { Stop(); }

  const std::string& Url() const { return m_url; }
  bool IsDone() const { return m_isDone; }
  const HttpResponse& Response() const { return m_response; }

  // Returns true when the body grew or the transfer ended, which `Network::Settle` takes as
  // progress. `count` first receives the number of running transfers and then that of waiting
  // messages; neither is used, since this multi handle holds a single transfer.
  bool Poll() override {
    if (!m_isRunning) return false;
    const std::size_t bytesBefore = m_response.text.size();
    int count = 0;
    m_curl->curl_multi_perform(m_multi.get(), &count);
    // The result goes to `End` by value, because the message does not survive the removal of the
    // handle there.
    if (const CURLMsg* ended = m_curl->curl_multi_info_read(m_multi.get(), &count)) End(ended->data.result);
    return !m_isRunning || m_response.text.size() != bytesBefore;
  }

  void Report() override {
    // `End` ignores a transfer that is already over, so a response that was complete before this
    // check keeps its result even past the deadline.
    if (Clock::UnscaledTime() >= m_deadline) End(CURLE_OPERATION_TIMEDOUT);
    m_isDone = !m_isRunning;
  }

  // There is nothing to wind down, so the transfer is finished at once, and `Network::Flush` can
  // drop it without waiting.
  void Stop() override {
    End(CURLE_ABORTED_BY_CALLBACK);
    m_isDone = true;
  }

  bool IsBusy() const override { return m_isRunning; }
  bool IsFinished() const override { return m_isDone; }

 private:
  void Fail(const std::string& reason) {
    m_isRunning = false;
    m_response.error = reason;
  }

  void End(CURLcode result) {
    // The first caller settles the outcome and later ones return here, so the handle is removed
    // just once and no error is overwritten.
    if (!std::exchange(m_isRunning, false)) return;
    // Read even after a failure: a transfer cut off in the middle of its body can have code 200
    // together with an error.
    m_curl->curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &m_response.code);
    if (result != CURLE_OK) {
      m_response.error = m_curl->curl_easy_strerror(result);
    } else if (m_response.code >= kFirstErrorCode) {
      m_response.error = "HTTP " + std::to_string(m_response.code);
    }
    m_curl->curl_multi_remove_handle(m_multi.get(), m_easy.get());
  }

  // The order of the members matters. `Load` writes into `m_failure`, and both handles are created
  // through `m_curl`. They come last, so they are destroyed before the response that libcurl
  // writes into, and after the destructor's `Stop` has separated them.
  std::string m_failure;
  const Curl* m_curl = Curl::Load(m_failure);
  std::string m_url;
  double m_deadline;  ///< In unscaled time.
  HttpResponse m_response;
  bool m_isRunning = true;
  bool m_isDone = false;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{m_curl ? m_curl->curl_easy_init() : nullptr,
                                                             m_curl ? m_curl->curl_easy_cleanup : nullptr};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{
      m_curl ? m_curl->curl_multi_init() : nullptr, m_curl ? m_curl->curl_multi_cleanup : nullptr};
};

HttpRequest HttpRequest::Get(const std::string& url, double timeoutSeconds) {
  return HttpRequest(std::make_shared<Transfer>(url, std::nullopt, timeoutSeconds));
}

HttpRequest HttpRequest::Post(const std::string& url, const Form& form, double timeoutSeconds) {
  std::string failure;
  std::string body;
  // Without libcurl the body stays empty; the transfer meets the same failure and reports it.
  // Otherwise the pairs ("a", "1") and ("b", "2 3") give "a=1&b=2%203".
  if (const Curl* curl = Curl::Load(failure)) {
    for (const auto& [name, value] : form)
      body += (body.empty() ? "" : "&") + Escape(*curl, name) + "=" + Escape(*curl, value);
  }
  return HttpRequest(std::make_shared<Transfer>(url, body, timeoutSeconds));
}

HttpRequest::HttpRequest(std::shared_ptr<Transfer> transfer) : m_transfer(std::move(transfer)) {
  Network::Add(m_transfer);
}

HttpRequest::~HttpRequest() {
  // Null after a move, when the new object has taken over the transfer. The network list may hold
  // its share a little longer, until it next drops what is finished.
  if (m_transfer) m_transfer->Stop();
}

const std::string& HttpRequest::Url() const { return m_transfer->Url(); }

bool HttpRequest::IsDone() const { return m_transfer->IsDone(); }

// The routine reads this object after each wait, so the request must neither move nor be destroyed
// before the routine ends.
Routine HttpRequest::Finish() const {
  while (!IsDone()) co_await Wait::NextFrame();
}

const HttpResponse& HttpRequest::Response() const {
  if (!IsDone()) throw std::logic_error("The request for " + Url() + " is still running");
  return m_transfer->Response();
}

}  // namespace Platform
