#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/render/renderer.h"
#include "platform/skeleton/skeleton_data.h"

namespace Platform {

/// A posed figure: it draws its slots on its bones. The classes derived from it decide what plays when.
class Skeleton : public Renderer {
 public:
  /// Offsets from the setup pose, in the data's units.
  struct Bone {
    Vec2 move{0, 0};
    float rotation = 0;
    Vec2 scale{0, 0};
    Affine toSkeleton;
  };

  struct Slot {
    std::string attachmentName;  ///< What it shows unless an animation says otherwise.
    const SkeletonData::Attachment* attachment = nullptr;  ///< What it shows now.
    float fade = 0;
    Handle<SceneObject> object;  ///< A scene object that rides on the slot's bone, if the game gave it one.
  };

  explicit Skeleton(Asset<SkeletonData> data);

  const SkeletonData& Data() const { return *m_data; }
  /// Null when there is none of that name.
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  void SetToSetupPose();
  void SetSlotsToSetupPose();
  void SetSkin(std::string skin);
  /// An empty name hides the slot. Throws for an unknown slot or attachment.
  void SetAttachment(std::string_view slotName, std::string_view attachmentName);

  /// Puts `object` where the bone is, as a child of an object that stands where the bone's parent is.
  void PlaceOnBone(SceneObject& object, int bone) const;
  /// The same for an object anywhere in the scene, by position alone.
  void MoveToBone(SceneObject& object, int bone) const;

  Rect LocalBounds() const override { return Flip().Apply(m_bounds); }
  void Emit(DrawList& list, const Affine& toScreen, const Paint& paint) const override;

  Color color;
  bool isShown = true;  ///< Off, it goes on animating unseen.
  float scaleX = 1;     ///< -1 mirrors the figure.
  Event<> onPosed;      ///< Each frame, once the bones have moved.

 protected:
  /// Moves whatever plays on by game time, and poses the figure with `BeginPose` and `Apply`.
  virtual void Animate(float seconds) = 0;

  /// Back to the setup pose, keeping what `SetAttachment` chose.
  void BeginPose();
  /// Adds the animation's offsets at that time, scaled by `weight`. Its switches count from a weight of a
  /// half.
  void Apply(const SkeletonAnimation& animation, float time, float weight = 1);

  /// Where an animation stands after `time` seconds of `cycles` plays; 0 cycles never end.
  static float TimeInCycle(const SkeletonAnimation& animation, double time, int cycles);
  /// Calls `reached(cue)` for the cues from `from` up to `to` in played time, and `cycleEnded()` between
  /// them.
  template <class OnCue, class OnCycle>
  static void Traverse(const SkeletonAnimation& animation, double from, double to, int cycles, OnCue reached,
                       OnCycle cycleEnded) {
    const double length = animation.length;
    for (double cycle = std::floor(from / length); cycle * length < to && (cycles == 0 || cycle < cycles);
         ++cycle) {
      for (const SkeletonAnimation::Cue& cue : animation.cues) {
        const double time = cycle * length + std::min<double>(cue.time, length * (1 - 1e-6));
        if (from <= time && time < to) reached(cue);
      }
      if ((cycle + 1) * length <= to) cycleEnded();
    }
  }

  /// For `CloneOnto`.
  template <class T>
  Handle<T> AddSkeletonCloneTo(SceneObject& copy) const {
    const Handle<T> clone = copy.AddComponent<T>(m_data);
    clone->sortingOrder = sortingOrder;
    clone->material = material;
    clone->color = color;
    return clone;
  }

 private:
  void OnUpdate() final;
  void UpdateBones();
  const SkeletonData::Attachment* FindAttachment(int slot, std::string_view name) const;
  /// From the data's pixels to the object's own units.
  Affine Flip() const { return Affine::From({0, 0}, 0, {scaleX, 1}) * kPixelsToUnits; }

  Asset<SkeletonData> m_data;
  std::vector<Bone> m_bones;
  std::vector<Slot> m_slots;
  std::string m_skin;
  Rect m_bounds;  ///< In the data's pixels.
};

/// Keeps its object on one bone of the skeleton on the same object or above it.
class BoneFollower : public Component {
 public:
  int bone = -1;  ///< Follows nothing while negative.

 private:
  void OnCreate() override;
  void Follow();

  Handle<Skeleton> m_skeleton;
};

/// Holds one bone of the skeleton on the same object at a fixed turn, whatever plays.
class BoneConstraint : public Component {
 public:
  std::string boneName;
  float rotation = 0;
};

/// Mirrors the bones of the skeleton on its object as scene objects, so that game objects can ride on them.
class SkeletonRig : public Component {
 public:
  /// A child object holding one follower a bone, named and nested like the bones.
  Handle<SceneObject> SpawnHierarchy();
};

}  // namespace Platform
