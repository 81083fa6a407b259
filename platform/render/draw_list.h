#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace Platform {

enum class BlendMode { Normal, Additive };

struct Vertex {
  float x = 0, y = 0;
  Pixel color{255, 255, 255, 255};
  float u = 0, v = 0;  ///< fractions of the texture, from the top left
};

/// The length that the longer axis gives to one unit.
inline float MaxScale(const Affine& transform) {
  return std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
}

/// In order around the quad, from the top left.
std::array<Vertex, 4> QuadCorners(const Rect& area, const Rect& uv, Pixel color = {255, 255, 255, 255});

/// How a picture or shape is coloured.
struct Paint {
  Color tint{1, 1, 1, 1};
  BlendMode blend = BlendMode::Normal;
  TextureEffect effect = TextureEffect::None;

  Paint Tinted(const Color& color) const { return {tint * color, blend, effect}; }
};

/// One frame's triangles in screen pixels (origin top left, y down), painted in the order given.
///
/// Each batch costs one draw call. New geometry joins an earlier batch of the same texture whenever it
/// overlaps nothing drawn since, so pictures and their captions may alternate freely. Clipping cuts the
/// triangles themselves and costs no batch. A list that is reused allocates nothing once it has grown.
class DrawList {
 public:
  struct Batch {
    std::shared_ptr<const Texture> texture;  ///< null for plain colour
    BlendMode blend = BlendMode::Normal;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Rect> covered;  ///< the bounds of each piece
  };

  /// Empties the list. `density` is the number of real pixels to a screen pixel.
  void Reset(Vec2 screenSize, float density = 1);

  Vec2 ScreenSize() const { return m_screenSize; }
  float Density() const { return m_density; }
  std::span<const Batch> Batches() const { return {m_batches.data(), m_batchCount}; }

  /// Until the matching pop, nothing is drawn outside `screenRect` or outside an enclosing clip.
  void PushClip(const Rect& screenRect);
  void PopClip();
  /// Pops every clip, such as those that a failed drawing left behind.
  void ClearClips() { m_clips.resize(1); }
  const Rect& Clip() const { return m_clips.back(); }

  // In all that follow, `area` and points are in the caller's own space (y down), which `toScreen` maps.

  /// Stretches the picture over `area`.
  void AddSprite(const Sprite& sprite, const Rect& area, const Affine& toScreen, const Paint& paint = {});
  /// As `AddSprite`, but the slice borders keep their size, or shrink together when they do not fit.
  void AddSliced(const Sprite& sprite, const Rect& area, const Affine& toScreen, const Paint& paint = {});
  /// Stretches `source` (texture pixels) over `area`.
  void AddQuad(const Texture& texture, const Rect& source, const Rect& area, const Affine& toScreen,
               const Paint& paint = {});

  void AddRect(const Rect& area, const Affine& toScreen, const Paint& paint);
  /// Smooth-edged. The radius is capped at half the shorter side, so a large one gives a pill or a disc.
  void AddRoundedRect(const Rect& area, float radius, const Affine& toScreen, const Paint& paint);
  /// A line of `thickness` along the inside of the same shape.
  void AddRoundedFrame(const Rect& area, float radius, float thickness, const Affine& toScreen,
                       const Paint& paint);

  /// Any triangles; vertex colours are multiplied by the tint. Throws for an index past the vertices. An
  /// effect recolours the whole texture here, where the calls above recolour only the picture that they draw.
  void AddMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
               const Affine& toScreen, const Paint& paint = {});
  /// Four vertices a quad, in order around it.
  void AddQuads(const Texture* texture, std::span<const Vertex> corners, const Affine& toScreen,
                const Paint& paint = {});

 private:
  /// As AddMesh, with `drawn` already recoloured as the paint asks.
  void Place(const Texture* drawn, std::span<const Vertex> vertices, std::span<const int> indices,
             const Affine& toScreen, const Paint& paint);
  Batch& BatchFor(const Texture* texture, BlendMode blend, const Rect& bounds);
  void AddRings(const Rect& area, float radius, std::optional<float> thickness, const Affine& toScreen,
                const Paint& paint);

  Vec2 m_screenSize{0, 0};
  float m_density = 1;
  std::vector<Batch> m_batches;  ///< those past `m_batchCount` wait, empty, to be used again
  std::size_t m_batchCount = 0;
  std::vector<Rect> m_clips{Rect{}};
  std::vector<Vertex> m_placed;
  std::vector<Vertex> m_shapeVertices;
  std::vector<int> m_shapeIndices;
  std::vector<int> m_quadIndices;
};

}  // namespace Platform
