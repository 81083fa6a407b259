/*
 * Talks to the server as raw bytes over one loopback TCP connection, plain or under TLS. The
 * constructor builds a chain of OpenSSL BIOs that m_link owns, so Write and Read work the same
 * either way. Upgrade must succeed before WriteFrame and ReadFrame, which build and take apart
 * WebSocket frames on top of Write and Read.
 */
#include "tests/server/wire_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/x509_vfy.h>
#include <sys/socket.h>

#include <csignal>

namespace Server {
namespace {

constexpr unsigned char kTextFrame = 0x81;
constexpr unsigned char kBinaryFrame = 0x82;
constexpr unsigned char kCloseFrame = 0x88;
constexpr unsigned char kMasked = 0x80;
constexpr std::size_t kLength16 = 126;
constexpr std::size_t kLength64 = 127;

// Bytes of 1 and 44 give 1 << 8 | 44 = 300. An empty string gives 0, which ReadFrame takes for the
// end of the link.
std::size_t BigEndian(const std::string& bytes) {
  std::size_t value = 0;
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return value;
}

}  // namespace

WireClient::WireClient(int port, const std::filesystem::path& certificate, const ClientSocket& socket)
    : m_port(port) {
  // Without this, a write to a link that the server has closed could kill the process instead of
  // failing.
  std::signal(SIGPIPE, SIG_IGN);
  const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
  if (descriptor < 0) throw std::runtime_error("No socket");
  // The BIO owns the descriptor from here on, so the throws below close it too.
  m_link.reset(BIO_new_socket(descriptor, BIO_CLOSE));
  const int yes = 1;
  setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  // Both sizes are set before connect, because TCP settles the segment size and the window scale
  // in its handshake.
  if (socket.segmentBytes) {
    setsockopt(descriptor, IPPROTO_TCP, TCP_MAXSEG, &socket.segmentBytes, sizeof socket.segmentBytes);
  }
  if (socket.receiveBufferBytes) {
    setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &socket.receiveBufferBytes,
               sizeof socket.receiveBufferBytes);
  }
  sockaddr_in local{.sin_family = AF_INET};
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, socket.from.c_str(), &local.sin_addr);
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  if (bind(descriptor, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
      connect(descriptor, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
    throw std::runtime_error("No connection");
  }
  const timeval timeout{.tv_sec = 10};
  setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  if (certificate.empty()) return;

  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
  SSL_CTX_load_verify_file(tls.get(), certificate.c_str());
  SSL_CTX_set_verify(tls.get(), SSL_VERIFY_PEER, nullptr);
  X509_VERIFY_PARAM_set1_ip_asc(SSL_CTX_get0_param(tls.get()), "127.0.0.1");
  // The TLS BIO goes on top of the socket's; release keeps reset from freeing the socket that the
  // new chain uses.
  m_link.reset(BIO_push(BIO_new_ssl(tls.get(), /*client=*/1), m_link.release()));
  if (BIO_do_handshake(m_link.get()) != 1) throw std::runtime_error("No TLS handshake");
}

bool WireClient::Write(const std::string& bytes) {
  std::size_t written = 0;
  return BIO_write_ex(m_link.get(), bytes.data(), bytes.size(), &written) == 1 && written == bytes.size();
}

std::string WireClient::Read(std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t filled = 0;
  for (std::size_t read = 0; filled < count; filled += read) {
    if (BIO_read_ex(m_link.get(), &bytes[filled], count - filled, &read)) continue;
    // A timed-out read counts as retryable; a closed link does not, and ends the loop with the
    // bytes so far.
    if (BIO_should_retry(m_link.get())) throw std::runtime_error("The server neither answered nor closed");
    break;
  }
  return bytes.substr(0, filled);
}

std::string WireClient::ReadAll() { return Read(1 << 20); }

void WireClient::Upgrade() {
  Write("GET /8056/ HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(m_port) +
        "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
  // Read byte by byte, so that a frame sent right behind the response is left for ReadFrame.
  std::string response;
  while (!response.ends_with("\r\n\r\n")) response += Read(1).at(0);
  if (!response.starts_with("HTTP/1.1 101")) throw std::runtime_error(response);
}

bool WireClient::WriteFrame(const std::string& payload, bool text) {
  const std::size_t size = payload.size();
  // A payload of 300 bytes takes 2 length bytes: 0xFE (mask bit and 126), then 1 and 44. The short
  // form ends at 125, because 126 and 127 announce longer lengths.
  const int lengthBytes = size < kLength16 ? 0 : size <= 0xFFFF ? 2 : 8;
  std::string frame(1, text ? kTextFrame : kBinaryFrame);
  frame += static_cast<char>(kMasked | (lengthBytes == 0 ? size : lengthBytes == 2 ? kLength16 : kLength64));
  for (int byte = lengthBytes - 1; byte >= 0; --byte) frame += static_cast<char>(size >> 8 * byte);
  return Write(frame + std::string(4, '\0') + payload);  // A mask of zeros leaves the payload as it is.
}

std::optional<std::string> WireClient::ReadFrame(bool text) {
  const std::size_t kind = BigEndian(Read(1));
  if (kind == 0 || kind == kCloseFrame) return std::nullopt;
  // A frame of the other kind fails the test but is still read, so that the next call starts at a
  // frame boundary.
  EXPECT_EQ(kind, text ? kTextFrame : kBinaryFrame);
  std::size_t size = BigEndian(Read(1));
  if (size >= kLength16) size = BigEndian(Read(size == kLength16 ? 2 : 8));
  return Read(size);
}

}  // namespace Server
