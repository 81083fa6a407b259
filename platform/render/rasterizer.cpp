/*
 * Paints the batches in list order, since each pixel is blended with what is already there.
 * `Rasterize` scales the corners from list units to pixels and hands every three indices to
 * `FillTriangle`. That walks the pixel centres inside, takes texture position and tint from linear
 * gradients, reads the picture through a `Sampler` and passes the colour to `Blend`. Colours stay
 * floats from 0 to 255 until `Blend` rounds them to bytes.
 */
#include "platform/render/rasterizer.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

/// Channels from 0 to 255.
struct Channels {
  float r, g, b, a;
};

/// A value that varies linearly over a triangle.
struct Gradient {
  double atOrigin, perX, perY;

  double At(double x, double y) const { return atOrigin + perX * x + perY * y; }
};

/// The first pixel whose centre lies at or after `coordinate`.
int FirstPixelFrom(double coordinate, int limit) {
  // Clamping comes before the cast, so that a coordinate far off the picture cannot overflow the
  // int. The result serves both as first pixel and as exclusive end: an edge at 2.5 ends one
  // triangle before pixel 2 and starts its neighbour at pixel 2.
  return static_cast<int>(std::clamp(std::ceil(coordinate - 0.5), 0.0, static_cast<double>(limit)));
}

/// Where the edge crosses a row. Neighbours pass their shared edge alike, top end first, and so agree.
double CrossingAt(const Vertex& top, const Vertex& bottom, double y) {
  return top.x +
         (static_cast<double>(bottom.x) - top.x) * (y - top.y) / (static_cast<double>(bottom.y) - top.y);
}

class Sampler {
 public:
  explicit Sampler(const Bitmap& bitmap)
      : m_pixels(bitmap.Pixels().data()), m_width(bitmap.Width()), m_height(bitmap.Height()) {}

  Channels At(float u, float v) const {
    const Taps column = TapsAt(u, m_width);
    const Taps row = TapsAt(v, m_height);
    const Pixel* upper = m_pixels + static_cast<std::size_t>(row.first) * m_width;
    const Pixel* lower = m_pixels + static_cast<std::size_t>(row.second) * m_width;
    const Pixel a = upper[column.first], b = upper[column.second];
    const Pixel c = lower[column.first], d = lower[column.second];
    // Subtraction keeps the sum of the weights at 1. With 0.5 across and 0.25 down, d gets 0.125,
    // b 0.375, c 0.125 and a 0.375.
    const float wd = column.weight * row.weight;
    const float wb = column.weight - wd;
    const float wc = row.weight - wd;
    const float wa = 1 - wb - wc - wd;
    return {a.r * wa + b.r * wb + c.r * wc + d.r * wd, a.g * wa + b.g * wb + c.g * wc + d.g * wd,
            a.b * wa + b.b * wb + c.b * wc + d.b * wd, a.a * wa + b.a * wb + c.a * wc + d.a * wd};
  }

 private:
  struct Taps {
    int first, second;
    float weight;  ///< of the second
  };

  static Taps TapsAt(float fraction, int size) {
    // Pixel centres lie at halves: in a width of 4, the fraction 0.5 gives position 1.5, so pixels
    // 1 and 2 weigh half each. Beyond the outermost centres the edge pixel repeats, which also
    // keeps `first + 1` inside the picture.
    const float position = fraction * size - 0.5f;
    // Written as a negation so that NaN ends here too, before the cast.
    if (!(position > 0)) return {0, 0, 0};
    if (position >= size - 1) return {size - 1, size - 1, 0};
    const int first = static_cast<int>(position);
    return {first, first + 1, position - first};
  }

  const Pixel* m_pixels;
  int m_width;
  int m_height;
};

std::uint8_t ToByte(float channel) {
  // Adding a half rounds to the nearest value; NaN fails both comparisons and becomes 0.
  return channel >= 255 ? 255 : channel > 0 ? static_cast<std::uint8_t>(channel + 0.5f) : 0;
}

void Blend(Pixel& target, const Channels& source, BlendMode blend) {
  // The source colour has not been multiplied by its alpha before; that happens here. At alpha
  // 127.5, a source of 200 over 100 gives 150, or 200 when additive.
  const float alpha = source.a / 255;
  const float kept = blend == BlendMode::Additive ? 1 : 1 - alpha;
  target.r = ToByte(source.r * alpha + target.r * kept);
  target.g = ToByte(source.g * alpha + target.g * kept);
  target.b = ToByte(source.b * alpha + target.b * kept);
  if (blend == BlendMode::Normal) target.a = ToByte(source.a + target.a * kept);
}

void FillTriangle(Bitmap& target, std::array<Vertex, 3> corners, const Sampler& sampler, BlendMode blend) {
  std::ranges::sort(corners, {}, &Vertex::y);
  const Vertex& top = corners[0];
  const Vertex& middle = corners[1];
  const Vertex& bottom = corners[2];
  const double x1 = middle.x - top.x, y1 = middle.y - top.y;
  const double x2 = bottom.x - top.x, y2 = bottom.y - top.y;
  const double area = x1 * y2 - x2 * y1;
  // Twice the signed area. At zero the corners lie on one line and the gradients would divide by
  // zero. The sign cancels out in them, so either winding is painted.
  if (area == 0) return;

  const auto gradient = [&](double atTop, double atMiddle, double atBottom) {
    const double perX = ((atMiddle - atTop) * y2 - (atBottom - atTop) * y1) / area;
    const double perY = ((atBottom - atTop) * x1 - (atMiddle - atTop) * x2) / area;
    return Gradient{atTop - perX * top.x - perY * top.y, perX, perY};
  };
  const auto tint = [&](std::uint8_t Pixel::*channel) {
    return gradient(top.color.*channel / 255.0, middle.color.*channel / 255.0, bottom.color.*channel / 255.0);
  };
  const Gradient u = gradient(top.u, middle.u, bottom.u);
  const Gradient v = gradient(top.v, middle.v, bottom.v);
  const Gradient red = tint(&Pixel::r), green = tint(&Pixel::g), blue = tint(&Pixel::b),
                 alpha = tint(&Pixel::a);

  const int endRow = FirstPixelFrom(bottom.y, target.Height());
  for (int row = FirstPixelFrom(top.y, target.Height()); row < endRow; ++row) {
    const double y = row + 0.5;
    const double longSide = CrossingAt(top, bottom, y);
    // Each row visited has its centre at or after `top.y` and before `bottom.y`, so the edge
    // chosen here has some height and `CrossingAt` does not divide by zero.
    const double shortSide = y < middle.y ? CrossingAt(top, middle, y) : CrossingAt(middle, bottom, y);
    const int endColumn = FirstPixelFrom(std::max(longSide, shortSide), target.Width());
    Pixel* pixels = target.Pixels().data() + static_cast<std::size_t>(row) * target.Width();
    for (int column = FirstPixelFrom(std::min(longSide, shortSide), target.Width()); column < endColumn;
         ++column) {
      const double x = column + 0.5;
      Channels source = sampler.At(static_cast<float>(u.At(x, y)), static_cast<float>(v.At(x, y)));
      if (source.a == 0) continue;
      source.r *= static_cast<float>(red.At(x, y));
      source.g *= static_cast<float>(green.At(x, y));
      source.b *= static_cast<float>(blue.At(x, y));
      source.a *= static_cast<float>(alpha.At(x, y));
      Blend(pixels[column], source, blend);
    }
  }
}

}  // namespace

Bitmap Rasterize(const DrawList& list, const Color& background) {
  const float density = list.Density();
  Bitmap target(static_cast<int>(std::lround(list.ScreenSize().x * density)),
                static_cast<int>(std::lround(list.ScreenSize().y * density)), Pixel::From(background));
  // Used for batches without a texture: every sample is opaque white, so the corner colours come
  // through unchanged.
  const Bitmap plain(1, 1, {255, 255, 255, 255});
  for (const DrawList::Batch& batch : list.Batches()) {
    const Bitmap& picture = batch.texture ? batch.texture->Pixels() : plain;
    const Sampler sampler(picture);
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
      std::array<Vertex, 3> corners;
      for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        corners[corner] = batch.vertices[batch.indices[i + corner]];
        corners[corner].x *= density;
        corners[corner].y *= density;
      }
      FillTriangle(target, corners, sampler, batch.blend);
    }
  }
  return target;
}

}  // namespace Platform
