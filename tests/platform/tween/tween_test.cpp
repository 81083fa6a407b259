/*
 * Plays tweens on objects and plain values for set stretches of time and checks where they stand
 * on the way and at the end. The expected numbers follow from delay, duration, loops and time
 * scale, at constant speed. Callbacks are counted too, to show that they stop with the target and
 * go on after an exception.
 */
#include <gmock/gmock.h>

#include "platform/core/clock.h"
#include "platform/tween/object_tweens.h"
#include "tests/support/allocations.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace Platform {
namespace {

using Testing::RunFrames;
using Testing::RunSeconds;

TEST(Ease, EveryCurveIsContinuousFromZeroToOne) {
  for (int value = 0; value <= static_cast<int>(Ease::InOutBounce); ++value) {
    for (int i = 0; i < 1000; ++i) {
      const auto ease = static_cast<Ease>(value);
      // One step is a thousandth of the way, so a jump of more than 0.03 counts as a break. The
      // last pair ends at exactly 1.
      ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.03) << value << " at " << i;
    }
  }
  EXPECT_GT(Eased(*EaseFromName("out-back"), 0.6f), 1.05f);
  EXPECT_EQ(EaseFromName("in-out-quint"), Ease::InOutQuint);
  EXPECT_FALSE(EaseFromName("out-"));
}

TEST(Tween, WaitsItsDelayThenStartsFromWhereTheObjectIsAndEndsExactly) {
  const auto object = SceneObject::Create("fish");
  int completions = 0;
  Tweens::LocalMoveX(object, 0.7f, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
  RunSeconds(0.25);
  object->SetLocalPosition({0.1f, 3, 0});
  RunSeconds(0.75);
  // One second in, the delay is over and half the move is done. It starts from the 0.1 set during
  // the delay, and halfway from there to 0.7 is 0.4.
  EXPECT_NEAR(object->LocalPosition().x, 0.4f, 1e-4);
  RunSeconds(0.5);
  EXPECT_EQ(object->LocalPosition(), Vec3(0.7f, 3, 0));
  EXPECT_EQ(completions, 1);
}

TEST(Tween, AYoyoComesBackAndCanBePausedAndSpedUp) {
  float value = -1;
  const Tween tween =
      Tweens::Value(nullptr, 0.0f, 10, 1, [&](float v) { value = v; }).SetLoops(2, LoopMode::Yoyo);
  RunSeconds(1.25);
  tween.Pause();
  RunSeconds(1);
  // A quarter of the way back from 10; the paused second adds nothing. At triple speed the next
  // 0.25 s covers the 0.75 s that are left.
  EXPECT_NEAR(value, 7.5f, 1e-3);
  tween.SetTimeScale(3).Resume();
  RunSeconds(0.25);
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(tween.IsActive());
}

TEST(Tween, ARepeatedCallRunsOnUnscaledTimeAndOutlivesAFailure) {
  Testing::LogCapture log;
  int calls = 0;
  Tweens::DelayedCall(nullptr, 0.5f, [&] {
    if (++calls == 1) throw std::runtime_error("once");
  }).SetLoops(3);
  Clock::SetTimeScale(0);
  // Three calls take 1.5 s, so the time left over would show a fourth.
  RunSeconds(5);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Tween, AnEndlessSequenceRepeatsItsStepsWithoutAllocating) {
  const auto fish = SceneObject::Create("fish");
  fish->SetLocalEuler({0, 0, 350});
  int turns = 0;
  Tweens::Sequence(fish.Get())
      .Append(Tweens::LocalRotate(fish, {0, 0, 30}, 1))
      .AppendCallback([&] { ++turns; })
      .Append(Tweens::LocalRotate(fish, {0, 0, 350}, 1))
      .SetLoops(Tween::kForever);
  RunSeconds(0.5);
  // The turn takes the short way through 0, which is 40 degrees, so halfway is 350 + 20, or 10.
  EXPECT_NEAR(fish->LocalEuler().z, 10, 0.01);
  EXPECT_EQ(Testing::AllocationsDuring([] { RunSeconds(4.75); }), 0u);
  // At 5.25 s the third round is a quarter into its way back: 10 of 40 degrees, down from 30. The
  // callback ran at 1, 3 and 5 s.
  EXPECT_NEAR(fish->LocalEuler().z, 20, 0.01);
  EXPECT_EQ(turns, 3);
}

TEST(Tween, EndsSilentlyWithItsTargetEvenFromInsideItsOwnStep) {
  const std::size_t liveBefore = Trackable::LiveCount();
  const auto object = SceneObject::Create("doomed");
  bool calledBack = false;
  Tweens::Move(object, {1, 1, 1}, 0).OnUpdate([=] { object->Destroy(); }).OnComplete([&] {
    calledBack = true;
  });
  Tweens::Scale(object, {2, 2, 2}, 0).OnComplete([&] { calledBack = true; });
  RunFrames(2);
  EXPECT_FALSE(calledBack);
  EXPECT_EQ(Trackable::LiveCount(), liveBefore);
}

TEST(Tween, AShakeStaysWithinItsStrengthAndComesToRest) {
  const auto camera = SceneObject::Create("camera");
  const Vec3 rest{1, 2, 3};
  camera->SetLocalPosition(rest);
  const Tween shake = Tweens::ShakePosition(camera, 1, Vec3(0.5f));
  float farthest = 0;
  // The frame limit lets a shake that does not end fail the check below instead of hanging.
  for (int frame = 0; shake.IsActive() && frame < 10 * 60; ++frame) {  // It lasts a second.
    RunFrames();
    farthest = std::max(farthest, glm::distance(camera->LocalPosition(), rest));
  }
  EXPECT_FALSE(shake.IsActive());
  EXPECT_NEAR(farthest, 0.45f, 0.06f);
  EXPECT_EQ(camera->LocalPosition(), rest);
}

}  // namespace
}  // namespace Platform
