#include "platform/device/host.h"

#include <signal.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/core/frame_loop.h"
#include "platform/device/game_window.h"
#include "platform/render/drawing.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// How long a paused game may take to notice a signal.
constexpr int kPausedWaitMilliseconds = 200;

std::atomic<bool> isSignalled = false;

SteadyClock::duration TargetFrameLength() {
  const int rate = Display::Settings().targetFrameRate;
  return std::chrono::duration_cast<SteadyClock::duration>(Seconds(rate > 0 ? 1.0 / rate : 0));
}

}  // namespace

/// Catches each signal once, so that a second one still ends a game that is stuck.
class Host::QuitSignals {
 public:
  QuitSignals() {
    isSignalled = false;  // What an earlier host was sent was meant for its run.
    struct sigaction action {};
    action.sa_handler = [](int) { isSignalled = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &m_previous[i]);
  }
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &m_previous[i], nullptr);
  }

 private:
  static constexpr std::array kSignals{SIGINT, SIGTERM};
  std::array<struct sigaction, kSignals.size()> m_previous{};
};

Host::Host(const HostOptions& options) : m_signals(std::make_unique<QuitSignals>()) {
  Display::Reset(options.screenWidth, options.screenHeight);
  Drawing::Start();
  FrameLoop::AddStep(Phase::Input, [] {
    if (isSignalled) FrameLoop::RequestQuit();
  });
  if (options.isHeadless) return;
  m_window = std::make_unique<GameWindow>(options);
}

Host::~Host() {
  if (m_window) Audio::CloseDevice();
}

int Host::Run() {
  auto lastFrame = SteadyClock::now();
  auto nextFrame = lastFrame;
  while (!FrameLoop::IsQuitRequested() && !isSignalled) {
    TakeEvents();
    if (m_isPaused) continue;
    const auto now = SteadyClock::now();
    RunFrame(Seconds(now - std::exchange(lastFrame, now)).count());

    // A late frame is not made up for by hurrying the next ones.
    nextFrame = std::max(nextFrame + TargetFrameLength(), SteadyClock::now());
    std::this_thread::sleep_until(nextFrame);
  }
  FrameLoop::Shutdown();
  return FrameLoop::ExitCode();
}

void Host::RunFrame(double elapsed) {
  // The sound device opens once the window shows its first frame, which does not wait for it.
  if (m_window && !std::exchange(m_hasOpenedSound, true)) Audio::OpenDevice();
  if (m_window) Drawing::SetDensity(m_window->Density());
  FrameLoop::Step(elapsed);
  if (m_window) m_window->Present(Drawing::Frame());
}

void Host::TakeEvents() {
  if (!m_window) return;
  m_window->TakeEvents(m_isPaused ? kPausedWaitMilliseconds : 0);
  const bool hasFocus = m_window->HasFocus() && !m_window->IsMinimized();
  const bool isPaused = m_window->IsMinimized() || (!hasFocus && !Display::Settings().runInBackground);
  if (std::exchange(m_hasFocus, hasFocus) != hasFocus) Scene::AnnounceFocus(hasFocus);
  if (std::exchange(m_isPaused, isPaused) != isPaused) {
    Audio::SetSuspended(isPaused);
    Scene::AnnouncePause(isPaused);
  }
}

}  // namespace Platform
