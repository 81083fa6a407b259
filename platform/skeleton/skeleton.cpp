/*
 * Poses a tree of bones and draws the sprites attached to its slots. OnUpdate lets Animate write
 * the pose, then UpdateBones turns it into matrices and bounds, and onPosed tells the followers. A
 * pose holds offsets from the setup pose, so an empty Bone means setup and several animations can
 * be added together. Bones and slots share their indices with the lists in the data. A slot keeps
 * a chosen attachment name apart from the attachment shown, which an animation may switch until
 * the next BeginPose.
 */
#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/clock.h"

namespace Platform {
namespace {

Rect AreaOf(const Sprite& sprite) {
  return Rect::FromCorners(-sprite.pivot * sprite.Size(), (1.0f - sprite.pivot) * sprite.Size());
}

}  // namespace

Skeleton::Skeleton(Asset<SkeletonData> data) : m_data(std::move(data)) {
  if (!m_data) throw std::invalid_argument("A skeleton needs its data");
  m_bones.resize(m_data->bones.size());
  m_slots.resize(m_data->slots.size());
  SetToSetupPose();
}

Skeleton::Bone* Skeleton::FindBone(std::string_view name) {
  const int index = m_data->FindBone(name);
  return index < 0 ? nullptr : &m_bones[index];
}

Skeleton::Slot* Skeleton::FindSlot(std::string_view name) {
  const int index = m_data->FindSlot(name);
  return index < 0 ? nullptr : &m_slots[index];
}

const SkeletonData::Attachment* Skeleton::FindAttachment(int slot, std::string_view name) const {
  const SkeletonData::Attachment* common = nullptr;
  for (const SkeletonData::Attachment& attachment : m_data->slots[slot].attachments) {
    if (attachment.name != name) continue;
    if (attachment.skin == m_skin) return &attachment;
    // Kept only as a fallback, since one for the current skin may come later in the list.
    if (attachment.skin.empty()) common = &attachment;
  }
  return common;
}

void Skeleton::SetToSetupPose() {
  std::ranges::fill(m_bones, Bone{});
  SetSlotsToSetupPose();
  UpdateBones();
}

void Skeleton::SetSlotsToSetupPose() {
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    m_slots[i].attachmentName = m_data->slots[i].setupAttachment;
    m_slots[i].fade = 0;
  }
  SetSkin(m_skin);
}

void Skeleton::SetSkin(std::string skin) {
  m_skin = std::move(skin);
  for (int i = 0; i < std::ssize(m_slots); ++i)
    m_slots[i].attachment = FindAttachment(i, m_slots[i].attachmentName);
}

void Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  const int slot = m_data->FindSlot(slotName);
  const SkeletonData::Attachment* attachment = slot < 0 ? nullptr : FindAttachment(slot, attachmentName);
  if (slot < 0 || (!attachment && !attachmentName.empty())) {
    throw std::invalid_argument("The skeleton has no " + std::string(attachmentName) + " in " +
                                std::string(slotName));
  }
  // Without the name the next BeginPose would bring back the former attachment. An empty name
  // shows nothing.
  m_slots[slot].attachmentName = attachmentName;
  m_slots[slot].attachment = attachment;
}

// Has to come before the Apply calls of an update: they add to the pose, and offsets would
// otherwise pile up.
void Skeleton::BeginPose() {
  std::ranges::fill(m_bones, Bone{});
  for (int i = 0; i < std::ssize(m_slots); ++i) {
    m_slots[i].fade = 0;
    m_slots[i].attachment = FindAttachment(i, m_slots[i].attachmentName);
  }
}

void Skeleton::Apply(const SkeletonAnimation& animation, float time, float weight) {
  using enum SkeletonAnimation::Property;
  for (const SkeletonAnimation::Curve& curve : animation.curves) {
    // Offsets of 40 at weight 0.25 and 20 at 0.75 add up to 25.
    const Vec2 offset = curve.OffsetAt(time) * weight;
    switch (curve.property) {
      case Move: m_bones[curve.target].move += offset; break;
      case Rotate: m_bones[curve.target].rotation += offset.x; break;
      case Scale: m_bones[curve.target].scale += offset; break;
      case Fade: m_slots[curve.target].fade += offset.x; break;
    }
  }
  // An attachment cannot be shown in part, so it takes at least half the weight to switch it.
  if (weight < 0.5f) return;
  for (const SkeletonAnimation::Switch& change : animation.switches) {
    // Every switch since the cycle began is run again; the last in the list wins, so a slot's
    // switches have to stand in time order.
    if (change.time <= time) m_slots[change.slot].attachment = FindAttachment(change.slot, change.attachment);
  }
}

float Skeleton::TimeInCycle(const SkeletonAnimation& animation, double time, int cycles) {
  const bool isOver = cycles > 0 && time >= double{animation.length} * cycles;
  // For a length of 2 and 3 cycles, time 5 gives 1, but 6 gives 2 and not 0, which would jump back
  // to the first frame.
  return isOver ? animation.length : static_cast<float>(std::fmod(time, animation.length));
}

void Skeleton::OnUpdate() {
  Animate(Clock::DeltaTime());
  // A listener called from Animate may have destroyed this object.
  if (!IsAlive()) return;
  if (const auto constraint = Object().GetComponent<BoneConstraint>();
      constraint && constraint->IsRunning()) {
    // Overrides the animated turn before UpdateBones, so that the bones below follow it.
    if (Bone* bone = FindBone(constraint->boneName)) bone->rotation = constraint->rotation;
  }
  UpdateBones();
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    if (m_slots[i].object) MoveToBone(*m_slots[i].object, m_data->slots[i].bone);
  }
  onPosed();
}

void Skeleton::UpdateBones() {
  for (std::size_t i = 0; i < m_bones.size(); ++i) {
    Bone& bone = m_bones[i];
    const SkeletonData::Bone& setup = m_data->bones[i];
    const Affine toParent = Affine::From(setup.offset + bone.move, bone.rotation, bone.scale + 1.0f);
    // Uses the parent's matrix of this same pass, so parents have to stand before their children
    // in the data.
    bone.toSkeleton = setup.parent < 0 ? toParent : m_bones[setup.parent].toSkeleton * toParent;
  }
  // Starting from 0, the bounds take in the skeleton's origin too, and have no size when nothing
  // is shown.
  Vec2 min{0, 0}, max{0, 0};
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    const SkeletonData::Attachment* shown = m_slots[i].attachment;
    if (!shown) continue;
    const Rect area =
        (m_bones[m_data->slots[i].bone].toSkeleton * shown->toBone).Apply(AreaOf(*shown->sprite));
    min = glm::min(min, area.Min());
    max = glm::max(max, area.Max());
  }
  m_bounds = Rect::FromCorners(min, max);
}

// Sets the placement relative to the parent bone, so the object has to hang below that bone's
// object, as SpawnHierarchy arranges.
void Skeleton::PlaceOnBone(SceneObject& object, int bone) const {
  const Bone& pose = m_bones.at(bone);
  object.SetLocalPosition({kPixelsToUnits.Apply(m_data->bones[bone].offset + pose.move), 0});
  object.SetLocalEuler({0, 0, -pose.rotation});
  object.SetLocalScale({pose.scale + 1.0f, 1});
}

void Skeleton::MoveToBone(SceneObject& object, int bone) const {
  object.SetPosition(Object().ToWorld({Flip().Apply(m_bones.at(bone).toSkeleton.origin), 0}));
}

void Skeleton::Emit(DrawList& list, const Affine& toScreen, const Paint& paint) const {
  if (!isShown) return;
  const Affine pixelsToScreen = toScreen * Flip();
  for (std::size_t i = 0; i < m_slots.size(); ++i) {
    const SkeletonData::Attachment* shown = m_slots[i].attachment;
    // A fade of -0.3 leaves an opacity of 0.7.
    const float opacity = std::clamp(1 + m_slots[i].fade, 0.0f, 1.0f);
    if (!shown || opacity == 0) continue;
    const SkeletonData::Slot& setup = m_data->slots[i];
    Paint slotPaint = paint;
    slotPaint.tint = paint.tint * color * setup.paint.tint * Color::White().WithAlpha(opacity);
    // A Normal slot keeps the blend mode that the caller passed.
    if (setup.paint.blend != BlendMode::Normal) slotPaint.blend = setup.paint.blend;
    list.AddSprite(*shown->sprite, AreaOf(*shown->sprite),
                   pixelsToScreen * m_bones[setup.bone].toSkeleton * shown->toBone, slotPaint);
  }
}

void BoneFollower::OnCreate() {
  m_skeleton = Object().GetComponentInParents<Skeleton>();
  if (m_skeleton) m_skeleton->onPosed.Add({this, &BoneFollower::Follow});
}

void BoneFollower::Follow() {
  if (IsRunning() && bone >= 0) m_skeleton->PlaceOnBone(Object(), bone);
}

Handle<SceneObject> SkeletonRig::SpawnHierarchy() {
  const Handle<Skeleton> skeleton = Object().GetComponent<Skeleton>();
  const Handle<SceneObject> root = SceneObject::Create("Bones", &Object());
  std::vector<Handle<SceneObject>> objects;
  for (const SkeletonData::Bone& bone : skeleton->Data().bones) {
    // A bone with parent 2 hangs below objects[2], which is there only because parents come first.
    const Handle<SceneObject> object =
        SceneObject::Create(bone.name, bone.parent < 0 ? root : objects[bone.parent]);
    const int index = static_cast<int>(objects.size());
    object->AddComponent<BoneFollower>()->bone = index;
    skeleton->PlaceOnBone(*object, index);
    objects.push_back(object);
  }
  return root;
}

}  // namespace Platform
