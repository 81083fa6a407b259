#include "platform/render/world_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "platform/core/log.h"
#include "platform/render/sorting_group.h"

namespace Platform {
namespace {

Handle<SortingGroup> OutermostGroup(SceneObject& object) {
  const std::vector<const SortingGroup*>& running = SortingGroup::Running();
  Handle<SortingGroup> outermost;
  if (running.empty()) return outermost;
  for (Handle<SceneObject> above = &object; above; above = above->Parent()) {
    const auto isOnIt = [&](const SortingGroup* group) { return &group->Object() == above.Get(); };
    if (std::ranges::none_of(running, isOnIt)) continue;
    const auto group = above->GetComponent<SortingGroup>();
    if (group && group->IsRunning()) outermost = group;
  }
  return outermost;
}

/// From the space of `object` to that of the parent of `root`. World matrices would not do: the parent's
/// may be flat, or so far from the origin that nothing precise is left.
Affine PlacementWithin(const SceneObject& object, const SceneObject& root) {
  const Quat rotation = object.LocalRotation();
  const Vec3 scale = object.LocalScale();
  const Affine local{Vec2(rotation * Vec3{scale.x, 0, 0}), Vec2(rotation * Vec3{0, scale.y, 0}),
                     Vec2(object.LocalPosition())};
  return &object == &root ? local : PlacementWithin(*object.Parent(), root) * local;
}

/// Some thousand times the rounding error of single precision, for margins around the sizes of what is
/// compared: beyond them, the exact test cannot but agree.
constexpr float kSlack = 1e-4f;

void PaintBackdrop(DrawList& list, const Camera& camera, const Rect& area) {
  const Vec2 size = camera.backdrop->Size();
  const Vec2 half = size * std::min(area.width / size.x, area.height / size.y) / 2.f;
  list.AddQuad(*camera.backdrop, {0, 0, size.x, size.y},
               Rect::FromCorners(area.Center() - half, area.Center() + half), {});
}

void PaintRenderer(DrawList& list, const Renderer& renderer, const Affine& toScreen, const Paint& outer) {
  const Paint paint{outer.tint * renderer.material.color, renderer.material.blend, outer.effect};
  renderer.Emit(list, toScreen, paint);
  if (renderer.properties.IsEmpty()) return;

  static const int fillColor = Shader::PropertyId("_FillColor");
  static const int fillPhase = Shader::PropertyId("_FillPhase");
  const float cover = renderer.properties.GetFloat(fillPhase) * paint.tint.a;
  renderer.Emit(
      list, toScreen,
      {renderer.properties.GetColor(fillColor).WithAlpha(cover), paint.blend, TextureEffect::Silhouette});
}

}  // namespace

std::optional<WorldPainter::WorldView> WorldPainter::WorldInView(const Camera& camera, const Rect& screenArea,
                                                                 bool isTurned) {
  const float scale = camera.PixelsPerUnit(1);
  if (!camera.isOrthographic || isTurned || !(scale > 0 && std::isfinite(scale))) return std::nullopt;
  const Vec2 eye(camera.Object().Position());
  const Vec2 center = screenArea.Center();
  const Vec2 min = (screenArea.Min() - center) / scale;
  const Vec2 max = (screenArea.Max() - center) / scale;
  const Vec2 size = max - min;
  const Vec2 margin(kSlack * (1 + std::abs(eye.x) + std::abs(eye.y) + size.x + size.y +
                              (std::abs(center.x) + std::abs(center.y)) / scale));
  return WorldView{eye + Vec2{min.x, -max.y} - margin, eye + Vec2{max.x, -min.y} + margin};
}

bool WorldPainter::KeepReach(Renderer& renderer, Renderer::Reach& reach) {
  const std::uint64_t bounds = renderer.BoundsStamp();
  if (bounds == 0 || bounds != renderer.m_outline.boundsStamp) return false;
  const Rect box = Affine::From(renderer.Object().LocalToWorld()).Apply(renderer.m_outline.local);
  const Vec2 margin(kSlack * (box.width + box.height));
  reach = {box.Min() - margin, box.Max() + margin, true};
  return true;
}

const Rect& WorldPainter::KeptLocalBounds(Renderer& renderer) {
  Renderer::Outline& outline = renderer.m_outline;
  const std::uint64_t bounds = renderer.BoundsStamp();
  if (bounds == 0 || bounds != outline.boundsStamp) outline = {bounds, renderer.LocalBounds()};
  return outline.local;
}

void WorldPainter::PaintCameras(DrawList& list) {
  static std::uint64_t paintings = 0;
  m_painting = ++paintings;
  m_seen.clear();
  m_cameras.clear();
  for (const Camera* camera : Camera::Running()) {
    m_cameras.insert(std::ranges::upper_bound(m_cameras, camera->depth, {}, &Camera::depth), camera);
  }
  for (const Camera* camera : m_cameras) PaintCamera(list, *camera);
}

void WorldPainter::PaintCamera(DrawList& list, const Camera& camera) {
  Rect area = camera.PixelRect();
  area.y = list.ScreenSize().y - area.Max().y;
  const bool fillsScreen = camera.viewport == Rect{0, 0, 1, 1};
  if (!fillsScreen) list.PushClip(area);

  const bool isBlackAlready = list.Batches().empty() && camera.background == Color::Black();
  if (camera.clear == CameraClear::SolidColor && !isBlackAlready) {
    list.AddRect(area, {}, {camera.background.WithAlpha(1)});
  }
  if (camera.backdrop) PaintBackdrop(list, camera, area);
  m_entries.clear();
  CollectSeenBy(camera, area);
  RankGroups();
  PaintCollected(list, {});

  if (!fillsScreen) list.PopClip();
}

void WorldPainter::CollectSeenBy(const Camera& camera, const Rect& screenArea) {
  if (camera.cullingMask == 0) return;  // It sees no layer, so there is nothing to walk.
  const Vec3 eye = camera.Object().Position();
  const Quat rotation = camera.Object().Rotation();
  const bool isTurned = rotation != kNoRotation;
  const Mat4 turn = glm::mat4_cast(glm::inverse(rotation));
  const Vec2 center = screenArea.Center();
  const float orthographicScale = camera.PixelsPerUnit(1);
  // Most renderers are far out of view: a glance at the world rectangle that they keep passes them by.
  const std::optional<WorldView> worldInView = WorldInView(camera, screenArea, isTurned);

  const std::vector<Renderer*>& running = Renderer::Running();
  std::vector<Renderer::Reach>& reaches = Renderer::Reaches();
  for (std::size_t i = 0; i < running.size(); ++i) {
    // Every test here only passes renderers by, so their order cannot change what is seen; the kept reach
    // comes first, as it touches only `Reaches`.
    Renderer::Reach& reach = reaches[i];
    const bool wasKept = reach.isKept;
    if (worldInView && wasKept && IsOutside(reach, *worldInView)) continue;
    Renderer* const renderer = running[i];
    const SceneObject& object = renderer->Object();
    if (renderer->isHeldByUI || !(camera.cullingMask & Layers::MaskOf(object.layer))) continue;
    if (worldInView && !wasKept && KeepReach(*renderer, reach) && IsOutside(reach, *worldInView)) continue;
    Mat4 seen = object.LocalToWorld();
    seen[3] -= Vec4(eye, 0);
    if (isTurned) seen = turn * seen;
    const float distance = seen[3].z;
    if (distance < camera.nearClip || distance > camera.farClip) continue;
    if (!camera.isOrthographic && distance <= 0) continue;

    // In perspective a renderer is a flat card at the distance of its origin.
    const float scale = camera.isOrthographic ? orthographicScale : camera.PixelsPerUnit(distance);
    const Vec2 toPixels{scale, -scale};
    const Affine toScreen{Vec2(seen[0]) * toPixels, Vec2(seen[1]) * toPixels,
                          center + Vec2(seen[3]) * toPixels};
    Guarded([&] {
      if (!toScreen.Apply(KeptLocalBounds(*renderer)).Overlaps(screenArea)) return;
      if (std::exchange(renderer->m_lastSeen, m_painting) != m_painting) m_seen.push_back(renderer);
      Collect(*renderer, toScreen, distance);
    });
  }
}

void WorldPainter::Collect(const Renderer& renderer, const Affine& toScreen, float distance) {
  const Rank rank{renderer.sortingOrder, renderer.material.renderQueue, -distance, renderer.m_birth};
  m_entries.push_back({&renderer, toScreen, rank, rank, nullptr});
}

// A group stands as near as its nearest member and is as old as its oldest, which no stranger can equal.
void WorldPainter::RankGroups() {
  for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
    const Handle<SortingGroup> group = OutermostGroup(entry->renderer->Object());
    if (!group) continue;
    entry->group = group.Get();
    Rank rank{group->sortingOrder, Material::kDefaultQueue, entry->own.nearness, entry->own.birth};
    const auto earlier = std::ranges::find(m_entries.begin(), entry, entry->group, &Entry::group);
    rank.nearness = std::max(rank.nearness, earlier->outer.nearness);
    rank.birth = std::min(rank.birth, earlier->outer.birth);
    for (auto member = earlier; member <= entry; ++member) {
      if (member->group == entry->group) member->outer = rank;
    }
  }
}

void WorldPainter::PaintCollected(DrawList& list, const Paint& paint) {
  std::ranges::sort(m_entries, [](const Entry& a, const Entry& b) {
    return std::tie(a.outer, a.own) < std::tie(b.outer, b.own);
  });
  for (const Entry& entry : m_entries) {
    Guarded([&] { PaintRenderer(list, *entry.renderer, entry.toScreen, paint); });
  }
}

void WorldPainter::AnnounceVisibility() {
  // The notices may switch renderers on and off; a destroyed one stays in memory until the frame ends.
  // They are told in the order in which they run, as if all the running ones had been looked at.
  m_changed.clear();
  for (Renderer* renderer : m_seen) {
    if (!renderer->m_isVisible) m_changed.push_back(renderer);
  }
  for (Renderer* renderer : Renderer::Visible()) {
    if (renderer->m_lastSeen != m_painting) m_changed.push_back(renderer);
  }
  std::ranges::sort(m_changed, {}, &Renderer::m_slot);
  for (Renderer* renderer : m_changed) {
    if (renderer->IsRunning()) renderer->SetVisible(renderer->m_lastSeen == m_painting);
  }
}

void WorldPainter::PaintSubtree(DrawList& list, const SceneObject& root, const Affine& parentToScreen,
                                const Paint& paint) {
  m_entries.clear();
  root.ForEachComponent(false, [&](const Component& component) {
    const auto* renderer = dynamic_cast<const Renderer*>(&component);
    if (!renderer || !renderer->IsRunning()) return;
    const SceneObject& object = renderer->Object();
    Collect(*renderer, parentToScreen * PlacementWithin(object, root), object.Position().z);
  });
  PaintCollected(list, paint);
}

}  // namespace Platform
