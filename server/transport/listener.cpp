#include "server/transport/listener.h"

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <map>
#include <thread>
#include <vector>

#include "server/transport/certificate.h"

namespace Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using beast::error_code;

/// What a queued message costs beside its bytes, so that a pile of small ones is bounded too.
constexpr std::size_t kQueuedMessageOverhead = 64;
/// A buffer that a large message has left larger than this is let go, or every link would keep the largest.
constexpr std::size_t kKeptReadBuffer = 16 * 1024;
/// From the connection to the WebSocket upgrade, or to the end of a download.
constexpr std::chrono::seconds kOpeningTimeout{30};
constexpr std::chrono::milliseconds kAcceptRetryDelay{100};
/// A client that never stops talking must not keep the server from stopping.
constexpr std::chrono::seconds kLongestDrain{1};

/// A socket whose writes never fail. A game that quits sends its last save and is gone, and a failed reply to
/// an earlier message would end the WebSocket with that save unread. Reading finds the end soon enough.
class LenientSocket : public Tcp::socket {
 public:
  explicit LenientSocket(Tcp::socket socket) : Tcp::socket(std::move(socket)) {}

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    Tcp::socket::async_write_some(
        buffers,
        [size = asio::buffer_size(buffers), done = std::forward<Handler>(handler)](
            error_code error, std::size_t written) mutable { done(error_code(), error ? size : written); });
  }

  template <class Handler>
  friend void async_teardown(beast::role_type role, LenientSocket& socket, Handler&& handler) {
    websocket::async_teardown(role, static_cast<Tcp::socket&>(socket), std::forward<Handler>(handler));
  }
};

using TlsStream = beast::ssl_stream<LenientSocket>;

class Link : public Peer {
 public:
  /// Closes the socket at once.
  virtual void Cut() = 0;

  /// Where the client connects from.
  asio::ip::address address;
};

/// What all links of one listener share.
struct Hub {
  Listener::Settings settings;
  MessageSink& sink;
  /// Those not cut yet, the oldest first.
  std::vector<Link*> links;
};

/// One accepted socket, kept alive by its pending operations.
template <class Stream>
class Connection final : public Link, public std::enable_shared_from_this<Connection<Stream>> {
 public:
  template <class... StreamArguments>
  explicit Connection(Hub& hub, StreamArguments&&... arguments)
      : m_hub(hub),
        m_socket(std::forward<StreamArguments>(arguments)...),
        m_loginTimer(m_socket.get_executor()),
        m_backlogTimer(m_socket.get_executor()) {
    m_hub.links.push_back(this);
  }

  ~Connection() override {
    m_hub.sink.Leave(*this);
    std::erase(m_hub.links, this);
  }

  void Start() {
    CutUnlessLoggedInAfter(kOpeningTimeout);
    if constexpr (kSecure) {
      m_socket.next_layer().async_handshake(asio::ssl::stream_base::server, Then(&Connection::ReadRequest));
    } else {
      ReadRequest();
    }
  }

  void Send(const std::string& json) override { Queue(json, {}); }

  void SendState(const std::string& json, std::string_view kind) override { Queue(json, kind); }

  void Close() override {
    if (std::exchange(m_closing, true)) return;
    if (m_queue.empty()) WriteNext();
  }

  void Cut() override {
    m_closing = true;
    std::erase(m_hub.links, this);
    error_code ignored;
    beast::get_lowest_layer(m_socket).close(ignored);
  }

 private:
  static constexpr bool kSecure = std::is_same_v<Stream, TlsStream>;

  /// A message on its way or waiting to go.
  struct Frame {
    std::string bytes;
    /// The kind of state that the message carries, if it carries nothing else.
    std::string_view state;
  };

  static std::size_t Cost(const Frame& frame) { return frame.bytes.size() + kQueuedMessageOverhead; }

  void Queue(const std::string& json, std::string_view state) {
    if (m_closing) return;
    if (!state.empty()) GiveWay(state);
    m_queue.push_back({kSecure ? json : m_hub.settings.cipher.EncodeFrame(json), state});
    m_queuedBytes += Cost(m_queue.back());
    if (Waiting() > m_hub.settings.backlog.hardCap) return Cut();
    WatchBacklog();
    if (m_queue.size() == 1) WriteNext();
  }

  /// Drops a waiting message of that state when only states wait behind it: a reply or an announcement behind
  /// it may rest on what it says. The rest keep their order, so the client sees what it would have seen, but
  /// for states that a newer one of their kind overtook before anything else came.
  void GiveWay(std::string_view state) {
    // The first is on its way.
    for (auto frame = m_queue.end(); frame - m_queue.begin() > 1;) {
      --frame;
      if (frame->state.empty()) return;
      if (frame->state != state) continue;
      m_queuedBytes -= Cost(*frame);
      m_queue.erase(frame);
      return;
    }
  }

  /// What waits behind the message on its way. That one may be as large as any (a login with the largest
  /// save).
  std::size_t Waiting() const { return m_queue.empty() ? 0 : m_queuedBytes - Cost(m_queue.front()); }

  /// Closes the link once its backlog has stayed over the soft limit for the grace; a client that reads,
  /// however slowly, brings it down before then.
  void WatchBacklog() {
    const Listener::Backlog& limits = m_hub.settings.backlog;
    if (Waiting() <= limits.softLimit) {
      if (m_overSoftLimitSince) m_backlogTimer.cancel();
      m_overSoftLimitSince.reset();
      return;
    }
    if (m_overSoftLimitSince) return;
    m_overSoftLimitSince = std::chrono::steady_clock::now();
    m_backlogTimer.expires_after(limits.softGrace);
    m_backlogTimer.async_wait([weak = this->weak_from_this(), grace = limits.softGrace](error_code) {
      const auto self = weak.lock();
      const auto since = self ? self->m_overSoftLimitSince : std::nullopt;
      if (since && std::chrono::steady_clock::now() - *since >= grace) self->Cut();
    });
  }

  /// A later call takes the place of an earlier one. A download ends by then, and a WebSocket link must have
  /// had its login answered, whatever it has sent or answered to pings.
  void CutUnlessLoggedInAfter(std::chrono::milliseconds delay) {
    m_loginTimer.expires_after(delay);
    m_loginTimer.async_wait([weak = this->weak_from_this()](error_code cancelled) {
      const auto self = weak.lock();
      if (self && !cancelled && !self->session.player && !self->session.loginAnswered) self->Cut();
    });
  }

  /// A completion handler that goes on with `step`, or cuts the link after an error.
  auto Then(void (Connection::*step)()) {
    return [self = this->shared_from_this(), step](error_code error, std::size_t = 0) {
      (self.get()->*(error ? &Connection::Cut : step))();
    };
  }

  void ReadRequest() {
    http::async_read(m_socket.next_layer(), m_buffer, m_request, Then(&Connection::AnswerRequest));
  }

  void AnswerRequest() {
    if (!websocket::is_upgrade(m_request)) return ServeDocument();
    m_socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    m_socket.read_message_max(kMaxMessageBytes);
    m_socket.auto_fragment(false);
    m_socket.text(kSecure);
    m_socket.async_accept(m_request, Then(&Connection::Join));
  }

  void ServeDocument() {
    const bool found =
        m_request.method() == http::verb::get && m_request.target() == m_hub.settings.documentPath;
    m_response.result(found ? http::status::ok : http::status::not_found);
    m_response.set(http::field::content_type, "text/plain");
    m_response.keep_alive(false);
    m_response.body() = found ? m_hub.settings.document : "Not found\n";
    m_response.prepare_payload();
    http::async_write(m_socket.next_layer(), m_response, Then(&Connection::Cut));
  }

  void Join() {
    CutUnlessLoggedInAfter(m_hub.settings.loginTimeout);
    if (!kSecure) session.httpOrigin = "http://" + std::string(m_request[http::field::host]);
    m_hub.sink.Join(*this);
    ReadFrame();
  }

  void ReadFrame() {
    m_buffer.clear();
    if (m_buffer.capacity() > kKeptReadBuffer) m_buffer.shrink_to_fit();
    m_socket.async_read(m_buffer, Then(&Connection::TakeFrame));
  }

  void TakeFrame() {
    std::optional<std::string> message = beast::buffers_to_string(m_buffer.data());
    if (!kSecure) message = m_hub.settings.cipher.DecodeFrame(*message);
    if (!message || m_socket.got_text() != kSecure) Close();
    if (m_closing) return;
    m_hub.sink.Receive(*this, *message);
    ReadFrame();
  }

  void WriteNext() {
    if (!m_queue.empty()) {
      m_socket.async_write(asio::buffer(m_queue.front().bytes), Then(&Connection::FinishWrite));
    } else if (m_closing) {
      m_socket.async_close(websocket::close_code::policy_error, Then(&Connection::Cut));
    }
  }

  void FinishWrite() {
    m_queuedBytes -= Cost(m_queue.front());
    m_queue.pop_front();
    WatchBacklog();
    WriteNext();
  }

  Hub& m_hub;
  websocket::stream<Stream, /*deflateSupported=*/false> m_socket;
  asio::steady_timer m_loginTimer;
  asio::steady_timer m_backlogTimer;
  beast::flat_buffer m_buffer;
  http::request<http::empty_body> m_request;
  http::response<http::string_body> m_response;
  /// Its first frame is the one being written.
  std::deque<Frame> m_queue;
  /// The cost of all of the queue.
  std::size_t m_queuedBytes = 0;
  /// When the backlog last went over the soft limit, while it stays there.
  std::optional<std::chrono::steady_clock::time_point> m_overSoftLimitSince;
  bool m_closing = false;
};

}  // namespace

class Listener::Engine {
 public:
  Engine(Settings settings, MessageSink& sink) : m_hub{std::move(settings), sink, {}} {
    Listen();
    if (!m_hub.settings.certificateDir.empty()) UseTls();
    Accept();
  }

  ~Engine() {
    if (m_thread.joinable()) {
      m_context.stop();
      m_thread.join();
      m_context.restart();
    }
    const auto deadline = std::chrono::steady_clock::now() + kLongestDrain;
    while (m_context.poll_one() > 0 && std::chrono::steady_clock::now() < deadline) continue;
  }

  std::string Url() const {
    asio::ip::address host = endpoint.address();
    if (host.is_unspecified()) host = asio::ip::make_address(host.is_v6() ? "::1" : "127.0.0.1");
    const std::string name = host.is_v6() ? "[" + host.to_string() + "]" : host.to_string();
    return (m_tls ? "wss://" : "ws://") + name + ":" + std::to_string(endpoint.port()) + "/";
  }

  bool Poll() { return m_context.poll() > 0; }

  void RunInBackground() {
    if (!m_thread.joinable()) m_thread = std::thread([this] { m_context.run(); });
  }

  void DropConnections() {
    const auto cutAll = [this] {
      for (Link* link : std::vector(m_hub.links)) link->Cut();
    };
    if (m_thread.joinable()) return asio::post(m_context, cutAll);
    cutAll();
  }

  Tcp::endpoint endpoint;
  Certificate certificate;

 private:
  void Listen() {
    const Settings& settings = m_hub.settings;
    try {
      m_acceptor = Tcp::acceptor(m_context, {asio::ip::make_address(settings.address), settings.port});
      endpoint = m_acceptor.local_endpoint();
    } catch (const boost::system::system_error& error) {
      throw std::runtime_error("Cannot listen on " + settings.address + " port " +
                               std::to_string(settings.port) + ": " + error.code().message());
    }
  }

  void UseTls() {
    certificate = EnsureCertificate(m_hub.settings.certificateDir, endpoint.address().to_string());
    m_tls.emplace(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(m_tls->native_handle(), TLS1_2_VERSION);
    m_tls->use_certificate_chain_file(certificate.certificateFile);
    m_tls->use_private_key_file(certificate.keyFile, asio::ssl::context::pem);
  }

  void Accept() {
    m_acceptor.async_accept([this](error_code error, Tcp::socket socket) {
      if (error) {
        // Out of descriptors, most likely; trying again at once would spin.
        m_retryTimer.expires_after(kAcceptRetryDelay);
        return m_retryTimer.async_wait([this](error_code) { Accept(); });
      }
      if (MakeRoom()) Admit(std::move(socket));
      Accept();
    });
  }

  /// False when every link has logged in. Otherwise a crowd of links that never log in would shut out every
  /// player until they go. The one that gives way comes from the address that holds the most links not logged
  /// in, so that a flood from one host shuts out nobody else; of those, it is the oldest.
  bool MakeRoom() {
    if (m_hub.links.size() < kMaxLinks) return true;
    std::map<asio::ip::address, std::size_t> idleLinks;
    for (const Link* link : m_hub.links) {
      if (!link->session.player) ++idleLinks[link->address];
    }
    Link* leaving = nullptr;
    std::size_t most = 0;
    // Among addresses with as many, the one whose oldest is older gives way.
    for (Link* link : m_hub.links) {
      if (link->session.player || idleLinks[link->address] <= most) continue;
      most = idleLinks[link->address];
      leaving = link;
    }
    if (!leaving) return false;
    leaving->Cut();
    return true;
  }

  void Admit(Tcp::socket socket) {
    error_code ignored;
    socket.set_option(Tcp::no_delay(true), ignored);
    const asio::ip::address address = socket.remote_endpoint(ignored).address();
    if (m_tls) {
      Start(std::make_shared<Connection<TlsStream>>(m_hub, std::move(socket), *m_tls), address);
    } else {
      Start(std::make_shared<Connection<LenientSocket>>(m_hub, std::move(socket)), address);
    }
  }

  template <class Stream>
  static void Start(const std::shared_ptr<Connection<Stream>>& connection, const asio::ip::address& address) {
    connection->address = address;
    connection->Start();
  }

  // The context owns the connections, which use these two to the last.
  Hub m_hub;
  std::optional<asio::ssl::context> m_tls;
  asio::io_context m_context{1};
  Tcp::acceptor m_acceptor{m_context};
  asio::steady_timer m_retryTimer{m_context};
  std::thread m_thread;
};

Listener::Listener(Settings settings, MessageSink& sink)
    : m_engine(std::make_unique<Engine>(std::move(settings), sink)) {}

Listener::~Listener() = default;

std::string Listener::Url() const { return m_engine->Url(); }

std::uint16_t Listener::Port() const { return m_engine->endpoint.port(); }

std::filesystem::path Listener::CertificateFile() const { return m_engine->certificate.certificateFile; }

bool Listener::Poll() { return m_engine->Poll(); }

void Listener::RunInBackground() { m_engine->RunInBackground(); }

void Listener::DropConnections() { m_engine->DropConnections(); }

}  // namespace Server
