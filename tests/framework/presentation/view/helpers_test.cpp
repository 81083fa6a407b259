/*
 * Small scene components and transform helpers are attached to fresh objects and observed through
 * positions, counters or captured pixels. Components that act over time are advanced with frames
 * or seconds, and the chosen times fall on either side of the moment at which something must
 * happen. Several checks cover what must not happen, such as a second run or a drift from the
 * resting position.
 */
#include "framework/presentation/effect_task.h"
#include "framework/presentation/follow_transform.h"
#include "framework/presentation/material_helpers.h"
#include "framework/presentation/shake_position.h"
#include "framework/presentation/sorting_order_2d.h"
#include "framework/presentation/transform_extend.h"
#include "platform/render/drawing.h"
#include "platform/tween/object_tweens.h"
#include "tests/support/frames.h"
#include "tests/support/pixels.h"

using namespace Keltrin;
using namespace Testing;

namespace {

TEST(TransformExtend, SetsOneAxisAndBringsLocalAnglesIntoRange) {
  // Whole turns are the edge case: 360 and 720 give 360, but 0 and -360 give 0. An angle such as
  // 725 drops two turns and leaves 5.
  const std::pair<float, float> angles[] = {{-30, 330}, {725, 5}, {0, 0}, {360, 360}, {720, 360}, {-360, 0}};
  for (const auto& [given, written] : angles) EXPECT_EQ(TransformExtend::ToLocalAngleRange(given), written);
  EXPECT_EQ(TransformExtend::ToLocalAngleRange(INFINITY), INFINITY);

  const auto hook = SceneObject::Create("hook", SceneObject::Create("line"));
  hook->Parent()->SetPosition({10, 20, 30});
  // Y is set in world space and X relative to the parent at x = 10, so the hook ends at 10 + 1 =
  // 11 across and at 5, not 25, in height.
  TransformExtend::SetPostionY(*hook, 5);
  TransformExtend::SetLocalPostionX(*hook, 1);
  TransformExtend::SetLocalEulerAngleZ(*hook, -90);
  EXPECT_EQ(hook->Position(), Vec3(11, 5, 30));
  EXPECT_NEAR(hook->LocalEuler().z, 270, 0.001f);
}

TEST(ShakePosition, FollowsItsCurveAlongItsOwnAxisAndAlwaysComesToRest) {
  const auto object = SceneObject::Create("chest");
  const Vec3 rest{1, 2, 3};
  object->SetLocalPosition(rest);
  // The quarter turn makes the object's own x axis point along its parent's y, so a shake along
  // its own axis shows up in y alone.
  object->SetLocalEuler({0, 0, 90});
  const auto shake = object->AddComponent<ShakePosition>();
  // Without shake data the call has no effect.
  shake->Shake();
  EXPECT_FALSE(shake->isInShake);

  shake->shakeData = std::make_shared<ShakePositionData>();
  shake->Shake();
  RunSeconds(0.25);
  // A call during a shake must not take the displaced position as the new rest.
  shake->Shake();
  EXPECT_NEAR(object->LocalPosition().y, 2.25f, 0.06f);
  EXPECT_NEAR(object->LocalPosition().x, 1, 0.001f);
  RunSeconds(0.3);
  EXPECT_FALSE(shake->isInShake);
  EXPECT_EQ(object->LocalPosition(), rest);

  shake->Shake();
  RunSeconds(0.25);
  // Deactivating ends the shake and restores the position at once, with no frame in between.
  object->SetActive(false);
  EXPECT_FALSE(shake->isInShake);
  EXPECT_EQ(object->LocalPosition(), rest);
}

TEST(EffectTask, RunsOnceAfterItsDurationUnlessReset) {
  int runs = 0;
  const auto task = SceneObject::Create("effect")->AddComponent<EffectTask>();
  task->taskFunc = [&] { ++runs; };
  // Nobody calls Execute here: the task starts by itself, and function and duration are set before
  // its first frame.
  task->duration = 0;
  RunFrames(5);
  EXPECT_EQ(runs, 1);

  task->duration = 1;
  task->Execute();
  RunSeconds(0.9);
  // Disabling drops the run that was 0.1 s away, and enabling again schedules none. The next
  // Execute then counts its full second afresh, so 0.9 s later there is still one run.
  task->SetEnabled(false);
  task->SetEnabled(true);
  RunSeconds(2);
  task->Execute();
  RunSeconds(0.9);
  EXPECT_EQ(runs, 1);
  RunSeconds(3);
  EXPECT_EQ(runs, 2);
}

TEST(FollowTransform, KeepsUpWithATweenInTheSameFrame) {
  const auto boat = SceneObject::Create("boat");
  const auto fisherman = SceneObject::Create("fisherman");
  fisherman->AddComponent<FollowTransform>()->target = boat;
  Tweens::Move(boat, {5, 5, 0}, 1);
  RunSeconds(0.5);
  // The positions must be equal without a tolerance: a follower updated before the tween would lag
  // by one frame.
  EXPECT_EQ(fisherman->Position(), boat->Position());
}

TEST(MPBFillColor, ShowsOnlyOnceApplied) {
  AddCamera();
  const auto fill = AddSprite(PlainSprite(kRed))->Object().AddComponent<MPBFillColor>();
  fill->SetProperty({0, 0, 1, 1}, 1);
  EXPECT_EQ(Drawing::Capture().At(360, 640), kRed);
  fill->ApplyPropertyBlock(0.5f);
  // Half red and half blue give about (127, 0, 128).
  EXPECT_THAT(Drawing::Capture().At(360, 640), IsNearColor(Pixel{127, 0, 128}, 1));
}

TEST(FloorSprite, MeasuresTheSpriteAsScaled) {
  SceneObject& object = AddSprite(PlainSprite(kRed, 100, 50))->Object();
  object.SetLocalScale({-2, 2, 1});
  const auto sorting = object.AddComponent<PosSortingOrder2D>();
  RunFrames();
  // The sprite measures 1 by 0.5 units, doubled to 2 by 1. The mirrored x scale must still give a
  // positive half width.
  EXPECT_EQ(Vec2(sorting->SpriteHalfWidth(), sorting->SpriteHalfHeight()), Vec2(1, 0.5f));
}

}  // namespace
