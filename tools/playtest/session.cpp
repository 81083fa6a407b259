/*
 * Starts the game in this process, steps it frame by frame, and feeds it touches in design pixels.
 * Without a server address it also runs an embedded server and a virtual clock that both sides
 * share. Time passes for the game only through `Step`, which `Wait`, `WaitUntil` and `Drag` all
 * call. Touches are queued first and take effect in the step that follows. Screens and elements
 * are looked up by path at each request, and `State` gathers what can be seen and saved into one
 * JSON object.
 */
#include "tools/playtest/session.h"

#include <cmath>
#include <fstream>
#include <thread>

#include "app/shell/preferences/preferences_mgr.h"
#include "app/shell/startup/project_application.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/presentation/ui_mgr.h"
#include "platform/assets/assets.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/data_folder.h"
#include "platform/device/file.h"
#include "platform/input/input.h"
#include "platform/net/network.h"
#include "platform/ui/inspect.h"
#include "platform/ui/stage.h"

namespace Playtest {

namespace {

// Where the virtual clock starts when the data folder has no clock file yet.
constexpr double kVirtualEpoch = 1'800'000'000;
constexpr double kNetworkPatience = 2;

/// Where the virtual clock stopped, so that the next run on the same data does not go back in time.
std::filesystem::path ClockFile() { return DataFolder::Path() / "playtest-clock"; }

// `Tap` divides by the same scale before it calls `TapAt`, so the two cancel out.
Vec2 ToScreen(Vec2 designPoint) { return designPoint * Gui::Stage::ContentScale(); }

/// The memory that the process holds, in KiB; 0 where the system does not tell.
std::int64_t ResidentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The line reads like "VmRSS:   12345 kB": parsing starts at the first digit and stops at the
    // space, which gives 12345.
    if (line.starts_with("VmRSS:")) return std::stoll(line.substr(line.find_first_of("0123456789")));
  }
  return 0;
}

}  // namespace

Session::Session(SessionOptions options) : m_options(std::move(options)) {
  // Must come before anything that uses a path in the data folder, such as the clock file and the
  // embedded server's data.
  if (!m_options.dataDir.empty()) DataFolder::Open(m_options.dataDir);
  Random::Seed(m_options.seed);
  m_host.emplace(
      HostOptions{"Brineluck Fishing", !m_options.hasWindow, m_options.width, m_options.height, false});
  if (m_options.serverUrl.empty()) {
    // The clock is set before the server starts, because the server takes its time from it.
    Clock::UseVirtualWallTime(File::Exists(ClockFile()) ? std::stod(File::Read(ClockFile())) : kVirtualEpoch);
    StartServer();
    // Replaces any authority file from the options: the game has to accept the certificate of this
    // very server.
    m_options.caFile = m_server->CertificatePath();
    Network::Config().localPeer = [this] { return m_server && !isServerSilent && m_server->Poll(); };
  }
  if (!m_options.caFile.empty()) Network::Config().extraAuthorityPem = File::Read(m_options.caFile);
  // Comes last, since the game needs the address, the authority and the clock in place.
  MainLauncher::Main(m_server ? m_server->Url() : m_options.serverUrl);
}

Session::~Session() {
  // The game quits while the embedded server can still be polled. Only then is `localPeer`
  // cleared, which holds a pointer to this session. The server goes after this body, and the host
  // after the server.
  FrameLoop::Shutdown();
  Network::Config().localPeer = nullptr;
  if (m_options.serverUrl.empty())
    Guarded([] { File::Write(ClockFile(), std::to_string(Clock::WallTime())); });
}

void Session::StartServer() {
  isServerSilent = false;
  // A running server is kept, and only its silence has ended.
  if (m_server) return;
  m_server.emplace(Server::Options{.dataDir = DataFolder::Path() / "server",
                                   .assetsDir = Assets::Folder(),
                                   .port = m_port,
                                   .plain = m_options.isPlain,
                                   .settingsPatch = m_options.serverSettings,
                                   .clock = [] { return static_cast<std::int64_t>(Clock::WallTime()); },
                                   .seed = m_options.seed,
                                   .log = [](const std::string& line) { Log::Warning(line); }});
  // The first start asks for port 0, which leaves the choice to the system. Remembering the answer
  // lets a later start listen where the game already connects.
  m_port = m_server->Port();
}

void Session::Step(double seconds) {
  const double before = Clock::WallTime();
  if (m_options.serverUrl.empty()) {
    // A silent server will not answer, so no patience is spent on it.
    Network::Settle(isServerSilent ? 0 : kNetworkPatience);
  } else {
    // A server elsewhere lives in real time, so the frame has to take as long as it claims.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  FrameLoop::Step(seconds);
  m_firstFrames.Check();
  // A run that is killed saves no clock at its end, so it keeps one ahead of itself.
  const double minute = std::floor(Clock::WallTime() / 60) * 60;
  // On a full disk it stays behind, which only matters should the run be killed.
  if (m_options.serverUrl.empty() && before < minute) {
    // When a step goes from 119.99 to 120.01, the minute is 120 and 180 is written. The file thus
    // stays ahead of the clock until the next minute begins, when it is written again.
    try {
      File::Write(ClockFile(), std::to_string(minute + 60));
    } catch (const std::system_error&) {
    }
  }
}

void Session::Wait(double seconds) {
  // Rounds to whole frames: 0.1 s is six, and less than half a frame is none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Step();
}

std::vector<std::string> Session::Screens() const {
  std::vector<std::string> names;
  // Before the game has made its `UIMgr` there are no screens, which is not an error.
  if (!UIMgr::Existing()) return names;
  for (const Handle<BaseUI>& screen : UIMgr::Instance().GetExistDynamicUIs()) {
    if (screen->baseUI && screen->baseUI->IsOnScreen()) names.push_back(screen->uiName);
  }
  return names;
}

bool Session::IsOpen(const std::string& screen) const { return std::ranges::count(Screens(), screen) > 0; }

Handle<Gui::Element> Session::Find(const std::string& path) const {
  // "Main/top/play" looks for "top/play" in the screen "Main". Without a slash the whole path is
  // the screen's name.
  const std::size_t slash = path.find('/');
  const Handle<BaseUI> screen =
      UIMgr::Existing() ? UIMgr::Instance().GetDynamicUI(path.substr(0, slash)) : nullptr;
  return screen ? Gui::FindByPath(screen->baseUI, slash == std::string::npos ? "" : path.substr(slash + 1))
                : nullptr;
}

bool Session::IsReachable(const std::string& path) const { return IsReachable(Find(path)); }

bool Session::IsReachable(const Handle<Gui::Element>& element) const {
  if (!element || !element->IsOnScreen()) return false;
  const Handle<Gui::Element> hit = Gui::Stage::HitTest(Gui::CenterOnScreen(*element));
  // A hit on something inside the element counts too, such as the label of a button; a popup lying
  // over it does not.
  return hit && hit->IsInside(*element);
}

void Session::Tap(const std::string& path) {
  const Handle<Gui::Element> element = Find(path);
  if (!element) throw std::runtime_error("there is no " + path);
  Tap(element);
}

// The element must not be null. Refuses what a finger could not touch, and names what lies in the
// way.
void Session::Tap(const Handle<Gui::Element>& element) {
  if (!element->IsOnScreen()) throw std::runtime_error(Gui::PathOf(element) + " is hidden");
  const Vec2 center = Gui::CenterOnScreen(*element);
  if (!IsReachable(element)) {
    const Handle<Gui::Element> hit = Gui::Stage::HitTest(center);
    throw std::runtime_error("the touch would go to " + (hit ? Gui::PathOf(hit) : "the world"));
  }
  TapAt(center / Gui::Stage::ContentScale());
}

// A drag of no length and no time: press, one frame, release, one frame.
void Session::TapAt(Vec2 point) { Drag(point, point, 0); }

void Session::Drag(Vec2 from, Vec2 to, double seconds) {
  Input::QueuePointerDown(ToScreen(from));
  // Gives the press a frame of its own, before any move or release.
  Step();
  const long frames = std::lround(seconds / kFrame);
  // Counts from 1 so that the last move lands exactly on the end: 0.5 s makes 30 moves. With 0
  // frames the loop is skipped, and with it the division by zero.
  for (long i = 1; i <= frames; ++i) {
    Input::QueuePointerMove(ToScreen(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames))));
    Step();
  }
  Input::QueuePointerUp(ToScreen(to));
  Step();
}

JsonValue Session::State() const {
  JsonValue screens = JsonValue::Array(), texts = JsonValue::Object();
  for (const std::string& screen : Screens()) {
    screens.Add(screen);
    // The keys have the form that `Find` takes, so a path from here can be used in a command.
    for (const auto& [path, text] : Gui::VisibleTexts(Find(screen))) texts.Set(screen + "/" + path, text);
  }
  // Either may not exist yet. The balances are then 0, the link is `None`, and the preferences
  // stay null until the save has loaded.
  const Handle<PreferencesMgr> save = PreferencesMgr::Existing();
  const Handle<WSNetMgr> link = WSNetMgr::Existing();
  return JsonValue::Object({{"screens", screens},
                            {"texts", texts},
                            {"preferences", save && save->IsLoaded() ? save->ToJson() : JsonValue()},
                            {"credit", save ? save->credit : 0},
                            {"usd", save ? save->USD : 0.0},
                            {"link", ToString(link ? link->state : WSNetState::None)},
                            {"errors", Log::ErrorCount()},
                            {"objects", Trackable::LiveCount()},
                            {"memory", ResidentKiB()}});
}

}  // namespace Playtest
