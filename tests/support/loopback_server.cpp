/*
 * Runs a scripted HTTP and WebSocket server on loopback, without a thread of its own: handlers run
 * only while Poll is called. Each accepted connection becomes a session, which reads one request
 * and then either answers it from the server's replies or upgrades to a WebSocket. Sessions record
 * requests, frames and the count of open sockets in the LoopbackServer itself. The sending and
 * closing calls act on the socket that upgraded last, and throw before there is one.
 */
#include "tests/support/loopback_server.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <stdexcept>

namespace Testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using TlsSocket = beast::ssl_stream<Tcp::socket>;

template <class T>
using OpenSslPtr = std::unique_ptr<T, void (*)(T*)>;

/// Installs a fresh self-signed certificate in `context` and returns it as PEM.
std::string Certify(asio::ssl::context& context, const std::string& names) {
  constexpr long kDaySeconds = 24 * 60 * 60;
  const OpenSslPtr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const OpenSslPtr<X509> certificate(X509_new(), X509_free);
  X509_set_version(certificate.get(), X509_VERSION_3);
  // Valid from a day ago to a day ahead, so that a small difference between clocks does not
  // matter.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDaySeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDaySeconds);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* subject = X509_get_subject_name(certificate.get());
  const unsigned char organisation[] = "Loopback";
  X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC, organisation, -1, -1, 0);
  // Issuer and subject are the same, so a client has to trust this very certificate, which is why
  // its PEM is returned.
  X509_set_issuer_name(certificate.get(), subject);
  const OpenSslPtr<X509_EXTENSION> alternativeNames(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()), X509_EXTENSION_free);
  X509_add_ext(certificate.get(), alternativeNames.get(), -1);
  // Signing comes last, because the signature covers everything set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  SSL_CTX_use_certificate(context.native_handle(), certificate.get());
  SSL_CTX_use_PrivateKey(context.native_handle(), key.get());

  const OpenSslPtr<BIO> pem(BIO_new(BIO_s_mem()), BIO_free_all);
  PEM_write_bio_X509(pem.get(), certificate.get());
  char* text = nullptr;
  // The text belongs to the BIO, so it is copied out before the BIO is freed.
  const long size = BIO_get_mem_data(pem.get(), &text);
  return std::string(text, static_cast<std::size_t>(size));
}

// Lets the server keep plain and TLS connections in one list and address either kind alike.
class Session {
 public:
  virtual ~Session() = default;
  virtual void Send(LoopbackServer::Frame frame) = 0;
  virtual void Close(std::uint16_t code, const std::string& reason) = 0;
  virtual void Drop() = 0;
};

/// One accepted connection: a single HTTP exchange, or a WebSocket. It lives as long as the server.
template <class Socket>
class SocketSession final : public Session {
 public:
  // The handlers started here capture this, so a session must stay at one address; Adopt creates
  // it on the heap. newestSocket refers to the server's own pointer, which AcceptSocket redirects
  // to this session.
  SocketSession(LoopbackServer& server, Session*& newestSocket, Socket socket)
      : m_server(server), m_newestSocket(newestSocket), m_stream(std::move(socket)) {
    if constexpr (std::is_same_v<Socket, TlsSocket>) {
      m_stream.next_layer().async_handshake(asio::ssl::stream_base::server,
                                            [this](ErrorCode error) { error ? Drop() : ReadRequest(); });
    } else {
      ReadRequest();
    }
  }

  // The stream allows one write at a time. Only a frame that finds the queue empty starts writing;
  // with three quick calls, the second and third wait until WriteFrame reaches them.
  void Send(LoopbackServer::Frame frame) override {
    m_outbox.push_back(std::move(frame));
    if (m_outbox.size() == 1) WriteFrame();
  }

  void Close(std::uint16_t code, const std::string& reason) override {
    m_stream.async_close({static_cast<beast::websocket::close_code>(code), reason}, [](ErrorCode) {});
  }

  // Cuts the TCP connection with neither a WebSocket close frame nor a TLS shutdown; a pending
  // read then ends with an error.
  void Drop() override {
    ErrorCode ignored;
    beast::get_lowest_layer(m_stream).close(ignored);
  }

 private:
  void ReadRequest() {
    // The request is read beneath the WebSocket layer, as the connection still speaks plain HTTP.
    beast::http::async_read(m_stream.next_layer(), m_buffer, m_request, [this](ErrorCode error, std::size_t) {
      if (error) return Drop();
      m_server.requests.push_back({std::string(m_request.method_string()), std::string(m_request.target()),
                                   std::string(m_request[beast::http::field::content_type]),
                                   m_request.body()});
      beast::websocket::is_upgrade(m_request) ? AcceptSocket() : Answer();
    });
  }

  void Answer() {
    const auto found = m_server.replies.find(std::string(m_request.target()));
    const auto reply =
        found == m_server.replies.end() ? LoopbackServer::Reply{404, "missing"} : found->second;
    m_response = "HTTP/1.1 " + std::to_string(reply.status) + " Scripted\r\nConnection: close\r\n";
    if (!reply.location.empty()) m_response += "Location: " + reply.location + "\r\n";
    m_response += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
    // The length announced above is that of the whole body. With breaksOff, a body of 10 bytes is
    // announced as 10, but 5 are sent before the connection closes.
    m_response += reply.breaksOff ? reply.body.substr(0, reply.body.size() / 2) : reply.body;
    // The response is a member because its bytes must outlive this call, until the write has
    // finished.
    asio::async_write(m_stream.next_layer(), asio::buffer(m_response),
                      [this](ErrorCode, std::size_t) { Drop(); });
  }

  void AcceptSocket() {
    // Each message then leaves as a single frame, whatever its size.
    m_stream.auto_fragment(false);
    m_stream.async_accept(m_request, [this](ErrorCode error) {
      if (error) return Drop();
      // Balanced by the decrement in ReadFrame, whose chain of reads ends with the first error, a
      // normal close included.
      ++m_server.openSockets;
      m_newestSocket = this;
      ReadFrame();
    });
  }

  // A read stays pending as long as the socket is open, which is also what makes the stream answer
  // pings and close frames.
  void ReadFrame() {
    m_stream.async_read(m_buffer, [this](ErrorCode error, std::size_t) {
      if (error) {
        --m_server.openSockets;
        return;
      }
      m_server.frames.push_back({m_stream.got_text(), beast::buffers_to_string(m_buffer.data())});
      // Otherwise the next message would be appended to this one.
      m_buffer.clear();
      ReadFrame();
    });
  }

  void WriteFrame() {
    m_stream.text(m_outbox.front().isText);
    // The frame stays at the front until it is written, since the buffer only points into it;
    // push_back on a deque does not move it.
    m_stream.async_write(asio::buffer(m_outbox.front().data), [this](ErrorCode error, std::size_t) {
      m_outbox.pop_front();
      if (!error && !m_outbox.empty()) WriteFrame();
    });
  }

  LoopbackServer& m_server;
  Session*& m_newestSocket;
  beast::websocket::stream<Socket, false> m_stream;
  beast::flat_buffer m_buffer;
  beast::http::request<beast::http::string_body> m_request;
  std::string m_response;
  std::deque<LoopbackServer::Frame> m_outbox;
};

}  // namespace

class LoopbackServer::Impl {
 public:
  Impl(LoopbackServer& server, Security security, const std::string& certifiedNames)
      : isSecure(security == Security::Tls), m_server(server) {
    // The certificate has to be in the context before the first TLS connection is adopted.
    if (isSecure) certificatePem = Certify(m_tls, certifiedNames);
    AcceptNext();
  }

  Session& NewestSocket() {
    if (!m_newestSocket) throw std::logic_error("No WebSocket has opened yet");
    return *m_newestSocket;
  }

  const bool isSecure;
  std::string certificatePem;
  // Declared before the acceptor and the sessions, so destroyed after them; handlers still pending
  // then are discarded without running.
  asio::io_context io{1};
  // Port 0 lets the system pick a free port, which Port reads back.
  Tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};

 private:
  void AcceptNext() {
    acceptor.async_accept([this](ErrorCode error, Tcp::socket socket) {
      if (error) return;
      socket.set_option(Tcp::no_delay(true), error);
      isSecure ? Adopt(TlsSocket(std::move(socket), m_tls)) : Adopt(std::move(socket));
      // Each accept takes one connection, so the next has to be asked for here.
      AcceptNext();
    });
  }

  template <class Socket>
  void Adopt(Socket socket) {
    m_sessions.push_back(
        std::make_unique<SocketSession<Socket>>(m_server, m_newestSocket, std::move(socket)));
  }

  LoopbackServer& m_server;
  asio::ssl::context m_tls{asio::ssl::context::tls_server};
  // Closed sessions stay too, which keeps m_newestSocket and the pointers captured in handlers
  // valid.
  std::vector<std::unique_ptr<Session>> m_sessions;
  Session* m_newestSocket = nullptr;
};

LoopbackServer::LoopbackServer(Security security, const std::string& certifiedNames)
    : m_impl(std::make_unique<Impl>(*this, security, certifiedNames)) {}

// Defined here, where Impl is a complete type that unique_ptr can delete.
LoopbackServer::~LoopbackServer() = default;

// Runs what is ready without waiting; false means that no handler ran.
bool LoopbackServer::Poll() { return m_impl->io.poll() > 0; }

std::uint16_t LoopbackServer::Port() const { return m_impl->acceptor.local_endpoint().port(); }

std::string LoopbackServer::SocketUrl(const std::string& path) const {
  return "ws" + HttpUrl(path).substr(std::string_view("http").size());
}

std::string LoopbackServer::HttpUrl(const std::string& path) const {
  return (m_impl->isSecure ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(Port()) + path;
}

const std::string& LoopbackServer::CertificatePem() const { return m_impl->certificatePem; }

void LoopbackServer::SendText(std::string text) { m_impl->NewestSocket().Send({true, std::move(text)}); }

void LoopbackServer::SendBinary(std::string bytes) { m_impl->NewestSocket().Send({false, std::move(bytes)}); }

void LoopbackServer::CloseSocket(std::uint16_t code, const std::string& reason) {
  m_impl->NewestSocket().Close(code, reason);
}

void LoopbackServer::DropSocket() { m_impl->NewestSocket().Drop(); }

}  // namespace Testing
