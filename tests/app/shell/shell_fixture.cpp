/*
 * Runs the game inside a playtest session and steps it until a named screen opens. The scripted
 * variant points the game's socket at a loopback server and has the network layer call `Serve`,
 * which stores arriving messages and answers logins and heartbeats through `Push`. `Received` and
 * `Arrivals` read that same store, which grows for the whole test.
 */
#include "tests/app/shell/shell_fixture.h"

#include "app/shell/session/login_ctrl.h"
#include "framework/core/app.h"
#include "framework/net/json_encrypt_util.h"
#include "framework/net/net_const.h"
#include "platform/assets/assets.h"
#include "platform/core/clock.h"
#include "platform/device/file.h"
#include "platform/net/network.h"

namespace ProjectApp {

void ShellTest::Start() {
  Launch();
  Await("MainUI");
}

void ShellTest::Await(const std::string& screen, double seconds) {
  // The exception also leaves the calling helpers and the test body; a fatal assertion would only
  // return from this function.
  if (!game->WaitUntil([&] { return game->IsOpen(screen); }, seconds))
    throw std::runtime_error(screen + " did not open");
}

void ShellTest::Restart() {
  App::Restart();
  // Seeing the loading screen first ties the `MainUI` awaited next to the new run.
  Await("LoadingUI");
  Await("MainUI");
}

int ShellTest::Logged(std::string_view text) const {
  const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(log.lines, holdsText));
}

ScriptedShellTest::ScriptedShellTest(Security security)
    : server(security), m_isPlain(security == Security::Plain) {
  loginData = JsonValue::Parse(R"({
      "uid": "u1", "login_cnt": 1, "login_days": 1, "invite_code": "AB12CD", "now": 1800000000,
      "gifts_credit_exchange_rate": 100, "conf_hash": "c1", "personal": {},
      "basic": {"credit": 100, "USD": 2, "gifts_switch": true, "daily_check_in": {}},
      "extra_fields": {"invite": {}, "invite_wakeup": {}}})");
  loginData.Set("conf", JsonValue::Parse(File::Read(Assets::Folder() / "Settings/server.json"))["conf"]);
}

void ScriptedShellTest::Launch() {
  // The session's own server gives the virtual clock; the game is led away from it before it connects.
  ShellTest::Launch();
  game->WaitUntil([] { return static_cast<bool>(LoginCtrl::Instance); }, 1);
  NetConst::WebSocketUrl = NetConst::WebSocketTestUrl = server.SocketUrl();
  Network::Config().extraAuthorityPem = server.CertificatePem();
  // The callback captures `this`, so the destructor resets the game while `server` and
  // `m_received` still exist.
  Network::Config().localPeer = [this] { return Serve(); };
}

bool ScriptedShellTest::Serve() {
  const bool hasMoved = server.Poll();
  // The exchange empties the server's list, so a frame is handled once.
  for (const auto& frame : std::exchange(server.frames, {})) {
    // On the plain link the JSON itself travels encrypted; under TLS the frame is the JSON.
    m_received.push_back(JsonValue::Parse(m_isPlain ? JsonEncryptUtil::Decrypt(frame.data) : frame.data));
    const std::string& type = m_received.back()["type"].AsText();
    if (type == "C2S_reg_login" && answersLogins) Push("S2C_reg_login", loginData, loginError);
    if (type == "C2S_heartbeat" && answersHeartbeats)
      Push("S2C_heartbeat", JsonValue::Object({{"time", static_cast<int>(Clock::WallTime())}}));
  }
  return hasMoved;
}

void ScriptedShellTest::Push(const std::string& type, const JsonValue& data, const std::string& err) {
  const std::string text = JsonValue::Object({{"type", type}, {"err", err}, {"data", data}}).Dump();
  // Encrypting also takes the length of the type name, 13 for `S2C_reg_login`.
  m_isPlain ? server.SendBinary(JsonEncryptUtil::Encrypt(type.size(), text)) : server.SendText(text);
}

std::vector<JsonValue> ScriptedShellTest::Received(std::string_view type) const {
  std::vector<JsonValue> found;
  for (const JsonValue& message : m_received) {
    if (message["type"].AsText() == type) found.push_back(message["data"]);
  }
  return found;
}

void ScriptedShellTest::Relogin() {
  server.DropSocket();
  // Right after the cut the state may still read `LoginSuccess`, so the reconnect screen has to
  // show before the state is checked.
  Await("ReconnectUI");
  ASSERT_TRUE(game->WaitUntil([] { return LinkState() == WSNetState::LoginSuccess; }, kPatience));
}

std::vector<std::string> ScriptedShellTest::Arrivals() const {
  std::vector<std::string> types;
  for (const JsonValue& message : m_received) {
    if (message["type"].AsText() != "C2S_heartbeat") types.push_back(message["type"].AsText());
  }
  return types;
}

std::string ScriptedShellTest::GameSettings(int energyMax) {
  constexpr int kEnergyMaxRow = 3;
  JsonValue document;
  for (const auto& table : std::filesystem::directory_iterator(Assets::Folder() / "Tables"))
    document.Set(table.path().stem().string(), JsonValue::Parse(File::Read(table.path())));
  // Set after the loop to replace the packaged `Common`: `GameSettings(50)` leaves it one row, id
  // 3 with value 50.
  document.Set("Common",
               JsonValue::Array({JsonValue::Object({{"id", kEnergyMaxRow}, {"staticValue", energyMax}})}));
  return document.Dump();
}

}  // namespace ProjectApp
