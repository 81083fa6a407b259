/*
 * Plays transitions and tweens under simulated time and checks the positions, labels and callbacks
 * they produce. ShowFlight gives most tests the same timeline, to which they add hooks or values
 * before Play; time then passes in ordinary frames through RunSeconds or in one long frame through
 * FrameLoop::Step.
 */
#include "platform/core/clock.h"
#include "platform/device/display.h"
#include "platform/ui/tweens.h"
#include "tests/platform/ui/ui_fixture.h"

namespace Gui {
namespace {

using testing::ElementsAre;
using Testing::RunSeconds;

class TransitionTest : public UiTest {
 protected:
  // The labels fall at 1 s (start), 2 s (land) and 2.5 s (over). The fade runs three legs of 0.25
  // s from 0.5 s, so it ends on 1.
  Handle<Transition> ShowFlight() {
    Show(
        "<image name='coin' src='red' at='300,600' anchor='center'/>"
        "<transition name='fly'>"
        "  <label name='over' time='2.5'/>"
        "  <tween target='coin' time='1' duration='1' at='300,500 > 0,0' label='start' end-label='land'/>"
        "  <tween target='coin' time='0.5' duration='0.25' alpha='0 > 1' repeat='3' yoyo='true'/>"
        "</transition>");
    return screen->GetTransitionAt(0);
  }

  std::vector<std::string> events;
};

TEST_F(TransitionTest, ASetValueIsARealPositionWhileWrittenOnesFollowTheAnchor) {
  // The screen is 400 higher than its design, which moves centred elements down by 200: the
  // written 300,500 becomes 300,700.
  Display::Reset(720, 1680);
  // Stops the game clock, which must not hold up the transition; only its own time scale counts.
  Clock::SetTimeScale(0);
  const Handle<Transition> fly = ShowFlight();
  fly->SetValue("land", {60, 40});
  fly->SetTimeScale(2.5f);
  fly->Play();
  EXPECT_EQ(Get("coin")->Position(), Vec2(300, 700));
  EXPECT_EQ(Get("coin")->Alpha(), 0);

  // 0.9 s at 2.5 times the speed is 2.25 s, past "land" but before "over". The next 0.15 s bring
  // it to 2.625 s, past the end.
  RunSeconds(0.9);
  EXPECT_EQ(Get("coin")->Position(), Vec2(60, 40));
  EXPECT_EQ(Get("coin")->Alpha(), 1);
  EXPECT_TRUE(fly->IsPlaying());
  RunSeconds(0.15);
  EXPECT_FALSE(fly->IsPlaying());
  // This label belongs to no tween, so it has no value to set.
  EXPECT_THROW(fly->SetValue("over", {0, 0}), std::invalid_argument);
}

TEST_F(TransitionTest, OneLongFramePassesEveryLabelInOrder) {
  const Handle<Transition> fly = ShowFlight();
  for (const char* label : {"over", "land", "start"})
    fly->SetHook(label, [=, this] { events.push_back(label); });
  fly->Play([this] { events.push_back("dropped"); });
  // Playing again replaces the first run, whose callback is never called.
  fly->Play([this] { events.push_back("done"); });
  FrameLoop::Step(5);
  RunSeconds(3);
  EXPECT_THAT(events, ElementsAre("start", "land", "over", "done"));
}

TEST_F(TransitionTest, AHookMayCloseItsScreen) {
  const Handle<Transition> fly = ShowFlight();
  fly->SetHook("start", [root = screen] { root->Dispose(); });
  fly->SetHook("land", [this] { events.push_back("land"); });
  fly->Play([this] { events.push_back("done"); });
  // This one step also passes "land" and the end, which must stay silent once the screen is gone.
  FrameLoop::Step(5);
  EXPECT_FALSE(fly);
  EXPECT_THAT(events, ElementsAre());
}

TEST_F(TransitionTest, AGroupStandsForItsMembersAndOffsetsLeaveThePositionAlone) {
  Show(
      "<group name='g'/><image name='a' src='red' at='10,10' group='g'/><image name='b' src='red'/>"
      "<transition name='t' auto='true'><tween target='g' duration='1' offset='0,100 > 0,0'/></transition>");
  EXPECT_EQ(Get("a")->LocalToRoot(), Vec2(10, 110));
  EXPECT_EQ(Get("b")->LocalToRoot(), Vec2(0, 0));
  // The offset is added to the position, so a move made during the tween survives it.
  Get("a")->SetX(50);
  RunSeconds(1.1);
  EXPECT_EQ(Get("a")->LocalToRoot(), Vec2(50, 10));
}

TEST_F(TransitionTest, ANewValueTweenTakesOverTheBar) {
  const Handle<ProgressBar> bar = Create<ProgressBar>();
  TweenValue(bar, 40, 1);
  RunSeconds(0.5);
  EXPECT_NEAR(bar->Value(), 20, 1);
  TweenValue(bar, 100, 0.1f);
  // Were the first tween still running, it would finish in this second and leave 40.
  RunSeconds(1);
  EXPECT_EQ(bar->Value(), 100);
}

}  // namespace
}  // namespace Gui
