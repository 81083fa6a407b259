/*
 * Checks step chains and state switches by comparing one string of notes with the expected order
 * of calls. A step made by the fixture notes its name and completes at once, which hands control
 * to the next step and, after the last, to the finish action. Delayed steps move on only while
 * frames are run.
 */
#include "framework/core/state_machine.h"
#include "framework/core/task_sequence.h"
#include "framework/core/timer_mgr.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorder.h"

using namespace Keltrin;
using namespace Testing;

namespace {

struct TaskSequenceTest : testing::Test, Recorder {
  TaskSequenceTest() { TimerMgr::Instance().Init(); }

  TaskProcedure::Func Step(std::string name) {
    // The name is captured by value because the returned function is called after Step has
    // returned.
    return [this, name](const Owned<TaskProcedure>& step) {
      Note(name);
      step->InvokeComplete();
    };
  }

  TaskSequence sequence{[this] { Note("finish"); }};
};

TEST_F(TaskSequenceTest, RunsTheChosenStepsInsideRun) {
  sequence.Run();
  EXPECT_EQ(Take(), "") << "an empty sequence does not finish";

  // A false condition drops the step, or runs the second one if given: "c" runs in place of "no".
  sequence.Add(Step("a")).Add(false, Step("skipped")).Add(true, Step("b")).Add(false, Step("no"), Step("c"));
  EXPECT_TRUE(sequence.Run());
  EXPECT_EQ(Take(), "a b c finish");
}

TEST_F(TaskSequenceTest, DelaysAddUp) {
  // The delay of the second Run counts and the 0.5 of the first does not: 1 + 1 + 2 puts "late" at
  // 4 s, between the checks at 3.9 and 4.8. The last step's own second puts "finish" at 5 s,
  // before the check at 5.2.
  sequence.AddDelay(1).Add(2.0f, Step("late"));
  sequence.Add([](const Owned<TaskProcedure>& step) { step->DelayInvokeComplete(1); });
  sequence.Run(0.5f).Run(1.0f);
  RunSeconds(3.9);
  EXPECT_EQ(Take(), "");
  RunSeconds(0.9);
  EXPECT_EQ(Take(), "late");
  RunSeconds(0.4);
  EXPECT_EQ(Take(), "finish");
}

TEST_F(TaskSequenceTest, CancelLetsOnlyAPendingDelayedStepRun) {
  sequence.Add(1.0f, Step("pending")).Add(Step("next")).Run();
  // The step already waiting for its delay still runs, but its completion starts neither "next"
  // nor the finish action, and a later Run is refused.
  sequence.Cancel();
  RunSeconds(2);
  EXPECT_FALSE(sequence.Add(Step("again")).Run());
  EXPECT_EQ(Take(), "pending");
}

TEST_F(TaskSequenceTest, AStepOutlivesItsSequence) {
  Owned<TaskProcedure> kept;
  auto brief = std::make_unique<TaskSequence>(Action{this, &Recorder::A});
  brief->Add([&](const Owned<TaskProcedure>& step) {
    // The handle is copied before the reset, since the sequence is destroyed while its own step is
    // running. Completing the kept step afterwards must not reach the finish action.
    kept = step;
    brief.reset();
  });
  EXPECT_FALSE(brief->Run());
  kept->InvokeComplete();
  EXPECT_EQ(Take(), "");
}

class NotingState : public IState {
 public:
  NotingState(int id, Recorder& recorder) : m_id(id), m_recorder(recorder) {}

  int GetStateID() const override { return m_id; }
  void OnEnter(StateMachine&, IState* from, const Payload& param, const Payload&) override {
    // A note such as "enter2<1(20)" reads: state 2 entered from 1 with 20. Id 0 stands for no
    // state. The parameter is read as an int, so each accepted switch has to pass one.
    m_recorder.Note(fmt::format("enter{}<{}({})", m_id, from ? from->GetStateID() : 0, param.As<int>()));
  }
  void OnLeave(IState* to, const Payload&, const Payload&) override {
    m_recorder.Note(fmt::format("leave{}>{}", m_id, to ? to->GetStateID() : 0));
  }
  void OnFixedUpdate() override { m_recorder.Note("fixed"); }

 private:
  int m_id;
  Recorder& m_recorder;
};

TEST(StateMachineTest, SwitchesAndRefuses) {
  // Declared before the machine, so that it outlives the states that hold a reference to it.
  Recorder recorder;
  LogCapture log;
  StateMachine machine;
  machine.BetweenSwitchStateCallBack = [&] { recorder.Note("between"); };
  for (const int id : {1, 2, 2}) machine.RegistState(std::make_shared<NotingState>(id, recorder));

  EXPECT_TRUE(machine.SwitchState(1, 10));
  EXPECT_FALSE(machine.SwitchState(1));
  EXPECT_FALSE(machine.SwitchState(3));
  EXPECT_TRUE(machine.SwitchState(2, 20));
  EXPECT_FALSE(machine.CancelState(2));
  EXPECT_TRUE(machine.CancelState(1));
  EXPECT_FALSE(machine.CancelState(1));
  machine.OnUpdate();
  machine.OnFixedUpdate();
  machine.StopState();
  machine.OnFixedUpdate();

  // The callback runs after the old state is left and before the new one is entered, on the first
  // switch too, but not on StopState. The single "fixed" shows that a stopped machine updates no
  // state.
  EXPECT_EQ(recorder.Take(), "between enter1<0(10) leave1>2 between enter2<1(20) fixed leave2>0");
  EXPECT_EQ(machine.GetCurStateID(), StateMachine::NullStateID);
  // Five refusals, the second registration of 2 among them, leave three error lines, so a false
  // result does not imply a logged error.
  EXPECT_THAT(log.errors, testing::ElementsAre("Already have this state : 2", "This state is curState",
                                               "Dont have this state"));
}

}  // namespace
