/*
 * Carries WebSocket connections over plain TCP or TLS with Asio and Beast. A connection goes from
 * name lookup through connecting, the TLS handshake if any, and the upgrade to an endless chain of
 * reads, while sends pass one by one through an outbox. Except for the lookup of a name, which has
 * its own thread, all this advances inside `Poll`, on the thread that calls it. Events collect as
 * notices until `TakeNotices` fetches them, and the first end, whatever its cause, is the last
 * notice.
 */
#include "platform/net/websocket_transport.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/net/websocket_url.h"

namespace Platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Endpoints = std::vector<Tcp::endpoint>;
using TlsSocket = beast::ssl_stream<Tcp::socket>;

/// Keeps a server that floods the link from stalling the frame.
constexpr int kMaxStepsPerPoll = 1024;

/// A numeric address is ready at once. A name is looked up on a thread that nobody joins, because a lookup
/// cannot be cancelled and neither a close nor a quit may wait for one.
std::future<Endpoints> LookUp(const WebSocketUrl& url) {
  ErrorCode notNumeric;
  const auto address = asio::ip::make_address(url.host, notNumeric);
  if (!notNumeric) {
    std::promise<Endpoints> ready;
    ready.set_value({Tcp::endpoint(address, url.port)});
    return ready.get_future();
  }
  // The task holds its own copy of the URL and its own context, since it may outlive the
  // connection. An exception from the resolver travels in the future and comes out at `get`.
  // Unlike a future from `std::async`, this one does not block when it is destroyed.
  std::packaged_task<Endpoints()> lookup([url] {
    asio::io_context io;
    const auto found = Tcp::resolver(io).resolve(url.host, std::to_string(url.port));
    return Endpoints(found.begin(), found.end());
  });
  auto result = lookup.get_future();
  std::thread(std::move(lookup)).detach();
  return result;
}

asio::ssl::context MakeTlsContext(const std::string& host, const std::string& extraAuthorityPem) {
  asio::ssl::context context(asio::ssl::context::tls_client);
  context.set_verify_mode(asio::ssl::verify_peer);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  // The hashed folder is read on demand; parsing the system's whole bundle would cost several frames.
  SSL_CTX_set_default_verify_dir(context.native_handle());
  if (!extraAuthorityPem.empty()) context.add_certificate_authority(asio::buffer(extraAuthorityPem));

  // Borrowed from the context, so it must not be freed. Sessions inherit these parameters when
  // they are created, which is why they are set before the stream exists.
  X509_VERIFY_PARAM* expected = SSL_CTX_get0_param(context.native_handle());
  if (X509_VERIFY_PARAM_set1_ip_asc(expected, host.c_str()) != 1 &&
      X509_VERIFY_PARAM_set1_host(expected, host.c_str(), host.size()) != 1) {
    throw std::runtime_error("No certificate can be checked against the host \"" + host + "\"");
  }
  return context;
}

// The errors that mean the peer has gone without a closing handshake. They are announced as closed
// with the abnormal code, not as a failure.
bool IsConnectionLost(const ErrorCode& error) {
  return error == asio::error::eof || error == asio::error::connection_reset ||
         error == asio::error::broken_pipe || error == asio::ssl::error::stream_truncated;
}

/// The states and queues of a connection. On its own it is one that failed before it had a socket.
class Connection : public WebSocketTransport {
 public:
  bool Poll() override { return false; }
  std::vector<Notice> TakeNotices() override { return std::exchange(m_notices, {}); }

  void Send(std::string data, bool isText) override {
    if (m_state != State::Open) throw std::runtime_error("The WebSocket is not open");
    m_outbox.push_back({std::move(data), isText});
    // Beast allows one write at a time. Of three messages sent in a row, the first starts here,
    // and the completion of each write starts the next.
    if (m_outbox.size() == 1) WriteNext();
  }

  void Close() override {
    // There is no handshake to wait for yet, so the connection ends on the spot, and the state
    // test below then returns.
    if (m_state == State::Connecting) End({Notice::Kind::Closed, "", kAbnormalClosure});
    if (m_state != State::Open) return;
    m_state = State::Closing;
    // With messages left, the write in progress goes on through the outbox and reaches the close
    // frame by itself. `Send` refuses new ones from here on.
    if (m_outbox.empty()) WriteNext();
  }

  void Fail(const std::string& reason) override { End({Notice::Kind::Failed, reason}); }

  bool IsConnecting() const override { return m_state == State::Connecting; }
  bool HasUnsent() const override { return !HasEnded() && !m_outbox.empty(); }
  bool HasEnded() const override { return m_state == State::Ended; }

 protected:
  enum class State { Connecting, Open, Closing, Ended };

  struct Message {
    std::string data;
    bool isText = false;
  };

  /// Starts on the head of the outbox, or on the close frame when that is all that is left.
  virtual void WriteNext() {}
  virtual void CloseSocket() {}

  void End(Notice last) {
    // Keeps the first end. A timeout, a read error and a finished close can all arrive here, but
    // one of them makes the notice.
    if (HasEnded()) return;
    m_state = State::Ended;
    m_notices.push_back(std::move(last));
    CloseSocket();
  }

  State m_state = State::Connecting;
  // A deque, because appending to it leaves the head in place while a write still reads from its
  // string.
  std::deque<Message> m_outbox;  ///< The head is being written.
  std::vector<Notice> m_notices;
};

/// A connection over a plain or a TLS socket. Its handlers may hold `this`, since they run only inside
/// `Poll`.
template <class Socket>
class SocketConnection final : public Connection {
 public:
  static constexpr bool kIsSecure = std::is_same_v<Socket, TlsSocket>;

  SocketConnection(const WebSocketUrl& url, const std::string& extraAuthorityPem) : m_url(url) {
    if constexpr (kIsSecure) {
      // The stream refers to the context, so `m_tls` must be filled first and keep its place.
      m_stream.emplace(m_io, m_tls.emplace(MakeTlsContext(url.host, extraAuthorityPem)));
    } else {
      m_stream.emplace(m_io);
    }
    m_stream->read_message_max(kMaxMessageBytes);
    // Sends each message as a single frame.
    m_stream->auto_fragment(false);
    m_lookup = LookUp(url);
  }

  bool Poll() override {
    if (HasEnded()) return false;
    int steps = 0;
    // `get` makes the future invalid, so the connection is started once.
    if (m_lookup.valid() && m_lookup.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      ConnectSocket();
      ++steps;
    }
    // A context that has run out of work stays stopped, and `poll_one` would then do nothing until
    // this call.
    m_io.restart();
    while (steps < kMaxStepsPerPoll && !HasEnded() && m_io.poll_one() > 0) ++steps;
    return steps > 0;
  }

 private:
  Tcp::socket& RawSocket() { return beast::get_lowest_layer(*m_stream); }

  void ConnectSocket() {
    try {
      asio::async_connect(RawSocket(), m_lookup.get(),
                          [this](ErrorCode error, const Tcp::endpoint&) { OnConnected(error); });
    } catch (const boost::system::system_error& failure) {
      Fail("Cannot find " + m_url.host + ": " + failure.code().message());
    }
  }

  void OnConnected(ErrorCode error) {
    // Reports into the same `error`, so the next line handles both a failed connection and a
    // refused option.
    if (!error) RawSocket().set_option(Tcp::no_delay(true), error);
    if (error) return Fail("Cannot connect to " + m_url.authority + ": " + error.message());
    if constexpr (kIsSecure) {
      ShakeHandsOverTls();
    } else {
      Upgrade();
    }
  }

  void ShakeHandsOverTls() {
    SSL* session = m_stream->next_layer().native_handle();
    ErrorCode notNumeric;
    asio::ip::make_address(m_url.host, notNumeric);
    // Tells the server which certificate to present. The TLS extension takes host names only, so
    // it is left out for a numeric address.
    if (notNumeric) SSL_set_tlsext_host_name(session, m_url.host.c_str());

    m_stream->next_layer().async_handshake(asio::ssl::stream_base::client, [this, session](ErrorCode error) {
      if (!error) return Upgrade();
      // Separates a rejected certificate, which has a reason of its own, from the other ways in
      // which a handshake fails.
      const long verdict = SSL_get_verify_result(session);
      if (verdict == X509_V_OK) return Fail("TLS with " + m_url.authority + " failed: " + error.message());
      Fail("The certificate of " + m_url.authority +
           " is refused: " + X509_verify_cert_error_string(verdict));
    });
  }

  void Upgrade() {
    m_stream->async_handshake(m_url.authority, m_url.target, [this](ErrorCode error) {
      if (error) return Fail(m_url.authority + " opened no WebSocket: " + error.message());
      m_state = State::Open;
      m_notices.push_back({Notice::Kind::Opened, ""});
      ReadNext();
    });
  }

  void ReadNext() {
    // A read is always pending while the connection is open. Beast also answers pings and notices
    // the peer's close frame during reads, so this goes on even if no message is expected.
    m_stream->async_read(m_incoming, [this](ErrorCode error, std::size_t) {
      if (error) return OnStreamError(error);
      const auto kind = m_stream->got_text() ? Notice::Kind::Text : Notice::Kind::Binary;
      m_notices.push_back({kind, beast::buffers_to_string(m_incoming.data())});
      m_incoming.clear();
      ReadNext();
    });
  }

  void WriteNext() override {
    // The text flag applies to the message about to start. The buffer only points at the string in
    // the outbox, so the message is removed after the write has completed.
    if (!m_outbox.empty()) {
      m_stream->text(m_outbox.front().isText);
      m_stream->async_write(asio::buffer(m_outbox.front().data), [this](ErrorCode error, std::size_t) {
        // The read that is always pending meets the same end, after the frames that came before it.
        if (error) return;
        m_outbox.pop_front();
        WriteNext();
      });
    } else if (m_state == State::Closing) {
      m_stream->async_close(beast::websocket::close_code::normal, [this](ErrorCode) { EndAsClosed(); });
    }
  }

  void OnStreamError(const ErrorCode& error) {
    // The order decides what the owner hears. A close frame from the peer, or an error after our
    // own close, is a normal end; a lost connection is an abnormal one; anything else is a
    // failure.
    const bool peerSaidGoodbye = error == beast::websocket::error::closed || m_stream->reason();
    if (peerSaidGoodbye || m_state == State::Closing) return EndAsClosed();
    if (IsConnectionLost(error)) return End({Notice::Kind::Closed, error.message(), kAbnormalClosure});
    Fail(error.message());
  }

  void EndAsClosed() {
    const auto& goodbye = m_stream->reason();
    End({Notice::Kind::Closed, std::string(goodbye.reason.data(), goodbye.reason.size()), goodbye.code});
  }

  void CloseSocket() override {
    // Closing can fail, but the connection has already ended and its last notice is queued, so the
    // error changes nothing.
    ErrorCode ignored;
    RawSocket().close(ignored);
  }

  WebSocketUrl m_url;
  std::future<Endpoints> m_lookup;
  beast::flat_buffer m_incoming;
  // Declared before the stream, as is the TLS context, so both outlive it. The hint of 1 says that
  // a single thread runs this context.
  asio::io_context m_io{1};
  std::optional<asio::ssl::context> m_tls;
  // `false` leaves out support for compressed messages.
  std::optional<beast::websocket::stream<Socket, false>> m_stream;
};

}  // namespace

std::unique_ptr<WebSocketTransport> WebSocketTransport::Connect(const std::string& url,
                                                                const std::string& extraAuthorityPem) {
  // A bad URL or a failed TLS setup becomes a connection that has already ended, with the reason
  // in its one notice. The caller gets an object either way and hears of the failure through its
  // usual handler.
  try {
    const WebSocketUrl parsed = WebSocketUrl::Parse(url);
    if (parsed.isSecure) return std::make_unique<SocketConnection<TlsSocket>>(parsed, extraAuthorityPem);
    return std::make_unique<SocketConnection<Tcp::socket>>(parsed, extraAuthorityPem);
  } catch (const std::exception& failure) {
    auto failed = std::make_unique<Connection>();
    failed->Fail(failure.what());
    return failed;
  }
}

}  // namespace Platform
