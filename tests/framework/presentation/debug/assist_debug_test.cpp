/*
 * Exercises the debug tools: the console window, the profiler line at the foot of the screen, the
 * span sampler, and the stack and search helpers. The console tests find widgets by their text,
 * tap their centres and then read the texts or the captured pixels. Input and redrawing need
 * frames, so some are run before a check. The switches are global and are set before
 * `AssistDebugMgr` is initialised, which is when the tools are created.
 */
#include <gmock/gmock.h>

#include <thread>

#include "framework/presentation/debug/analyze_util.h"
#include "framework/presentation/debug/assist_app_console.h"
#include "framework/presentation/debug/assist_app_profiler.h"
#include "framework/presentation/debug/assist_debug_mgr.h"
#include "framework/presentation/debug/profiler_sampler.h"
#include "platform/device/desktop.h"
#include "platform/device/display.h"
#include "platform/render/drawing.h"
#include "platform/scene/scene.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace Keltrin {
namespace {

using namespace testing;
using Testing::RunFrames;
using Testing::RunSeconds;

int CountPixels(const Rect& area, Color color) {
  const Bitmap patch = Drawing::Capture().Crop(area.x, area.y, area.width, area.height);
  const Pixel wanted = Pixel::From(color);
  return std::ranges::count_if(patch.Pixels(), [&](Pixel p) {
    // The three channel differences are summed and alpha is ignored: 39 off in each makes 117 and
    // counts, 40 off in each makes 120 and does not.
    return std::abs(p.r - wanted.r) + std::abs(p.g - wanted.g) + std::abs(p.b - wanted.b) < 120;
  });
}

TEST(AssistDebugMgr, ShippedSwitchesLogTheDeviceAndCreateNothing) {
  Testing::LogCapture log;
  AppConst::IsEnableAssistAppProfiler = true;  // It needs `IsEnableGUI` as well.
  AssistDebugMgr::Instance().Init();

  EXPECT_EQ(AssistDebugMgr::Instance().Object().ChildCount(), 0);
  EXPECT_THAT(log.lines, Contains(AllOf(StartsWith("[AssistDebugMgr]DeviceInfo\nCPU硬件:"),
                                        HasSubstr("\n屏幕分辨率:720x1280\n是否是小端字节序:True\n"))));
}

class Console : public Test {
 protected:
  void SetUp() override {
    Log::SetTerminalLevel(LogLevel::Exception);
    AppConst::IsEnableAssistAppConsole = true;
    AssistDebugMgr::Instance().Init();
    console = Scene::Find("AssistConsole")->GetComponent<AssistAppConsole>();
    RunFrames(2);
  }
  void TearDown() override { FrameLoop::Shutdown(); }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& widget : console->Widgets()) texts.push_back(widget.text);
    return texts;
  }

  // An empty `start` asks for the first widget without text; as a prefix it would match any
  // widget. A search that finds nothing throws, which fails the test and names the missing text.
  DebugWindow::Widget Find(std::string_view start) const {
    for (const auto& widget : console->Widgets()) {
      if (start.empty() ? widget.text.empty() : widget.text.starts_with(start)) return widget;
    }
    throw std::runtime_error("The console does not show " + std::string(start));
  }

  // The press and the move are handled before the release is queued, so the window sees the
  // pointer held at `to`.
  static void Drag(Vec2 from, Vec2 to) {
    Input::QueuePointerDown(from);
    Input::QueuePointerMove(to);
    RunFrames(2);
    Input::QueuePointerUp(to);
    RunFrames(3);
  }
  void Tap(std::string_view start) const { Drag(Find(start).area.Center(), Find(start).area.Center()); }

  Handle<AssistAppConsole> console;
};

TEST_F(Console, ButtonShowsTheWorstLineUntilCleared) {
  const auto shows = [&](Color color) {
    RunFrames();
    return CountPixels(Find("FPS:60").area, color) > 10;
  };
  Log::Info("plain");
  // An assert raises the fatal count below but leaves the button green.
  console->LogHandler("broken promise", "", LogType::Assert);
  EXPECT_TRUE(shows(DebugColor::Green));
  Log::Warning("careful");
  EXPECT_TRUE(shows(DebugColor::Yellow));
  std::thread([] { Log::Error("from a worker"); }).join();
  // A later warning does not lower the colour, which keeps the worst kind seen until Clear.
  Log::Warning("careful again");
  EXPECT_TRUE(shows(DebugColor::Red));

  Tap("FPS:");
  EXPECT_THAT(Texts(), IsSupersetOf({"Warning [2]", "Error [1]", "Fatal [1]"}));
  Tap("Clear");
  EXPECT_THAT(Texts(), AllOf(Contains("Error [0]"), Not(Contains(HasSubstr("careful")))));
  EXPECT_TRUE(shows(DebugColor::Green));
}

TEST_F(Console, ListFiltersSelectsAndScrolls) {
  Log::Info("plain");
  console->LogHandler("odd kind", "", static_cast<LogType>(9));
  Log::Warning("careful");
  // The percent sign and the braces must reach the screen as typed, so the text cannot be used as
  // a format string.
  console->LogHandler("100%s {0}\nsecond line", "the stack", LogType::Exception);
  Tap("FPS:");
  EXPECT_THAT(Texts(), AllOf(Contains(MatchesRegex(R"(\[Warning\] \[..:..:..\] careful)")),
                             Not(Contains(HasSubstr("plain"))), Not(Contains(HasSubstr("odd kind")))));

  // Tapping a counter hides the rows of its kind, which leaves the exception as the only row.
  Tap("Warning [");
  EXPECT_THAT(Texts(), Not(Contains(HasSubstr("careful"))));
  Tap("");  // The toggle of the only row left.
  EXPECT_THAT(Texts(), Contains("100%s {0}\nsecond line\r\n\r\nthe stack"));

  for (int i = 0; i < 5000; ++i) console->LogHandler("flood " + std::to_string(i), "", LogType::Error);
  RunFrames(2);
  EXPECT_THAT(Texts(), Not(Contains(EndsWith("flood 4999"))));
  // `[Error]` finds a row of the list, where `Error [` would find the counter.
  Input::QueueWheel(Find("[Error]").area.Center(), -100000);
  RunFrames(3);
  EXPECT_THAT(Texts(), Contains(EndsWith("flood 4999")));
}

TEST_F(Console, ViewsShowTheirFactsAndTheirButtonsAct) {
  Tap("FPS:");
  // An entry checks one fact, so Screen appears twice. It comes last because the full-screen
  // button tapped after the loop is in that view.
  const std::pair<const char*, const char*> views[] = {{"Memory", "总内存：[1-9][0-9]*MB"},
                                                       {"System", "处理器数量：[1-9][0-9]*"},
                                                       {"Environment", "框架版本：3.0.0"},
                                                       {"Screen", "屏幕窗口分辨率: 720x1280"},
                                                       {"Screen", "分辨率：720x1280"}};
  for (const auto& [tab, fact] : views) {
    Tap(tab);
    EXPECT_THAT(Texts(), Contains(MatchesRegex(fact)));
  }
  Tap("全屏");
  EXPECT_TRUE(Display::IsFullScreen());

  Tap("Quality");
  EXPECT_THAT(Texts(), Contains("图形质量：High [最高]"));
  // Three steps down from High give Medium, Low and Low again: the lowest level stays where it is.
  for (const char* level : {"图形质量：Medium", "图形质量：Low [最低]", "图形质量：Low [最低]"}) {
    Tap("降低");
    EXPECT_THAT(Texts(), Contains(level));
  }
}

TEST_F(Console, TitleDragsItAndOnlyTouchesOnItAreTaken) {
  // A move by (600, 500) from the origin; at x 600 the folded window's 80 pixels still fit into
  // the 720-pixel width.
  Drag({40, 10}, {640, 510});
  EXPECT_EQ(console->windowRect, (Rect{600, 500, 80, 46}));
  Tap("FPS:");
  // Unfolded, the window is 600 wide, so x is pulled back to 720 - 600 = 120 while y stays at 500.
  EXPECT_EQ(console->windowRect, (Rect{120, 500, 600, 360}));

  // The window spans y 500 to 860, so the first point lies in it and the second 40 pixels below.
  for (const auto& [point, isTaken] : {std::pair{Vec2{400, 700}, true}, {Vec2{400, 900}, false}}) {
    Input::QueuePointerDown(point);
    RunFrames();
    EXPECT_EQ(Input::TouchOwner() == InputLayer::Console, isTaken);
    Input::QueuePointerUp(point);
    RunFrames(2);
  }

  // Once destroyed, the console must neither react to log lines nor draw.
  console->Object().Destroy();
  Log::Error("after its end");
  RunFrames();
  EXPECT_TRUE(Drawing::Frame().Batches().empty());
}

TEST(AssistAppProfiler, RefreshesEverySecondAndStaysRedAfterAnError) {
  AppConst::IsEnableGUI = AppConst::IsEnableAssistAppProfiler = true;
  AssistDebugMgr::Instance().Init();
  const auto overlay = Scene::Find("AssistAppProfiler")->GetComponent<AssistAppProfiler>();
  const Rect foot{0, 1255, 720, 25};

  // The first refresh comes after a full second: no text at 0.9 s, text at 1.1 s.
  RunSeconds(0.9);
  EXPECT_EQ(overlay->viewText->layout.Text(), "");
  Log::Warning("no reason to turn red");
  RunSeconds(0.2);
  EXPECT_THAT(overlay->viewText->layout.Text(),
              MatchesRegex("FPS:60 总内存[0-9]+M-占用[0-9]+M 堆内存[0-9]+M-占用[0-9]+M"));
  EXPECT_GT(CountPixels(foot, DebugColor::Green), 100);

  std::thread([] { Log::Error("from a worker"); }).join();
  RunSeconds(2);
  EXPECT_GT(CountPixels(foot, DebugColor::Red), 100);
  // Sizes are cut down to whole megabytes, not rounded: one byte short of 1 MiB gives 0M.
  EXPECT_EQ(AssistAppProfiler::GetSize((1 << 20) - 1), "0M");
  EXPECT_EQ(AssistAppProfiler::GetSize(3 << 20), "3M");
  FrameLoop::Shutdown();
}

TEST(ProfilerSampler, RecordsNestedSpansOnlyWhenAskedTo) {
  ProfilerSampler::End(ProfilerSampler::Begin("release"));
  ProfilerSampler::IsRecording = true;
  ProfilerSampler::BeginSample("outer");
  ProfilerSampler::BeginSample("inner");
  ProfilerSampler::EndSample();
  // A span enters the totals when it ends, so the outer one is still absent.
  EXPECT_THAT(ProfilerSampler::Totals(), ElementsAre(testing::Key("inner")));
  ProfilerSampler::EndSample();
  ProfilerSampler::EndSample();  // One too many.
  EXPECT_THAT(ProfilerSampler::Totals(), ElementsAre(testing::Key("inner"), testing::Key("outer")));

  EXPECT_TRUE(ProfilerSampler::Begin("on"));
  // This switch wins over `IsRecording`, which is still on.
  ProfilerSampler::IsUseProfilerSampler = false;
  EXPECT_FALSE(ProfilerSampler::Begin("off"));
}

TEST(ProfilerSampler, TheQuitEndsTheRecord) {
  ProfilerSampler::IsRecording = true;
  ProfilerSampler::BeginSample("ended");
  ProfilerSampler::EndSample();
  // Left open across the shutdown: the `EndSample` after the reset must not bring it into the
  // totals.
  ProfilerSampler::BeginSample("open");
  FrameLoop::Shutdown();
  FrameLoop::Reset();
  EXPECT_THAT(ProfilerSampler::Totals(), IsEmpty());
  ProfilerSampler::EndSample();
  EXPECT_THAT(ProfilerSampler::Totals(), IsEmpty());
}

TEST(AnalyzeUtil, LogsTheStackAndSearchesForAMessageWithBraces) {
  Testing::LogCapture log;
  AnalyzeUtil::PrintExtractStackTrace();
  AnalyzeUtil::PrintCurrStackTrace();
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("test_framework_presentation_debug"),
                                     HasSubstr("analyze_util.cpp\n方法:PrintCurrStackTrace\n")));

  // In a format string `{0}` would be replaced and the lone brace would be an error, so the
  // message has to be appended to the address as plain text.
  SearchUtil::ExceptionSearch(std::runtime_error("bad {0} }"));
  EXPECT_THAT(Desktop::OpenedWebPages(), AllOf(SizeIs(4), Each(EndsWith("=bad {0} }"))));
}

}  // namespace
}  // namespace Keltrin
