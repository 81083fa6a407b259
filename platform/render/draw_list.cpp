/*
 * Collects sprites, rounded shapes and meshes as triangles in screen space, grouped into batches
 * that share a texture and a blend mode. The Add methods describe a shape in its own coordinates
 * and lead to Place, which transforms and tints it, drops what cannot be seen and appends the rest
 * to a batch chosen by BatchFor. Reset begins a new picture: it empties the batches and puts the
 * whole screen at the bottom of the clip stack, which each PushClip then narrows. The scratch
 * vectors for shapes are refilled by each call that uses them.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Platform {
namespace {

/// How many batches back a piece looks for one to join. Bounds the cost of the overlap tests.
constexpr std::size_t kBatchLookBack = 12;
// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must be given in
// order around the quad.
constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr Pixel kWhite{255, 255, 255, 255};

float Right(const Rect& rect) { return rect.x + rect.width; }
float Bottom(const Rect& rect) { return rect.y + rect.height; }

bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && Right(inner) <= Right(outer) &&
         Bottom(inner) <= Bottom(outer);
}

Pixel Modulate(Pixel a, Pixel b) {
  // Adding 127 rounds to the nearest value, and 255 leaves the other factor unchanged: (128 * 255
  // + 127) / 255 = 128.
  const auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
  return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

Pixel Greyed(Pixel pixel) {
  const std::uint8_t brightness = pixel.Brightness();
  return {brightness, brightness, brightness, pixel.a};
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  const auto mix = [t](float from, float to) { return from + (to - from) * t; };
  const auto mixByte = [&](std::uint8_t from, std::uint8_t to) {
    // Adding a half rounds to the nearest byte; `t` must lie between 0 and 1 for the result to
    // fit.
    return static_cast<std::uint8_t>(mix(from, to) + 0.5f);
  };
  return {mix(a.x, b.x),
          mix(a.y, b.y),
          {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
           mixByte(a.color.a, b.color.a)},
          mix(a.u, b.u),
          mix(a.v, b.v)};
}

/// A triangle while its corners are being cut off.
struct Polygon {
  // A cut adds at most one corner to a convex shape, so the four sides of a clip turn a triangle
  // into 3 + 4 = 7 corners at most.
  std::array<Vertex, 12> corners;
  std::size_t count = 0;

  /// Keeps the part whose coordinate lies on the `side` (+1 or -1) of `limit`.
  void Cut(float Vertex::*coordinate, float limit, float side) {
    const Polygon whole = *this;
    count = 0;
    // One step can store two corners, the kept one and the crossing, so there must be room for
    // both.
    for (std::size_t i = 0; i < whole.count && count + 2 <= corners.size(); ++i) {
      const Vertex& from = whole.corners[i];
      const Vertex& to = whole.corners[(i + 1) % whole.count];
      const bool isFromInside = (from.*coordinate - limit) * side >= 0;
      const bool isToInside = (to.*coordinate - limit) * side >= 0;
      if (isFromInside) corners[count++] = from;
      if (isFromInside == isToInside) continue;
      // Always measured from the inside, so that two triangles cut their shared edge at one point.
      const Vertex& inside = isFromInside ? from : to;
      const Vertex& outside = isFromInside ? to : from;
      // One end is inside and the other is not, so the divisor is not zero. For a limit of 4 with
      // the inside at 10 and the outside at 0, t is -6 / -10 = 0.6, which lands on 4.
      corners[count] =
          Between(inside, outside, (limit - inside.*coordinate) / (outside.*coordinate - inside.*coordinate));
      // Interpolation may miss the limit by a rounding error, so the exact value is stored over
      // it.
      corners[count++].*coordinate = limit;
    }
  }
};

void AppendClipped(DrawList::Batch& batch, std::span<const Vertex> vertices, std::span<const int> indices,
                   const Rect& clip) {
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Polygon polygon{{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, 3};
    polygon.Cut(&Vertex::x, clip.x, 1);
    polygon.Cut(&Vertex::x, Right(clip), -1);
    polygon.Cut(&Vertex::y, clip.y, 1);
    polygon.Cut(&Vertex::y, Bottom(clip), -1);
    if (polygon.count < 3) continue;
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.corners.begin(),
                          polygon.corners.begin() + polygon.count);
    // The cut triangle is still convex, so a fan from its first corner fills it: five corners give
    // (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (int corner = 2; corner < static_cast<int>(polygon.count); ++corner) {
      batch.indices.insert(batch.indices.end(), {first, first + corner - 1, first + corner});
    }
  }
}

/// The four grid lines of one axis of a nine-slice.
std::array<float, 4> SliceLines(float start, float length, float before, float after) {
  const float borders = before + after;
  // Borders that do not fit shrink in proportion. Borders of 20 and 40 in a length of 30 are
  // halved, which gives lines at 0, 10, 10 and 30 and an empty middle. A negative length makes the
  // factor negative, so the borders follow the mirrored direction.
  const float squeeze = borders > 0 ? std::clamp(length / borders, -1.f, 1.f) : 0;
  return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

}  // namespace

void DrawList::Reset(Vec2 screenSize, float density) {
  // The batches are emptied but kept, so that later pictures can reuse their storage;
  // `m_batchCount` tells how many are in use. Clearing the texture gives up the batch's share in
  // it.
  for (Batch& batch : m_batches) {
    batch.texture = nullptr;
    batch.vertices.clear();
    batch.indices.clear();
    batch.covered.clear();
  }
  m_batchCount = 0;
  m_screenSize = screenSize;
  m_density = density;
  m_clips.assign(1, Rect{0, 0, screenSize.x, screenSize.y});
}

void DrawList::PushClip(const Rect& screenRect) { m_clips.push_back(Clip().Intersection(screenRect)); }

void DrawList::PopClip() {
  // The bottom entry is the whole screen and has to stay.
  if (m_clips.size() < 2) throw std::logic_error("PopClip without PushClip");
  m_clips.pop_back();
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, const Affine& toScreen, const Paint& paint) {
  if (sprite.texture) AddQuad(*sprite.texture, sprite.rect, area, toScreen, paint);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& area, const Affine& toScreen, const Paint& paint) {
  if (!sprite.texture || sprite.slice.IsEmpty()) return AddSprite(sprite, area, toScreen, paint);

  const SliceBorders& slice = sprite.slice;
  const float density = sprite.density;
  const auto xs = SliceLines(area.x, area.width, slice.left, slice.right);
  const auto ys = SliceLines(area.y, area.height, slice.top, slice.bottom);
  // The rectangle belongs to the texture returned with it, so the fractions below must be taken
  // from that texture's size and not from the sprite's own.
  const auto [texture, source] = sprite.texture->With(paint.effect, sprite.rect);
  // The borders are in the units of `area`, and the density turns them into texture pixels: a
  // border of 8 at density 2 covers 16.
  const auto us = SliceLines(source.x, source.width, slice.left * density, slice.right * density);
  const auto vs = SliceLines(source.y, source.height, slice.top * density, slice.bottom * density);
  const Vec2 textureSize = texture->Size();

  m_shapeVertices.clear();
  m_shapeIndices.clear();
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      m_shapeVertices.push_back(
          {xs[column], ys[row], kWhite, us[column] / textureSize.x, vs[row] / textureSize.y});
      // The last row and column only supply vertices, and a cell without width or height is left
      // out. All 16 vertices are stored regardless, because the indices count on four to a row:
      // the cell at corner 5 uses 5, 6, 10 and 9.
      if (row == 3 || column == 3 || xs[column] == xs[column + 1] || ys[row] == ys[row + 1]) continue;
      const int corner = row * 4 + column;
      m_shapeIndices.insert(m_shapeIndices.end(),
                            {corner, corner + 1, corner + 5, corner, corner + 5, corner + 4});
    }
  }
  Place(texture, m_shapeVertices, m_shapeIndices, toScreen, paint);
}

// Goes around from the top left by way of the top right, which is the order that kQuadIndices
// needs.
std::array<Vertex, 4> QuadCorners(const Rect& area, const Rect& uv, Pixel color) {
  return {{{area.x, area.y, color, uv.x, uv.y},
           {Right(area), area.y, color, Right(uv), uv.y},
           {Right(area), Bottom(area), color, Right(uv), Bottom(uv)},
           {area.x, Bottom(area), color, uv.x, Bottom(uv)}}};
}

void DrawList::AddQuad(const Texture& texture, const Rect& source, const Rect& area, const Affine& toScreen,
                       const Paint& paint) {
  const auto [drawn, within] = texture.With(paint.effect, source);
  Place(drawn, QuadCorners(area, drawn->ToFractions(within)), kQuadIndices, toScreen, paint);
}

void DrawList::AddRect(const Rect& area, const Affine& toScreen, const Paint& paint) {
  AddMesh(nullptr, QuadCorners(area, {}), kQuadIndices, toScreen, paint);
}

void DrawList::AddRoundedRect(const Rect& area, float radius, const Affine& toScreen, const Paint& paint) {
  // A plain rectangle has no smoothed edges, whereas AddRings would feather even the straight
  // sides.
  if (radius <= 0) return AddRect(area, toScreen, paint);
  AddRings(area, radius, std::nullopt, toScreen, paint);
}

void DrawList::AddRoundedFrame(const Rect& area, float radius, float thickness, const Affine& toScreen,
                               const Paint& paint) {
  if (thickness > 0) AddRings(area, radius, thickness, toScreen, paint);
}

// The shape is a set of outlines, one inside the other and joined by strips. Its edges are smoothed by
// strips one real pixel wide that fade to nothing.
void DrawList::AddRings(const Rect& area, float radius, std::optional<float> thickness,
                        const Affine& toScreen, const Paint& paint) {
  // Real pixels to one unit of the shape. At a scale of 2 the feather is 0.25, so the strip from
  // -0.25 to +0.25 is half a unit, or one real pixel.
  const float scale = MaxScale(toScreen) * m_density;
  const float halfSide = std::min(area.width, area.height) / 2;
  // Written as a negation so that a NaN is turned away as well.
  if (!(scale > 0 && halfSide > 0)) return;
  radius = std::clamp(radius, 0.f, halfSide);
  const float feather = 0.5f / scale;
  // The steps grow with the root of the radius in real pixels: 16 pixels give 4 * 1.5 = 6. The
  // lower bound of 1 also keeps the division in the angle from being by zero.
  const int stepsPerCorner = static_cast<int>(std::clamp(std::sqrt(radius * scale) * 1.5f, 1.f, 24.f));
  const int ringSize = (stepsPerCorner + 1) * 4;

  m_shapeVertices.clear();
  m_shapeIndices.clear();
  // Adds an outline `inset` units inside the area, or outside it when negative, and joins it to
  // the previous one. Every ring has the same number of points in the same order, which is what
  // lets the strips pair them by index.
  const auto addRing = [&](float inset, std::uint8_t alpha) {
    inset = std::min(inset, halfSide);
    // The corner centres stay put until the inset passes the radius. With a radius of 10, an inset
    // of 4 leaves a ring radius of 6, while an inset of 12 moves the centres to 12 and makes the
    // corners sharp.
    const float centerInset = std::max(radius, inset);
    const float ringRadius = centerInset - inset;
    const int first = static_cast<int>(m_shapeVertices.size());
    for (int corner = 0; corner < 4; ++corner) {
      const float centerX = corner == 0 || corner == 3 ? Right(area) - centerInset : area.x + centerInset;
      const float centerY = corner < 2 ? Bottom(area) - centerInset : area.y + centerInset;
      for (int step = 0; step <= stepsPerCorner; ++step) {
        const float angle =
            (corner + static_cast<float>(step) / stepsPerCorner) * std::numbers::pi_v<float> / 2;
        m_shapeVertices.push_back({centerX + std::cos(angle) * ringRadius,
                                   centerY + std::sin(angle) * ringRadius,
                                   {255, 255, 255, alpha}});
      }
    }
    // The first ring starts at vertex 0 and has nothing to join, so the scratch vectors must be
    // empty beforehand.
    for (int i = 0; first > 0 && i < ringSize; ++i) {
      const int here = first + i;
      const int next = first + (i + 1) % ringSize;
      m_shapeIndices.insert(m_shapeIndices.end(),
                            {here - ringSize, next - ringSize, next, here - ringSize, next, here});
    }
  };

  addRing(-feather, 0);
  addRing(feather, 255);
  // A frame as thick as half the shorter side has no hole left and is filled like a solid shape.
  if (thickness && *thickness < halfSide) {
    // For a line thinner than two feathers the maximum keeps the inner edge from crossing the
    // outer one.
    addRing(std::max(*thickness - feather, feather), 255);
    addRing(*thickness + feather, 0);
  } else {
    // Fills the second ring, whose points start at index `ringSize`, with a fan from its first
    // point.
    for (int i = 2; i < ringSize; ++i) {
      m_shapeIndices.insert(m_shapeIndices.end(), {ringSize, ringSize + i - 1, ringSize + i});
    }
  }
  AddMesh(nullptr, m_shapeVertices, m_shapeIndices, toScreen, paint);
}

void DrawList::AddQuads(const Texture* texture, std::span<const Vertex> corners, const Affine& toScreen,
                        const Paint& paint) {
  const std::size_t indexCount = corners.size() / 4 * kQuadIndices.size();
  // The pattern does not depend on the corners, so the list only grows here and its beginning
  // serves any smaller number of quads. The second quad gets 4, 5, 6, 4, 6, 7. Corners left over
  // after the last full four get no indices.
  while (m_quadIndices.size() < indexCount) {
    const int first = static_cast<int>(m_quadIndices.size() / kQuadIndices.size()) * 4;
    for (const int index : kQuadIndices) m_quadIndices.push_back(first + index);
  }
  AddMesh(texture, corners, std::span(m_quadIndices).first(indexCount), toScreen, paint);
}

void DrawList::AddMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       const Affine& toScreen, const Paint& paint) {
  Place(texture ? &texture->With(paint.effect) : nullptr, vertices, indices, toScreen, paint);
}

void DrawList::Place(const Texture* drawn, std::span<const Vertex> vertices, std::span<const int> indices,
                     const Affine& toScreen, const Paint& paint) {
  const Pixel tint = Pixel::From(paint.tint);
  if (tint.a == 0 || indices.empty()) return;
  for (const int index : indices) {
    // The cast turns a negative index into a huge one, so one comparison covers both ends. This
    // runs before a batch is touched, so a throw leaves the batches unchanged.
    if (static_cast<std::size_t>(index) >= vertices.size()) throw std::out_of_range("Index past the mesh");
  }

  m_placed.assign(vertices.begin(), vertices.end());
  const bool isTinted = tint != kWhite;
  float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  float checksum = 0;
  for (Vertex& vertex : m_placed) {
    const Vec2 position = toScreen.Apply(Vec2{vertex.x, vertex.y});
    vertex.x = position.x;
    vertex.y = position.y;
    if (isTinted) vertex.color = Modulate(vertex.color, tint);
    // Comes after the tint, so that the tint's colour turns grey too.
    if (paint.effect == TextureEffect::Grey) vertex.color = Greyed(vertex.color);
    left = std::min(left, vertex.x);
    right = std::max(right, vertex.x);
    top = std::min(top, vertex.y);
    bottom = std::max(bottom, vertex.y);
    // The minimum and maximum pass over a NaN, but a sum carries any NaN or infinity through to
    // the check below.
    checksum += vertex.x + vertex.y;
  }
  const Rect bounds{left, top, right - left, bottom - top};
  const Rect visible = bounds.Intersection(Clip());
  if (!std::isfinite(checksum) || visible.width <= 0 || visible.height <= 0) return;

  Batch& batch = BatchFor(drawn, paint.blend, visible);
  // Only the visible part is recorded, so what is clipped away cannot keep later pieces from
  // joining older batches.
  batch.covered.push_back(visible);
  // The edge of the screen clips by itself.
  if (m_clips.size() > 1 && !Encloses(Clip(), bounds)) return AppendClipped(batch, m_placed, indices, Clip());
  // The indices count from the piece's own first vertex: if the batch already holds 8 vertices,
  // index 2 becomes 10.
  const int first = static_cast<int>(batch.vertices.size());
  batch.vertices.insert(batch.vertices.end(), m_placed.begin(), m_placed.end());
  for (const int index : indices) batch.indices.push_back(first + index);
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, BlendMode blend, const Rect& bounds) {
  const auto matches = [&](const Batch& batch) {
    return batch.texture.get() == texture && batch.blend == blend;
  };
  const auto isInTheWay = [&](const Batch& batch) {
    return std::ranges::any_of(batch.covered, [&](const Rect& piece) { return piece.Overlaps(bounds); });
  };
  // Goes back from the newest batch. Joining an older one paints the piece before all the batches
  // passed over, which is allowed only if it overlaps nothing in them. The match is tested first
  // because a batch keeps its own pieces in order, so an overlap within it does no harm.
  for (std::size_t back = 1; back <= std::min(m_batchCount, kBatchLookBack); ++back) {
    Batch& batch = m_batches[m_batchCount - back];
    if (matches(batch)) return batch;
    if (isInTheWay(batch)) break;
  }

  if (m_batchCount == m_batches.size()) m_batches.emplace_back();
  Batch& batch = m_batches[m_batchCount++];
  // The batch shares ownership, so the texture stays alive until Reset. It must already be owned
  // by a shared_ptr, or shared_from_this throws.
  batch.texture = texture ? texture->shared_from_this() : nullptr;
  batch.blend = blend;
  return batch;
}

}  // namespace Platform
