/*
 * Runs the host as a whole, in a window on an X server started for the test, or headless for
 * signals, exit codes and frame timing. The host finds the server through the environment, so a
 * VirtualDisplay is declared before the Host and thereby also outlives it. Windowed results are
 * seen from outside, through screenshots and simulated clicks. A component notes pauses and quits
 * from inside, in a static list that tests clear before they use it.
 */
#include "platform/device/host.h"

#include <SDL.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/clock.h"
#include "platform/core/delegate.h"
#include "platform/device/data_folder.h"
#include "platform/input/input.h"
#include "platform/render/drawing.h"
#include "tests/support/frames.h"
#include "tests/support/pixels.h"
#include "tests/support/test_assets.h"

using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;

// D-Bus and the graphics driver keep blocks that are lost once SDL unloads them, and with them goes the name
// that a suppression would need.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

/// An X server of 1366 by 768 for one test, which `DISPLAY` names.
class VirtualDisplay {
 public:
  // Xvfb picks a free display number and writes it, with a line break, to the pipe once it is
  // ready. Reading up to that break therefore also waits for the server.
  VirtualDisplay() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("No pipe");
    const std::string report = std::to_string(ends[1]);
    m_server = fork();
    if (m_server == 0) {
      // Has the server ended by the kernel if the test dies without reaching the destructor.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      execlp("Xvfb", "Xvfb", "-displayfd", report.c_str(), "-screen", "0", "1366x768x24", "-noreset",
             nullptr);
      _exit(1);
    }
    // Only the child may hold the writing end; if Xvfb cannot be started, the loop below then
    // meets the end of the pipe and stops.
    close(ends[1]);
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    setenv("DISPLAY", name.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  ~VirtualDisplay() {
    // A failed fork leaves -1 here, and a kill with that number would signal every process this
    // user may reach.
    if (m_server > 0 && kill(m_server, SIGTERM) == 0) waitpid(m_server, nullptr, 0);
  }

  static void Run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

  static Bitmap Photograph() {
    const auto file = DataFolder::Path() / "display.png";
    Run(fmt::format("ffmpeg -v error -y -f x11grab -draw_mouse 0 -i $DISPLAY -frames:v 1 '{}'",
                    file.string()));
    return Bitmap::Load(file).value();
  }

 private:
  pid_t m_server = 0;
};

/// Runs frames until the X server's answer has come.
template <class F>
bool RunUntil(Host& host, F&& isDone) {
  for (int frame = 0; frame < 1000; ++frame) {
    host.TakeEvents();
    host.RunFrame(kFrame);
    if (isDone()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// Puts the event straight into SDL's queue, so the host hears of a change that the window itself
// has not gone through. SDL allows this from other threads too.
void PushWindowEvent(SDL_WindowEventID kind) {
  SDL_Event event{};
  event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)};
  SDL_PushEvent(&event);
}

struct Witness : Component {
  void OnUpdate() override { onUpdate(); }
  void OnPauseChanged(bool isPaused) override {
    heard.push_back({isPaused ? "pause" : "resume", Clock::FrameCount()});
  }
  void OnQuit() override { heard.push_back({"quit", Clock::FrameCount()}); }

  Action onUpdate;
  // Static, so that the notes can still be read when the component and its scene are gone.
  static inline std::vector<std::pair<std::string, std::int64_t>> heard;
};

TEST(Host, WindowFitsTheDisplayAndKeepsTheScreensShapeWhenResized) {
  const VirtualDisplay display;
  Host host({.title = "host-test"});
  AddCamera()->background = {0, 0, 1, 1};
  AddSprite(PlainSprite(kRed), {0, 3.2f, 0});
  AddSprite(PlainSprite(kGreen), {5, 0, 0})->Object().SetLocalScale({4, 1, 1});
  ASSERT_TRUE(RunUntil(host, [] { return Clock::FrameCount() > 2; }));
  Bitmap seen = display.Photograph();
  // Column 683 is the middle of the display. The window's upper edge lies between rows 30 and 45,
  // with the bare display above it.
  EXPECT_EQ(seen.At(683, 45), kBlue);
  EXPECT_EQ(seen.At(683, 30), kBlack);

  // The screen is now 360 by 640, from x = 320.
  display.Run("xdotool search --name host-test windowmove 0 0 windowsize --sync 1000 640");
  ASSERT_TRUE(RunUntil(host, [] { return Drawing::Frame().Density() == 0.5f; }));
  // The window stays the same while the resolution goes from 720 by 1280 to 612 by 1088, so each
  // colour must stay in its place. The screen covers columns 320 to 679: 322 and 677 lie just
  // inside, and 682 is in the black bar, where the green sprite must not show.
  for (const int height : {1280, 1088}) {
    Display::SetResolution(height * 9 / 16, height, true);
    host.RunFrame(kFrame);
    host.RunFrame(kFrame);
    seen = display.Photograph();
    EXPECT_EQ(seen.At(500, 160), kRed);
    EXPECT_EQ(seen.At(322, 637), kBlue);
    EXPECT_EQ(seen.At(677, 320), kGreen);
    EXPECT_EQ(seen.At(682, 320), kBlack);
  }

  Display::SetResolution(720, 1280, true);
  // The first click falls in the left bar and must not count. The second is 180 pixels into the
  // screen and 160 down, which at half density is 360 and 320.
  display.Run("xdotool mousemove 100 100 click 1 mousemove 500 160 click 1");
  ASSERT_TRUE(RunUntil(host, Input::WasPointerPressed));
  EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(360, 320)), 2);
}

TEST(Host, NoFrameRunsWhileMinimised) {
  Witness::heard.clear();
  const VirtualDisplay display;
  Host host({.title = "host-test"});
  // Declared after the host, so the thread is joined before the host is taken down.
  std::jthread player;
  SceneObject::Create("witness")->AddComponent<Witness>()->onUpdate = [&] {
    if (Clock::FrameCount() == 3) {
      PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
      // No frame runs while minimised, so the event that ends the pause has to come from another
      // thread.
      player = std::jthread([] {
        std::this_thread::sleep_for(300ms);
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
      });
    }
    if (Clock::FrameCount() >= 5) FrameLoop::RequestQuit(7);  // At once if the clock began elsewhere.
  };
  EXPECT_EQ(host.Run(), 7);
  using testing::Pair;
  // Pause and resume carry the same frame number although 300 milliseconds lie between them.
  EXPECT_THAT(Witness::heard, testing::ElementsAre(Pair("pause", 3), Pair("resume", 3), Pair("quit", 5)));
}

TEST(Host, OpensTheSoundDeviceWithTheFirstFrameAfterTheWindow) {
  const VirtualDisplay display;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Testing::UseTestAssets();
  const auto beep = Assets::Require<AudioClip>("Audio/probe_beep");
  Host host({.title = "host-test"});
  // The window exists but no frame has run, so there is no device yet and the sound gets no voice.
  EXPECT_EQ(Audio::Play(beep), Audio::Voice::None);
  host.RunFrame(kFrame);
  EXPECT_NE(Audio::Play(beep), Audio::Voice::None);
}

TEST(Host, SleepsToTheFrameRateAndQuitsInOrderOnASignal) {
  Witness::heard.clear();
  Host host({.isHeadless = true, .screenWidth = 1000, .screenHeight = 1280});
  // The width follows from the height: 1280 * 9 / 16 is 720, whatever was asked for.
  EXPECT_EQ(Display::Width(), 720);
  Display::Settings().targetFrameRate = 30;
  SceneObject::Create("witness")->AddComponent<Witness>()->onUpdate = [] {
    if (Clock::FrameCount() >= 7) raise(SIGTERM);
  };
  EXPECT_EQ(host.Run(), 0);
  // Six intervals of a thirtieth of a second make 0.2, with a little allowance. There is no upper
  // limit, since a busy machine may take longer.
  EXPECT_GE(Clock::UnscaledTime(), 0.19);
  EXPECT_THAT(Witness::heard, testing::ElementsAre(testing::Pair("quit", 7)));
}

TEST(Host, ASignalEndsOnlyTheRunOfTheHostThatCaughtIt) {
  {
    Host host({.isHeadless = true});
    raise(SIGTERM);
    EXPECT_EQ(host.Run(), 0);
  }
  // Clears the first run's quit, which would otherwise carry over. If the second host still saw
  // the old signal, it would return 0 before frame 3, and not 5.
  FrameLoop::Reset();
  Host host({.isHeadless = true});
  Display::Settings().targetFrameRate = 0;
  SceneObject::Create("witness")->AddComponent<Witness>()->onUpdate = [] {
    if (Clock::FrameCount() >= 3) FrameLoop::RequestQuit(5);
  };
  EXPECT_EQ(host.Run(), 5);
  EXPECT_EQ(Clock::FrameCount(), 3);
}

TEST(Host, SaysWhenThereIsNoDisplay) {
  // SDL_VIDEODRIVER goes too, as it could name a driver that needs no display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  EXPECT_THROW(Host({}), NoDisplayError);
  // Here a display is named but no server answers, which must give the same error as having no
  // name.
  setenv("DISPLAY", "/no/such/socket:0", 1);
  EXPECT_THROW(Host({}), NoDisplayError);
}

}  // namespace
