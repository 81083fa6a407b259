#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// The base of every component that shows something in the world.
///
/// A camera paints renderers by sorting order, then render queue, then from far to near, then oldest first.
/// When one comes into or leaves the view of the cameras, the components of its object are told. A derived
/// class that overrides `OnEnable` or `OnDisable` calls the base's: there a renderer begins and ends to watch
/// its object's shape, so that the cameras may keep where it reaches until that changes.
class Renderer : public Component {
 public:
  Renderer();

  int sortingOrder = 0;
  Material material;
  PropertyBlock properties;
  /// While set, cameras pass this renderer by: it shows only through `Drawing::DrawSubtree`.
  bool isHeldByUI = false;

  /// Whether a camera saw it in the last frame drawn.
  bool IsVisible() const { return m_isVisible; }
  /// The upright world rectangle around what it shows.
  Rect Bounds() const;

  /// Around everything that `Emit` draws, in the object's own space (units, y up).
  virtual Rect LocalBounds() const = 0;
  /// Differs from every earlier value whenever `LocalBounds` may have changed, so that what was worked out
  /// from them can be kept. 0, unless the renderer calls `StampBounds`, promises nothing: the bounds are
  /// asked for again each time. Not virtual, as the cameras ask it of every running renderer each frame.
  std::uint64_t BoundsStamp() const { return m_boundsStamp; }
  /// Adds the geometry; `toScreen` maps the object's own space. `paint` carries the material and must be
  /// combined with the renderer's own colours.
  virtual void Emit(DrawList& list, const Affine& toScreen, const Paint& paint) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnReshaped() final { Reaches()[m_slot].isKept = false; }

  /// For `CloneOnto`: a new `T` on `copy` with this renderer's order and material.
  template <class T>
  Handle<T> AddCloneTo(SceneObject& copy) const {
    const Handle<T> clone = copy.AddComponent<T>();
    clone->sortingOrder = sortingOrder;
    clone->material = material;
    return clone;
  }

  /// From design pixels with y down, in which pictures and texts are laid out, to units with y up.
  static constexpr Affine kPixelsToUnits{{1 / kPixelsPerUnit, 0}, {0, -1 / kPixelsPerUnit}, {0, 0}};

  /// Gives `BoundsStamp` a value that no renderer has had before, and tells the components that watch the
  /// object's shape. A renderer that calls it on being made and whenever its `LocalBounds` may have changed
  /// lets what was worked out from them be kept.
  void StampBounds() {
    static std::uint64_t stamps = 0;
    m_boundsStamp = ++stamps;
    AnnounceReshaped();
  }

 private:
  friend class WorldPainter;

  /// What the cameras worked out from `LocalBounds`, kept while they last.
  struct Outline {
    std::uint64_t boundsStamp = 0;  ///< of `local`; 0 when it is not kept
    Rect local;
  };
  /// The upright world rectangle around the kept outline at the object's placement, grown by a margin. Kept
  /// in a list of its own, in the order of `Running`, so that the cameras glance over them all cheaply.
  struct Reach {
    Vec2 min, max;
    bool isKept = false;  ///< Until the object moves or what is on it changes.
  };

  static std::vector<Renderer*>& Running();
  static std::vector<Reach>& Reaches();
  /// The running renderers that are visible, in no order.
  static std::vector<Renderer*>& Visible();
  void SetVisible(bool isVisible);

  std::uint64_t m_birth;
  std::size_t m_slot = 0;         ///< in `Running` and `Reaches`
  std::size_t m_visibleSlot = 0;  ///< in `Visible`, while it is visible
  bool m_isVisible = false;
  std::uint64_t m_lastSeen = 0;  ///< the last painting of the cameras in which one of them saw it
  std::uint64_t m_boundsStamp = 0;
  Outline m_outline;
};

}  // namespace Platform
