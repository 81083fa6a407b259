/*
 * Plays one puppet skeleton through three playback helpers and checks what each reports: queued
 * tracks with notices, counted plays that can stop, resume and fade, and a current clip with its
 * progress. Each test makes its own puppet, starts a clip through a helper and lets time pass with
 * RunSeconds before reading the result. The expected numbers rest on a lift clip that lasts one
 * second.
 */
#include <gmock/gmock.h>

#include "framework/presentation/animation/anim_util.h"
#include "framework/presentation/animation/dragon_bones_helper.h"
#include "framework/presentation/animation/spine_helper.h"
#include "tests/support/allocations.h"
#include "tests/support/frames.h"
#include "tests/support/test_assets.h"

namespace Keltrin {
namespace {

using testing::ElementsAre;
using Testing::RunSeconds;

// T picks the player component, while the skeleton data stays the same. The test assets must be in
// use before Require asks for the skeleton.
template <class T>
Handle<T> MakePuppet() {
  Testing::UseTestAssets();
  return SceneObject::Create("puppet")->AddComponent<T>(Assets::Require<SkeletonData>("Skeleton/puppet"));
}

TEST(SpineHelper, AQueuePlaysInOrderWithItsNotices) {
  const auto puppet = MakePuppet<TrackSkeleton>();
  std::vector<std::string> notices;
  const auto note = [&](std::string what) {
    // The prefix is copied because the returned listener outlives this call; notices is shared by
    // reference, so all listeners write to one ordered list.
    return [&notices, what](SpineHelper::Entry entry) { notices.push_back(what + entry->animation.name); };
  };
  SpineHelper::AddStartEvent(puppet, note("start "));
  SpineHelper::AddCompleteEvent(puppet, note("complete "));
  SpineHelper::AddEndEvent(puppet, note("end "));
  SpineHelper::AddCustomEvent(puppet,
                              [&](SpineHelper::Entry, const std::string& cue) { notices.push_back(cue); });

  const auto lift = SpineHelper::PlayAnim(puppet, "lift");
  SpineHelper::AddLoopPlayAnim(puppet, "Idle");
  // The 3.2 s cover the one second of lift and two finished rounds of Idle. A looping entry
  // completes once a round and has no end notice while it keeps playing.
  RunSeconds(3.2);
  EXPECT_THAT(notices, ElementsAre("start lift", "grunt", "complete lift", "end lift", "start Idle",
                                   "complete Idle", "complete Idle"));
  // The entry handle turns null once its animation is over, so a kept handle must be tested before
  // use.
  EXPECT_FALSE(lift);
  EXPECT_THROW(SpineHelper::PlayAnim(puppet, "dance"), std::invalid_argument);
  EXPECT_TRUE(SpineHelper::IsPlayingAnim(puppet, "Idle"));
  EXPECT_EQ(Testing::AllocationsDuring([] { RunSeconds(0.5); }), 0u);
}

TEST(SpineHelper, FollowersAndAttachmentsShowTheFrozenFrame) {
  const auto puppet = MakePuppet<TrackSkeleton>();
  const auto hand = SpineHelper::SkeletonSpawnHierarchy(puppet)->Find("body/arm/hand");
  EXPECT_EQ(hand->Position(), Vec3(1, 1, 0));
  // Nothing has been played yet, so there is no time to jump to and the call answers false.
  EXPECT_FALSE(SpineHelper::JumpToTime(puppet, 0, 1, true));

  SpineHelper::PlayAnim(puppet, "lift");
  SpineHelper::StopCurrAnimJumpToFrame(puppet, 15);
  // Two further seconds would move the arm if the stop did not hold. The expected point (0.7071,
  // 1.7071) is (cos 45°, 1 + sin 45°), one unit from (0, 1).
  RunSeconds(2);
  EXPECT_NEAR(hand->Position().x, 0.7071, 1e-3);
  EXPECT_NEAR(hand->Position().y, 1.7071, 1e-3);
  EXPECT_EQ(puppet->FindSlot("glove")->attachment->name, "blue");

  // Clearing the pose takes back attachments as well as bones: the glove goes from blue to red.
  SpineHelper::ClearAnimPose(puppet);
  RunSeconds(0.1);
  EXPECT_EQ(hand->Position(), Vec3(1, 1, 0));
  EXPECT_EQ(puppet->FindSlot("glove")->attachment->name, "red");
}

TEST(DragonBonesHelper, CountsPlaysStopsResumesAndFades) {
  const auto puppet = MakePuppet<Armature>();
  int loops = 0, completions = 0;
  DragonBonesHelper::AddLoopCompleteEvent(puppet, [&] { ++loops; });
  DragonBonesHelper::AddCompleteEvent(puppet, [&] { ++completions; });
  EXPECT_FALSE(DragonBonesHelper::IsPlayingAnim(puppet, "lift"));

  DragonBonesHelper::PlayAnim(puppet, "lift", 2);
  // Of the two one-second plays asked for, 1.5 s finish one and leave the second half done. The
  // five seconds after the stop must add no loop.
  RunSeconds(1.5);
  DragonBonesHelper::StopAnim(puppet);
  RunSeconds(5);
  EXPECT_EQ(loops, 1);
  DragonBonesHelper::ContinuePlayAnim(puppet, 2);
  RunSeconds(2);
  // Resuming finishes the half-done second play, so loops reaches 2. The completion listener fires
  // once for the whole count, not once a play.
  EXPECT_EQ(std::pair(loops, completions), std::pair(2, 1));
  EXPECT_TRUE(DragonBonesHelper::IsCompletedPlayingAnim(puppet, "lift"));

  DragonBonesHelper::ReplaceSelfSlotDisplay(puppet, "glove", "blue", 0);
  DragonBonesHelper::LoopFadeInPlayAnim(puppet, "Idle");
  // At 0.05 s the fade is still under way and the arm stands between the two clips; by 0.15 s the
  // state of lift is gone. The glove picture set by hand survives the change of clip.
  RunSeconds(0.05);
  EXPECT_NEAR(DragonBonesHelper::GetBone(puppet, "arm")->rotation, -45, 0.1);
  RunSeconds(0.1);
  EXPECT_FALSE(DragonBonesHelper::GetAnimState(puppet, "lift"));
  EXPECT_EQ(DragonBonesHelper::GetSlot(puppet, "glove")->attachment->name, "blue");
}

TEST(AnimUtil, ReportsTheCurrentClipAndItsProgress) {
  const auto puppet = MakePuppet<Animator>();
  EXPECT_FALSE(AnimUtil::IsPlayingAnim(puppet, "lift"));
  AnimUtil::PlayAnim(puppet, "lift");
  RunSeconds(1.5);
  EXPECT_TRUE(AnimUtil::IsPlayingAnim(puppet, "lift"));
  // Progress counts whole plays: 1.5 s into a one-second clip gives 1.5, neither wrapped to 0.5
  // nor held at 1.
  EXPECT_NEAR(AnimUtil::GetCurAnimProgress(puppet), 1.5, 1e-4);
  EXPECT_EQ(AnimUtil::GetClipLength(puppet, "lift"), 1);
  EXPECT_EQ(AnimUtil::GetClipLength(puppet, ""), 0);
  EXPECT_THROW(puppet->Play("lift", AnimUtil::defaultLayer + 1, 0), std::out_of_range);
}

}  // namespace
}  // namespace Keltrin
