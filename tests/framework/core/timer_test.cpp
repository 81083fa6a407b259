/*
 * Checks one-shot, repeating and keyed timers, tick lists and coroutines by stepping frames of
 * chosen length. The fixture is itself a recorder, so its methods serve as actions, and whatever
 * they note is compared as a timeline with one field a second. Time stands still between steps,
 * which makes the second in which an action runs exact.
 */
#include "framework/core/coroutine_mgr.h"
#include "framework/core/tick_update_mgr.h"
#include "framework/core/timer_mgr.h"
#include "tests/support/allocations.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorder.h"

using namespace Keltrin;
using namespace Testing;

namespace {

/// Quarter-second frames add up without rounding.
void Pass(double seconds) {
  // Passes whole quarters only: 0.3 would run two frames, that is 0.5 s.
  for (double passed = 0; passed < seconds; passed += 0.25) FrameLoop::Step(0.25);
}

struct TimerTest : testing::Test, Recorder {
  TimerTest() { TimerMgr::Instance().Init(); }

  /// What was noted in each of the next seconds, separated by bars.
  std::string BySecond(int seconds) {
    std::string timeline;
    for (int i = 0; i < seconds; ++i) {
      Pass(1);
      timeline += Take() + "|";
    }
    return timeline;
  }

  SimpleTimer& Simple() { return *TimerUtil::GlobalSimpleTimer(); }
  Timer& Repeating() { return *TimerUtil::GlobalTimer(); }
  HeavyTimer& Heavy() { return *TimerUtil::GlobalHeavyTimer(); }

  LogCapture log;
};

TEST_F(TimerTest, AnActionIsItsOwnKey) {
  Simple().AddTimer(1, {this, &Recorder::A});
  // The same object and method make an equal action, so this replaces the entry due after 1 s. The
  // call with 0 runs the action at once and leaves the pending entry alone, which is why A appears
  // again in the third second.
  Simple().AddTimer(3, {this, &Recorder::A});
  Simple().AddTimer(0, {this, &Recorder::A});
  Simple().AddTimer(-1, nullptr);
  EXPECT_EQ(Take(), "A");

  Simple().AddTimer(2, {this, &Recorder::B});
  Simple().AddTimer(2, {this, &Recorder::C});
  // An action built anew finds the entry, because actions compare by object and method.
  Simple().RemoveTimer({this, &Recorder::C});
  EXPECT_EQ(BySecond(4), "|B|A||");
}

TEST_F(TimerTest, APassRunsRemovedActionsSkipsDestroyedOnesAndEndsOnClear) {
  auto doomed = std::make_unique<Recorder>();
  // The entries are due in the same pass and run in the order of adding. Removing A during the
  // pass comes too late to stop it, the entry of the destroyed recorder is skipped without an
  // error, and ClearAll keeps B from running.
  Simple().AddTimer(1, [&] {
    Simple().RemoveTimer({this, &Recorder::A});
    doomed.reset();
  });
  Simple().AddTimer(1, {doomed.get(), &Recorder::Fail});
  Simple().AddTimer(1, {this, &Recorder::A});
  Simple().AddTimer(1, [&] { Simple().ClearAll(); });
  Simple().AddTimer(1, {this, &Recorder::B});
  EXPECT_EQ(BySecond(2), "A||");
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TimerTest, AFailingActionLeavesTheRestForTheNextFrame) {
  Simple().AddTimer(1, {this, &Recorder::Fail});
  Simple().AddTimer(1, {this, &Recorder::A});
  // The failure ends the pass in the last frame of the first second. A follows one frame later,
  // which already belongs to the second one.
  EXPECT_EQ(BySecond(2), "|A|");
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(TimerTest, RepeatCounts) {
  // The count comes first, then the interval: twice, a second apart. A count of 0 repeats without
  // end.
  Repeating().AddRepeatTimer(2, 1, {this, &Recorder::A});
  const auto endless = Repeating().AddRepeatTimer(0, 2, {this, &Recorder::B});
  // A loop with interval 0 runs once, at once, and does not come back.
  Repeating().AddLoopTimer(0, [&](TimerInfo& info) { Note(info.args.at(0).As<std::string>()); }, {"now"});
  EXPECT_EQ(Take(), "now");
  EXPECT_EQ(BySecond(6), "A|A B||B||B|");

  endless->Dispose();
  EXPECT_EQ(BySecond(2), "||");
}

TEST_F(TimerTest, ResumingStartsAFullIntervalAndLateFiringsAreNotMadeUp) {
  const auto paused = Repeating().AddLoopTimer(2, {this, &Recorder::A});
  Pass(1);
  paused->SetActive(false);
  EXPECT_EQ(BySecond(3), "|||");
  paused->SetActive(true);
  // The loop had 1 s left when it was paused, yet fires 2 s after resuming: the interval starts
  // over.
  EXPECT_EQ(BySecond(2), "|A|");

  Repeating().AddLoopTimer(0.01f, {this, &Recorder::Count});
  Pass(1);
  // A frame fires a loop at most once: four frames of 0.25 s give 4 calls, not 100.
  EXPECT_EQ(count, 4);
}

TEST_F(TimerTest, ALoopEndsWithItsObject) {
  auto owner = std::make_unique<Recorder>();
  // Held weakly, so the test itself does not keep the loop alive and can see it go with its
  // object.
  const std::weak_ptr loop = Repeating().AddLoopTimer(1, {owner.get(), &Recorder::Fail});
  owner.reset();
  Pass(2);
  EXPECT_TRUE(loop.expired());
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TimerTest, AFrameWithoutDueEntriesAllocatesNothing) {
  Simple().AddTimer(100, {this, &Recorder::A});
  Repeating().AddLoopTimer(100, {this, &Recorder::A});
  // A key beyond the short-string buffer would show up as an allocation if frames copied it.
  Heavy().AddRepeatTimer("a_key_too_long_for_a_short_string", 100, {this, &Recorder::A});
  TickUpdateMgr::Instance().Add({this, &Recorder::Count}, TickUpdateType::Update, 0);
  // Keyed tasks join in the frame after their adding, so that work is done before the counting
  // starts.
  RunFrames();
  EXPECT_EQ(AllocationsDuring([] { RunFrames(10); }), 0u);
}

TEST_F(TimerTest, AGamePlayTimerIsMadeAgainAfterItsDestruction) {
  TimerUtil::GamePlaySimpleTimer()->AddTimer(1, {this, &Recorder::A});
  TimerUtil::GamePlaySimpleTimer()->Destroy();
  TimerUtil::GamePlaySimpleTimer()->AddTimer(1, {this, &Recorder::B});
  EXPECT_EQ(BySecond(1), "B|");
}

TEST_F(TimerTest, KeyedTasksJoinAndLeaveInTheNextFrame) {
  EXPECT_TRUE(Heavy().AddTimer("one", 1, {this, &Recorder::A}));
  // Until the next frame the task is neither running nor removable, though AddTimer has accepted
  // it.
  EXPECT_FALSE(Heavy().IsRunning("one"));
  EXPECT_FALSE(Heavy().RemoveTimer("one"));
  Heavy().AddRepeatTimer("loop.b", 1, {this, &Recorder::B});
  EXPECT_EQ(BySecond(2), "B A|B|");

  // Removal waits for the next frame as well, so the task still counts as running. A task added
  // under the same key meanwhile is kept and takes over: "new" is noted once and B no more.
  Heavy().ClearTimerWithPrefix("loop.");
  EXPECT_TRUE(Heavy().IsRunning("loop.b"));
  Heavy().AddTimer("loop.b", 1, [&](const HeavyTimer::Args& args) { Note(args.at(0).As<std::string>()); },
                   {"new"});
  EXPECT_EQ(BySecond(2), "new||");

  EXPECT_FALSE(Heavy().AddTimer("", 1, {this, &Recorder::A}));
  EXPECT_FALSE(Heavy().AddRepeatTimer("never", 0, {this, &Recorder::B}));
  // Runs the action at once and returns false, since no task is kept. Of the three refusals here
  // only the repeat interval of 0 logs an error.
  EXPECT_FALSE(Heavy().AddTimer("now", 0, {this, &Recorder::C}));
  EXPECT_EQ(Take(), "C");
  EXPECT_THAT(log.errors,
              testing::ElementsAre("[HeavyTimer]Add Repeat Timer Error: Time is Not Greater Than Zero"));
}

TEST_F(TimerTest, AKeyedTaskGetsItsPausedTimeBack) {
  Heavy().AddRepeatTimer("job", 5, {this, &Recorder::A});
  Pass(2);
  Heavy().BreakTimerWithPrefix("j");
  Pass(2);
  // The time left goes on falling during the pause: 5 - 4 = 1. Resuming gives the 2 paused seconds
  // back, so 3 are left, and A comes in the third second and again five later.
  EXPECT_EQ(Heavy().GetTimerLeft("job"), 1);
  Heavy().ResumeTimer("job");
  EXPECT_EQ(Heavy().GetTimerLeftWithPrefix("j"), 3);
  EXPECT_EQ(BySecond(8), "||A|||||A|");
}

TEST_F(TimerTest, AKeyedTaskMayClearItsTimer) {
  Heavy().AddTimer("a", 1, [&] { Heavy().ClearAll(); });
  Heavy().AddTimer("b", 1, {this, &Recorder::B});
  // Unlike a removal, clearing during the pass also stops b, which was due in the same frame.
  EXPECT_EQ(BySecond(2), "||");
}

TEST_F(TimerTest, TickListsRunByPhaseAndPriority) {
  auto& ticks = TickUpdateMgr::Instance();
  ticks.Add([&] { Note("late"); }, TickUpdateType::LateUpdate, 0);
  // Lower numbers run first, so C follows B although it was added earlier.
  ticks.Add({this, &Recorder::C}, TickUpdateType::Update, 9);
  ticks.Add({this, &Recorder::Fail}, TickUpdateType::Update, 1);
  ticks.Add({this, &Recorder::B}, TickUpdateType::Update, 1);
  ticks.Add([&] { Note("fixed"); }, TickUpdateType::FixedUpdate, 4);
  ticks.AddUpdate({this, &Recorder::A});
  // Long enough for one fixed update. The steps of 0 further down bring none.
  FrameLoop::Step(0.03);
  EXPECT_EQ(Take(), "fixed A B C late");

  // The action is found by itself and its phase: the 4 does not match the 9 it was added with, and
  // C is gone all the same.
  ticks.Remove({this, &Recorder::C}, TickUpdateType::Update, 4);
  FrameLoop::Step(0);
  EXPECT_EQ(Take(), "A B late");

  ticks.AddUpdate({this, &Recorder::Fail});
  FrameLoop::Step(0);
  // The failing tick ends its phase before B gets its turn, while the late phase still runs.
  EXPECT_EQ(Take(), "A late");
}

TEST_F(TimerTest, ATickThatRemovesItselfSkipsNoOther) {
  auto& ticks = TickUpdateMgr::Instance();
  const Action once = [&] {
    // Removing an entry while the list is being walked must not shift the next one out of this
    // frame: A is noted in both frames.
    ticks.RemoveUpdate(once);
    Note("once");
  };
  ticks.AddUpdate(once);
  ticks.AddUpdate({this, &Recorder::A});
  RunFrames(2);
  EXPECT_EQ(Take(), "once A A");
}

// The action is taken by value so that the coroutine keeps its own copy across the wait. A
// reference to the caller's temporary would dangle when the routine resumes.
Routine CallInTheNextFrame(Action func) {
  co_await Wait::NextFrame();
  func();
}

TEST_F(TimerTest, StopsOneRoutineByItsIdOrByTheRoutineItWasStartedFrom) {
  CoroutineMgr& routines = CoroutineMgr::Instance();
  Routine kept = CallInTheNextFrame({this, &Recorder::A});
  routines.StartRoutine(kept);
  const RoutineId id = routines.StartRoutine(CallInTheNextFrame({this, &Recorder::B}));
  routines.StartRoutine(CallInTheNextFrame({this, &Recorder::C}));
  routines.StopRoutine(kept);
  routines.StopRoutine(id);
  RunFrames(2);
  EXPECT_EQ(Take(), "C");
}

TEST_F(TimerTest, WaitsForFrames) {
  CoroutineMgr::Instance().WaitForFrames(0, {this, &Recorder::A});
  CoroutineMgr::Instance().WaitForFrames(2, {this, &Recorder::B});
  CoroutineMgr::Instance().WaitForFrames(3, {this, &Recorder::C});
  RunFrames();
  EXPECT_EQ(Take(), "A");
  RunFrames();
  // C had one frame left to wait, so stopping now keeps it from being noted.
  CoroutineMgr::Instance().StopAllRoutine();
  RunFrames(2);
  EXPECT_EQ(Take(), "B");
}

}  // namespace
