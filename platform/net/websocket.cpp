/*
 * Connects a transport to the handlers of its owner. The link is shared with the network list,
 * which polls it and has it report; notices pile up in the transport until then. Destroying the
 * socket stops the link, which silences the handlers at once but stays listed until the close is
 * over or times out.
 */
#include "platform/net/websocket.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/net/network.h"
#include "platform/net/websocket_transport.h"

namespace Platform {

/// The part of a socket that outlives its owner until the closing handshake is over.
class WebSocket::Link final : public NetworkActivity {
 public:
  Link(const std::string& url, Handlers handlers)
      : m_transport(WebSocketTransport::Connect(url, Network::Config().extraAuthorityPem)),
        m_handlers(std::move(handlers)),
        m_deadline(NextDeadline()) {}

  WebSocketTransport& Transport() { return *m_transport; }

  bool Poll() override { return m_transport->Poll(); }

  void Report() override {
    // An open connection may stay silent for any length of time; the deadline counts just while it
    // opens or closes.
    const bool isWaiting = m_transport->IsConnecting() || m_isStopped;
    if (isWaiting && Clock::UnscaledTime() >= m_deadline) m_transport->Fail("The connection timed out");

    // Read before the handlers run. A handler may poll the network, and an end that comes up
    // during that must wait for the next report with its notice instead of being marked as
    // reported here.
    m_isEndReported = m_transport->HasEnded();
    for (const Notice& notice : m_transport->TakeNotices()) {
      // Checked for every notice, because a handler may destroy the socket while others are still
      // to come.
      if (!m_isStopped) Guarded([&] { Announce(notice); });
    }
  }

  void Stop() override {
    m_isStopped = true;
    // Closing gets a full time-out of its own, whatever the opening used up.
    m_deadline = NextDeadline();
    m_transport->Close();
  }

  bool IsBusy() const override { return m_transport->IsConnecting() || m_transport->HasUnsent(); }
  bool IsFinished() const override { return m_isEndReported || (m_isStopped && m_transport->HasEnded()); }

 private:
  using Notice = WebSocketTransport::Notice;

  static double NextDeadline() { return Clock::UnscaledTime() + Network::Config().connectTimeout; }

  void Announce(const Notice& notice) const {
    switch (notice.kind) {
      case Notice::Kind::Opened: return m_handlers.onOpen();
      case Notice::Kind::Text: return m_handlers.onText(notice.data);
      case Notice::Kind::Binary: return m_handlers.onBinary(notice.data);
      case Notice::Kind::Closed: return m_handlers.onClosed(notice.closeCode, notice.data);
      case Notice::Kind::Failed: return m_handlers.onError(notice.data);
    }
  }

  std::unique_ptr<WebSocketTransport> m_transport;
  Handlers m_handlers;
  double m_deadline;  ///< Unscaled time by which the opening or the closing must be over.
  bool m_isStopped = false;
  bool m_isEndReported = false;
};

WebSocket::WebSocket(const std::string& url, Handlers handlers)
    : m_link(std::make_shared<Link>(url, std::move(handlers))) {
  Network::Add(m_link);
}

WebSocket::~WebSocket() { m_link->Stop(); }

void WebSocket::SendText(std::string text) { m_link->Transport().Send(std::move(text), true); }

void WebSocket::SendBinary(std::string bytes) { m_link->Transport().Send(std::move(bytes), false); }

}  // namespace Platform
