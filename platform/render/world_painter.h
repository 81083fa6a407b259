#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace Platform {

/// Culls, sorts and paints renderers. It keeps its working lists, so a steady frame allocates nothing.
class WorldPainter {
 public:
  void PaintCameras(DrawList& list);
  /// Tells the renderers that the last `PaintCameras` found to have come into view or left it.
  void AnnounceVisibility();
  void PaintSubtree(DrawList& list, const SceneObject& root, const Affine& parentToScreen,
                    const Paint& paint);

 private:
  /// The lesser is painted first.
  struct Rank {
    int order = 0;
    int queue = 0;
    float nearness = 0;
    std::uint64_t birth = 0;

    auto operator<=>(const Rank&) const = default;
  };
  struct Entry {
    const Renderer* renderer = nullptr;
    Affine toScreen;
    Rank outer;  ///< its sorting group's, or else its own
    Rank own;
    const Component* group = nullptr;
  };

  /// What an upright orthographic camera shows of the world, grown by a margin far beyond rounding.
  struct WorldView {
    Vec2 min, max;
  };

  static std::optional<WorldView> WorldInView(const Camera& camera, const Rect& screenArea, bool isTurned);
  /// Whether the reach lies so far outside the view that the exact test must find it out of view too.
  static bool IsOutside(const Renderer::Reach& reach, const WorldView& view) {
    // Most lie above or below the view.
    return reach.min.y > view.max.y || reach.max.y < view.min.y || reach.min.x > view.max.x ||
           reach.max.x < view.min.x;
  }
  /// Works out the reach of the renderer's kept local bounds at its current placement; false, and nothing
  /// kept, while its local bounds are not kept.
  static bool KeepReach(Renderer& renderer, Renderer::Reach& reach);
  /// `LocalBounds`, asked for again only when `BoundsStamp` says that they may have changed.
  static const Rect& KeptLocalBounds(Renderer& renderer);

  void PaintCamera(DrawList& list, const Camera& camera);
  void CollectSeenBy(const Camera& camera, const Rect& screenArea);
  void Collect(const Renderer& renderer, const Affine& toScreen, float distance);
  void RankGroups();
  void PaintCollected(DrawList& list, const Paint& paint);

  std::vector<const Camera*> m_cameras;
  std::vector<Entry> m_entries;
  std::uint64_t m_painting = 0;   ///< the number of the last `PaintCameras`, counted over all painters
  std::vector<Renderer*> m_seen;  ///< by any camera in that painting
  std::vector<Renderer*> m_changed;
};

}  // namespace Platform
