#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/assets/xml.h"
#include "platform/render/draw_list.h"
#include "platform/tween/ease.h"

namespace Platform {

/// One named movement of a skeleton. Its curves hold offsets from the setup pose, so movements blend by
/// adding.
struct SkeletonAnimation {
  enum class Property { Move, Rotate, Scale, Fade };

  struct Curve {
    struct Key {
      float time;
      Vec2 offset;
      Ease ease;  ///< Of the stretch that ends at this key.
    };
    Vec2 OffsetAt(float time) const;

    Property property;
    int target;  ///< A slot for `Fade`, else a bone.
    std::vector<Key> keys;
  };

  /// From `time` on the slot shows this attachment; an empty name hides it.
  struct Switch {
    float time;
    int slot;
    std::string attachment;
  };

  struct Cue {
    float time;
    std::string name;
    bool isSound;
  };

  std::string name;
  float length = 0;  ///< Seconds.
  std::vector<Curve> curves;
  std::vector<Switch> switches;  ///< Each slot's in order of time.
  std::vector<Cue> cues;
};

/// Bones, the pictures on them and their animations, shared by all skeletons of one kind. Lengths are design
/// pixels with y down and angles are clockwise, as in the pictures' own files. See docs/formats/skeletons.md.
struct SkeletonData {
  struct Bone {
    std::string name;
    int parent;   ///< Always earlier in the list; -1 for none.
    Vec2 offset;  ///< From the parent, in the setup pose.
  };

  struct Attachment {
    std::string name;
    std::string skin;  ///< Empty for one that serves every skin.
    Asset<Sprite> sprite;
    Affine toBone;
  };

  struct Slot {
    std::string name;
    int bone;
    Paint paint;
    std::string setupAttachment;
    std::vector<Attachment> attachments;
  };

  /// Pictures are named relative to `pictureFolder`, which ends in a slash. Throws `XmlError`.
  SkeletonData(XmlNode root, const std::string& pictureFolder);

  /// -1, or null, when there is none of that name.
  int FindBone(std::string_view boneName) const;
  int FindSlot(std::string_view slotName) const;
  const SkeletonAnimation* FindAnimation(std::string_view animationName) const;
  /// Throws when there is none of that name.
  const SkeletonAnimation& GetAnimation(std::string_view animationName) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;  ///< Back to front.
  std::vector<SkeletonAnimation> animations;
};

Asset<SkeletonData> ReadAsset(AssetTag<SkeletonData>, const AssetSource& source, const std::string& path);

}  // namespace Platform
