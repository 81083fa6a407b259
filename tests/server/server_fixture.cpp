/*
 * Runs a real server on a temporary folder and talks to it over a socket. Requests leave through
 * Send, and replies arrive frame by frame through Next, on which Until, Ask and Save are built.
 */
#include "tests/server/server_fixture.h"

#include <cstdlib>

namespace Server {

namespace fs = std::filesystem;

const GameData& Shipped() {
  static const GameData data(SOURCE_ASSETS_DIR, "");
  return data;
}

Link::Link(int port, const fs::path& certificate, const ClientSocket& socket)
    : WireClient(port, certificate, socket), m_secure(!certificate.empty()) {
  Upgrade();
}

Link::Link(const LocalServer& server) : Link(server.Port(), server.CertificatePath()) {}

bool Link::Send(const std::string& text) {
  return WriteFrame(m_secure ? text : Shipped().cipher.EncodeFrame(text), m_secure);
}

bool Link::Tell(const std::string& name, const Json& data) { return Send(Message(name, data)); }

Json Link::Next() {
  const auto frame = ReadFrame(m_secure);
  return frame ? Json::parse(m_secure ? *frame : Shipped().cipher.DecodeFrame(*frame).value()) : Json();
}

std::vector<Json> Link::Until(const std::string& type) {
  std::vector<Json> messages;
  while (messages.empty() || messages.back().at("type") != type) {
    Json message = Next();
    if (message.is_null()) throw std::runtime_error("The link closed before " + type);
    messages.push_back(std::move(message));
  }
  return messages;
}

Json Link::Ask(const std::string& name, const Json& data) {
  Tell(name, data);
  // Messages that arrive before the reply are read and dropped, so a test that needs them must
  // call Tell and Until itself.
  return Until("S2C_" + name).back();
}

std::string Link::Try(const std::string& name, const Json& data) { return Ask(name, data).at("err"); }

Json Link::LogIn(const std::string& device) { return Ask("reg_login", LoginData(device)); }

std::int64_t Link::Credit() {
  return Ask("info", {{"fields", {"basic"}}}).at("data").at("basic").at("credit");
}

bool Link::Save(const Json& changes) {
  Tell("preferences", changes);
  Tell("heartbeat");
  for (Json message; !(message = Next()).is_null();) {
    if (message.at("type") == "S2C_heartbeat") return true;
  }
  return false;
}

ServerTest::ServerTest(bool testClock) {
  std::string folder = fs::temp_directory_path() / "brineluck-server-XXXXXX";
  // mkdtemp writes the unique name over the X characters, so it needs a buffer that it may change.
  options.dataDir = mkdtemp(folder.data());
  options.assetsDir = SOURCE_ASSETS_DIR;
  // The server calls this from its own thread while the test moves the time, hence the atomic.
  if (testClock) options.clock = [this] { return now.load(); };
}

ServerTest::~ServerTest() {
  // The server must stop before the folder it works in is removed.
  server.reset();
  fs::remove_all(options.dataDir);
}

LocalServer& ServerTest::Start() {
  server.reset();
  // The options keep their folder, so a restarted server finds what the last one stored.
  server.emplace(options).RunInBackground();
  return *server;
}

}  // namespace Server
