/*
 * Drives the scene tree, its components and its coroutines frame by frame and checks what comes
 * out. The hook and routine tests share one log, g_calls: Probe, Swimmer and Note append words to
 * it, and a test clears it, runs some frames and compares the order. Create and enable come as
 * soon as a component is added to an active object, and a routine's first run happens inside
 * StartRoutine, while starts, updates and waits need a frame. The transform tests compare exact
 * values where a shortcut must equal the full sum, and allow a small tolerance elsewhere.
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/delegate.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using Testing::RunFrames;
using Testing::RunSeconds;

// It outlives a test, so a test that compares it clears it first, at the point from which the
// calls count.
std::vector<std::string> g_calls;

struct Probe : Component {
  // Adds a fresh Probe: the callbacks and the step count are not carried over to the copy.
  void CloneOnto(SceneObject& copy) const override { copy.AddComponent<Probe>(); }
  void OnCreate() override { g_calls.push_back("create"); }
  void OnEnable() override { g_calls.push_back("enable"); }
  void OnStart() override { g_calls.push_back("start"); }
  void OnFixedUpdate() override { ++fixedSteps; }
  void OnUpdate() override {
    // Logged ahead of the callback, so the word is there even if the callback throws or destroys
    // the object.
    g_calls.push_back("update");
    onUpdate();
  }
  void OnLateUpdate() override { g_calls.push_back("late"); }
  void OnDisable() override { g_calls.push_back("disable"); }
  void OnQuit() override { g_calls.push_back("quit"); }
  void OnDestroy() override {
    g_calls.push_back("destroy");
    onDestroy();
  }
  Action onUpdate, onDestroy;
  int fixedSteps = 0;
};

// The text is taken by value because the coroutine keeps its parameters across the wait; a
// reference to a temporary would dangle by the time it is logged.
Routine Note(std::string text, Wait wait) {
  co_await wait;
  g_calls.push_back(text);
}

// Angles go through here too, in degrees and without wrapping, so 359.9999 does not count as near
// 0.
void ExpectNear(Vec3 actual, Vec3 expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-3) << "axis " << axis;
}

TEST(Scene, RunsHooksInOrderFromTheFirstActivationToShutdown) {
  g_calls.clear();
  const auto prototype = SceneObject::CreatePrototype("fish");
  // The Probe sits on a child, so the clone has to take the subtree along for anything to be
  // logged.
  SceneObject::Create("fin", prototype)->AddComponent<Probe>();
  RunFrames();
  EXPECT_TRUE(g_calls.empty());

  prototype->Clone();
  RunFrames();
  FrameLoop::Shutdown();
  // One set of calls is expected, the clone's: the Probe on the prototype stays silent even at
  // shutdown.
  EXPECT_THAT(g_calls,
              ElementsAre("create", "enable", "start", "update", "late", "quit", "disable", "destroy"));
}

TEST(Scene, AnObjectMayDestroyItselfAndItsParentFromItsOwnHooks) {
  const std::size_t liveBefore = Trackable::LiveCount();
  const auto parent = SceneObject::Create("parent");
  const auto child = SceneObject::Create("child", parent);
  const auto probe = child->AddComponent<Probe>();
  // Still waiting when the child goes in the first frame, so its word must not turn up in the
  // second.
  probe->StartRoutine(Note("routine", Wait::NextFrame()));
  probe->onUpdate = [=] { child->Destroy(); };
  probe->onDestroy = [=] { parent->Destroy(); };
  // Create and enable were logged while the component was being added; this drops them.
  g_calls.clear();
  RunFrames(2);
  EXPECT_THAT(g_calls, ElementsAre("start", "update", "disable", "destroy"));
  EXPECT_FALSE(parent || child || probe);
  // The three handles are still in scope, so they must not keep their objects alive.
  EXPECT_EQ(Trackable::LiveCount(), liveBefore);
}

TEST(Scene, AFailingHookIsLoggedAndTheFrameGoesOn) {
  Testing::LogCapture log;
  // Using an empty handle has to raise an error that the loop can catch and log. This object is
  // made first, so it fails before "b" has its turn.
  SceneObject::Create("a")->AddComponent<Probe>()->onUpdate = [] { Handle<SceneObject>()->Destroy(); };
  bool reached = false;
  SceneObject::Create("b")->AddComponent<Probe>()->onUpdate = [&] { reached = true; };
  RunFrames();
  EXPECT_TRUE(reached);
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Scene, FixedStepsAndDelaysFollowGameTime) {
  const auto probe = SceneObject::Create("clocked")->AddComponent<Probe>();
  const auto doomed = SceneObject::Create("doomed");
  doomed->DestroyAfter(0.75);
  // At half speed one second gives 0.5 s of game time: 25 fixed steps of 0.02 s, and the object
  // due at 0.75 s is still there.
  Clock::SetTimeScale(0.5f);
  RunSeconds(1);
  EXPECT_EQ(probe->fixedSteps, 25);
  EXPECT_TRUE(doomed);

  Clock::SetTimeScale(1);
  FrameLoop::Step(60);  // A stall is not caught up with.
  // Sixty seconds would be 3000 steps at that rate, but fewer than 25 may be added. The frame must
  // still let 0.25 s through, or the object due at 0.75 s would remain.
  EXPECT_LT(probe->fixedSteps, 50);
  EXPECT_FALSE(doomed);
}

/// Has only the hooks that it names, so that the scene may pass it by in the others.
struct Swimmer : Component {
  explicit Swimmer(std::string name) : name(std::move(name)) {}
  void OnStart() override { g_calls.push_back(name + " start"); }
  void OnUpdate() override {
    g_calls.push_back(name + " update");
    // The action is taken out before it runs, so it may set another for the next update without
    // that one being wiped.
    std::exchange(onNextUpdate, Action())();
  }
  using Component::SetIdle;
  std::string name;
  Action onNextUpdate;  ///< runs once, in the next update
};

/// "a", "b" and "c", in that order.
std::vector<Handle<Swimmer>> ThreeSwimmers() {
  std::vector<Handle<Swimmer>> swimmers;
  // The order of creation is the order of the walk, which the expected lists below rely on.
  for (const char* name : {"a", "b", "c"})
    swimmers.push_back(SceneObject::Create(name)->AddComponent<Swimmer>(name));
  return swimmers;
}

TEST(Scene, AWalkMeetsWhatAHookSwitchesOnAheadOfItButNotBehindIt) {
  const std::vector<Handle<Swimmer>> swimmers = ThreeSwimmers();
  const auto idle = SceneObject::Create("idle");
  idle->AddComponent<Component>();
  // Gets the first start hooks over with, so that the only start logged later is the newcomer's.
  RunFrames();
  swimmers[0]->SetEnabled(false);
  swimmers[2]->SetEnabled(false);
  // Runs while the walk is at "b": "c" lies ahead and is updated in the same frame, "a" lies
  // behind and waits for the second.
  swimmers[1]->onNextUpdate = [&] {
    swimmers[0]->SetEnabled(true);
    swimmers[2]->SetEnabled(true);
    idle->AddComponent<Swimmer>("d");
  };
  g_calls.clear();
  RunFrames(2);
  // The newcomer is started in the next walk, which is the late one.
  EXPECT_THAT(g_calls,
              ElementsAre("b update", "c update", "d start", "a update", "b update", "c update", "d update"));
}

TEST(Scene, AnIdleComponentIsStartedButNotUpdatedUntilWokenAndThenKeepsItsPlace) {
  const std::vector<Handle<Swimmer>> swimmers = ThreeSwimmers();
  swimmers[0]->SetIdle(true);
  g_calls.clear();
  RunFrames();
  EXPECT_THAT(g_calls, ElementsAre("a start", "b start", "c start", "b update", "c update"));

  // Idleness outlasts a pause, and a hook may wake one ahead of the walk or behind it.
  swimmers[2]->SetIdle(true);
  swimmers[2]->SetEnabled(false);
  swimmers[2]->SetEnabled(true);
  swimmers[1]->onNextUpdate = [&] {
    swimmers[0]->SetIdle(false);
    swimmers[2]->SetIdle(false);
  };
  g_calls.clear();
  RunFrames(2);
  EXPECT_THAT(g_calls, ElementsAre("b update", "c update", "a update", "b update", "c update"));

  // Idleness is a flag and not a count: after two calls to set it, one call to clear it is enough.
  swimmers[1]->SetIdle(true);
  swimmers[1]->SetIdle(true);
  g_calls.clear();
  RunFrames();
  swimmers[1]->SetIdle(false);
  RunFrames();
  EXPECT_THAT(g_calls, ElementsAre("a update", "c update", "a update", "b update", "c update"));
}

/// The bits of each part, so that a -0 and a 0 differ.
std::array<std::uint32_t, 4> Bits(const Quat& turn) {
  return {std::bit_cast<std::uint32_t>(turn.x), std::bit_cast<std::uint32_t>(turn.y),
          std::bit_cast<std::uint32_t>(turn.z), std::bit_cast<std::uint32_t>(turn.w)};
}

// Turns about z alone leave out the other two angles' sines and cosines, and must still come out the same.
TEST(SceneObject, ATurnAboutZAloneIsTheFullProductToTheLastBit) {
  // The rightmost factor acts first, so this turns about z, then x, then y. SetLocalEuler has to
  // keep to that order for the bits to agree.
  const auto fullProduct = [](Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
  };
  const auto fish = SceneObject::Create("fish");
  // The signed zeros and 1e-30 try the border between the short way and the full one: a tiny x is
  // still a turn.
  std::vector<Vec3> turns = {{0, 0, 0},      {0, 0, -0.0f},  {0, 0, 180}, {0, 0, -45}, {0, 0, 1e-30f},
                             {-0.0f, 0, 30}, {0, -0.0f, 30}, {10, 0, 30}, {0, 10, 30}, {1e-30f, 0, 30}};
  // Covers -720 to about 721.9 degrees, two full turns each way.
  for (int i = 0; i < 2000; ++i) turns.push_back({0, 0, -720 + 0.7213f * static_cast<float>(i)});
  for (const Vec3& turn : turns) {
    fish->SetLocalEuler(turn);
    const Quat made = fish->LocalRotation();
    const Quat expected = fullProduct(turn);
    EXPECT_EQ(Bits(made), Bits(expected)) << turn.x << ' ' << turn.y << ' ' << turn.z;
  }
}

// Counts the notices that reach it. It signs up when enabled and off when disabled, so a
// switched-off watcher hears nothing.
struct ShapeWatcher : Component {
  void OnEnable() override { WatchShape(true); }
  void OnDisable() override { WatchShape(false); }
  void OnReshaped() override { ++told; }
  int told = 0;
};

// What a watcher keeps is good until it is told, so every change after it last looked must reach it.
TEST(SceneObject, AComponentWatchingItsObjectsShapeIsToldOfEachChangeAfterItLooked) {
  const auto school = SceneObject::Create("school");
  const auto fish = SceneObject::Create("fish", school);
  const auto watcher = fish->AddComponent<ShapeWatcher>();
  // Only a rise in the count is asked for, not a rise by one, as a change may give several
  // notices. No frame runs in between, so the notice has to come within the change itself.
  const auto isTold = [&](auto change) {
    (void)fish->LocalToWorld();  // It looks.
    const int before = watcher->told;
    change();
    return watcher->told > before;
  };
  const auto move = [&] { fish->SetLocalPosition(fish->LocalPosition() + Vec3(1, 0, 0)); };
  EXPECT_TRUE(isTold(move));
  EXPECT_TRUE(isTold([&] {
    move();
    // The plain sum holds only while the parent is neither turned nor scaled, so this has to stand
    // before the changes to the school.
    ExpectNear(fish->Position(), fish->LocalPosition() + school->Position());
    move();
  }));
  EXPECT_TRUE(isTold([&] { school->SetLocalEuler({0, 0, 30}); }));
  EXPECT_TRUE(isTold([&] { school->SetLocalScale({2, 2, 2}); }));
  EXPECT_TRUE(isTold([&] { fish->SetParent({}, /*keepWorldPlacement=*/false); }));
  EXPECT_TRUE(isTold([&] { fish->SetParent(school); }));
  Handle<ShapeWatcher> other;
  // Another component coming or going counts as a change of shape, whereas a new place among the
  // siblings does not.
  EXPECT_TRUE(isTold([&] { other = fish->AddComponent<ShapeWatcher>(); }));
  EXPECT_TRUE(isTold([&] { other->Destroy(); }));
  EXPECT_FALSE(isTold([&] { fish->SetSiblingIndex(0); }));

  watcher->SetEnabled(false);
  EXPECT_FALSE(isTold(move));
  watcher->SetEnabled(true);
  EXPECT_TRUE(isTold(move));
}

TEST(SceneObject, ReparentingKeepsTheWorldOrTheLocalPlacement) {
  const auto boat = SceneObject::Create("boat");
  boat->SetLocalPosition({10, 0, 0});
  boat->SetLocalEuler({0, 0, 90});
  boat->SetLocalScale({2, 2, 2});
  const auto rod = SceneObject::Create("rod");
  rod->SetLocalPosition({10, 4, 0});

  rod->SetParent(boat);
  // The rod is 4 above the boat. Undoing the boat's quarter turn makes that 4 along x, and undoing
  // its scale makes it 2. The angle, 0 - 90, is given as 270.
  ExpectNear(rod->LocalPosition(), {2, 0, 0});
  ExpectNear(rod->LocalEuler(), {0, 0, 270});
  boat->SetLocalPosition({0, 0, 0});
  ExpectNear(rod->Position(), {0, 4, 0});
  // The boat is already the rod's parent, so this would close a loop.
  EXPECT_THROW(boat->SetParent(rod), std::invalid_argument);

  rod->SetParent(nullptr, false);
  ExpectNear(rod->Position(), {2, 0, 0});
  rod->SetEuler({20, 130, 250});
  ExpectNear(rod->Euler(), {20, 130, 250});
}

// A placement is worked out again in part where only the position changed; that must be the same to the last
// bit as working it out afresh.
TEST(SceneObject, WorldPlacementAfterEachChangeIsAsIfWorkedOutAfresh) {
  const auto boat = SceneObject::Create("boat");
  boat->SetLocalPosition({10, 3, 0});
  boat->SetLocalEuler({0, 0, 30});
  boat->SetLocalScale({2, -1, 1});
  const auto dock = SceneObject::Create("dock");
  dock->SetLocalPosition({-4, 1, 2});
  dock->SetLocalEuler({0, 0, -70});
  const auto fish = SceneObject::Create("fish", boat);
  fish->SetLocalPosition({1.3f, -2.7f, 0.1f});
  fish->SetLocalEuler({0, 0, 15});
  // Builds a sibling with the same local parts but no earlier result to start from, and compares
  // the matrices without a tolerance. It is destroyed again so that siblings do not pile up under
  // the parent.
  const auto expectAsFresh = [&] {
    const auto fresh = SceneObject::Create("fresh", fish->Parent());
    fresh->SetLocalPosition(fish->LocalPosition());
    fresh->SetLocalRotation(fish->LocalRotation());
    fresh->SetLocalScale(fish->LocalScale());
    EXPECT_EQ(fish->LocalToWorld(), fresh->LocalToWorld());
    fresh->Destroy();
  };
  // The changes run in this order on the same objects, each from where the last one left off.
  const std::pair<const char*, Action> changes[] = {
      {"slid",
       [&] {
         fish->SetLocalPosition({2.1f, -0.4f, 0});
       }},
      {"turned",
       [&] {
         fish->SetLocalEuler({0, 0, 40});
       }},
      {"scaled",
       [&] {
         fish->SetLocalScale({-1.5f, 1, 1});
       }},
      {"boat moved",
       [&] {
         boat->SetLocalPosition({-7, 2, 0});
       }},
      {"boat turned",
       [&] {
         boat->SetLocalEuler({0, 0, 100});
       }},
      {"put under the dock", [&] { fish->SetParent(dock, false); }},
      {"made a root", [&] { fish->SetParent(nullptr, false); }},
      {"put back", [&] { fish->SetParent(boat, false); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // Brings the placement up to date, so that the change has an earlier result to replace.
    fish->LocalToWorld();
    change();
    expectAsFresh();
    fish->SetLocalPosition(fish->LocalPosition() + Vec3{0.37f, -1.1f, 0});
    expectAsFresh();
  }
}

Routine Failing() {
  co_await Wait::Seconds(0.1);
  throw std::runtime_error("snapped");
}

Routine Outer() {
  co_await Note("end of frame", Wait::EndOfFrame());
  co_await Note("real", Wait::RealSeconds(0.5));
  // The error thrown inside comes out of this co_await and ends the outer routine as well.
  co_await Failing();
  g_calls.push_back("unreachable");
}

TEST(Routine, NestsWaitsAndPassesFailuresOutwards) {
  g_calls.clear();
  Testing::LogCapture log;
  const Trackable owner;
  const RoutineId id = StartRoutine(owner, Outer());
  // Stopped while it waits for the end of the frame, so that text is logged once and not twice.
  StopRoutine(StartRoutine(owner, Outer()));
  Clock::SetTimeScale(0);
  RunFrames();
  EXPECT_THAT(g_calls, ElementsAre("end of frame"));
  // Real time passes although game time stands still, so the half second runs out. The routine is
  // then held in Failing, whose 0.1 s is game time.
  RunSeconds(1);
  EXPECT_TRUE(IsRoutineRunning(id));

  Clock::SetTimeScale(1);
  RunSeconds(0.2);
  EXPECT_THAT(g_calls, ElementsAre("end of frame", "real"));
  EXPECT_THAT(log.errors, ElementsAre("runtime_error: snapped"));
  EXPECT_FALSE(IsRoutineRunning(id));
}

struct RoutineHolder {
  std::optional<Routine> routine;
};

// Resetting the holder destroys the Routine object of this very coroutine while it runs; the wait
// after it needs the coroutine to live on.
Routine DropHolder(std::unique_ptr<RoutineHolder>* holder) {
  holder->reset();
  co_await Note("after the holder", Wait::NextFrame());
}

TEST(Routine, OneThatEndsWhatHoldsItInItsFirstRunGoesOn) {
  g_calls.clear();
  const Trackable owner;
  auto holder = std::make_unique<RoutineHolder>();
  // The call only makes the coroutine. Its body must not run before StartRoutine, or the holder
  // would go while its routine is still being filled in.
  holder->routine.emplace(DropHolder(&holder));
  const RoutineId id = StartRoutine(owner, *holder->routine);
  EXPECT_EQ(holder, nullptr);
  EXPECT_TRUE(IsRoutineRunning(id));
  RunFrames();
  EXPECT_THAT(g_calls, ElementsAre("after the holder"));
}

}  // namespace
}  // namespace Platform
