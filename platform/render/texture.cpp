/*
 * Keeps pictures in memory and derives recoloured twins of them, or of parts of them. Pixels are
 * decoded on demand, from a file or from a twin's original, and can be dropped again while such a
 * source exists. An original owns its twins and a twin refers back weakly, so the two form no
 * ownership cycle. A write changes the original first, then the twins that it touches, and marks
 * the rows that the next upload has to take.
 */
#include "platform/render/texture.h"

#include <algorithm>

#include "platform/core/log.h"

namespace Platform {
namespace {

/// Pixels around each picture that repeat its edge, as the asset cooker lays atlases out.
constexpr int kPictureEdge = 2;

// Anything but Silhouette comes out grey, so None must be turned away beforehand, as both forms of
// `With` do.
Pixel Recolor(Pixel pixel, TextureEffect effect) {
  if (effect == TextureEffect::Silhouette) return {255, 255, 255, pixel.a};
  const std::uint8_t brightness = pixel.Brightness();
  return {brightness, brightness, brightness, pixel.a};
}

bool IsWhite(const Bitmap& bitmap) {
  return std::ranges::all_of(
      bitmap.Pixels(), [](const Pixel& pixel) { return pixel.r == 255 && pixel.g == 255 && pixel.b == 255; });
}

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path png, int width, int height) {
  auto texture = std::make_shared<Texture>(Key{}, width, height);
  texture->m_file = std::move(png);
  return texture;
}

std::shared_ptr<Texture> Texture::FromEncoded(std::span<const std::uint8_t> encoded) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(encoded);
  return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
  auto texture = std::make_shared<Texture>(Key{}, bitmap.Width(), bitmap.Height());
  texture->m_isWhite = IsWhite(bitmap);
  texture->m_pixels = std::move(bitmap);
  return texture;
}

const Bitmap& Texture::Pixels() const {
  if (m_pixels.IsEmpty()) m_pixels = ReadSource();
  return m_pixels;
}

Bitmap Texture::ReadSource() const {
  if (const auto original = m_original.lock()) {
    // An original whose pixels were released is decoded into a temporary, so that serving a twin
    // does not fill the original's cache again.
    const Bitmap decoded = original->m_pixels.IsEmpty() ? original->ReadSource() : Bitmap();
    const Bitmap& whole = decoded.IsEmpty() ? original->m_pixels : decoded;
    Bitmap recolored = whole.Crop(m_corner.x, m_corner.y, m_width, m_height);
    for (Pixel& pixel : recolored.Pixels()) pixel = Recolor(pixel, m_effect);
    return recolored;
  }
  if (!m_file.empty()) {
    if (std::optional<Bitmap> bitmap = Bitmap::Load(m_file)) return std::move(*bitmap);
    Log::Error("[Texture]Cannot read " + m_file.string());
  }
  // One pixel rather than an empty bitmap: `Pixels` takes an empty one for undecoded and would
  // read the source again at each call.
  return Bitmap(1, 1);
}

void Texture::Write(const Bitmap& patch, int x, int y) {
  Pixels();
  // The file no longer matches the pixels. With its path gone, `ReleasePixels` keeps them instead
  // of losing the patch.
  m_file.clear();
  m_pixels.Paste(patch, x, y);
  m_isWhite = m_isWhite && IsWhite(patch);
  // An empty range means that nothing waits for upload. Otherwise the range grows to span both
  // writes: rows [10, 20) and [50, 60) become [10, 60).
  const bool wasCurrent = m_device.staleTop >= m_device.staleBottom;
  const int top = std::clamp(y, 0, m_pixels.Height());
  const int bottom = std::clamp(y + patch.Height(), 0, m_pixels.Height());
  m_device.staleTop = wasCurrent ? top : std::min(m_device.staleTop, top);
  m_device.staleBottom = wasCurrent ? bottom : std::max(m_device.staleBottom, bottom);

  for (const Twin& twin : m_twins) {
    Texture& copy = *twin.texture;
    // The part of the patch that falls on the twin, in the original's pixels.
    const glm::ivec2 from = glm::max(glm::ivec2(x, y), copy.m_corner);
    const glm::ivec2 to = glm::min(glm::ivec2(x + patch.Width(), y + patch.Height()),
                                   copy.m_corner + glm::ivec2(copy.m_width, copy.m_height));
    if (from.x >= to.x || from.y >= to.y) continue;
    // For a 50 by 50 patch at (100, 100) and a 64 by 64 twin whose corner is (120, 90), the
    // overlap runs from (120, 100) to (150, 150): it is cropped at (20, 0) and written at (0, 10).
    Bitmap recolored = patch.Crop(from.x - x, from.y - y, to.x - from.x, to.y - from.y);
    for (Pixel& pixel : recolored.Pixels()) pixel = Recolor(pixel, twin.effect);
    copy.Write(recolored, from.x - copy.m_corner.x, from.y - copy.m_corner.y);
  }
}

const Texture& Texture::With(TextureEffect effect) const {
  if (effect == TextureEffect::None || m_isWhite) return *this;
  return *TwinOf(effect, {0, 0, Size().x, Size().y}).texture;
}

Texture::Part Texture::With(TextureEffect effect, const Rect& source) const {
  if (effect == TextureEffect::None || m_isWhite) return {this, source};
  const Texture& twin = *TwinOf(effect, source).texture;
  return {&twin, {source.x - twin.m_corner.x, source.y - twin.m_corner.y, source.width, source.height}};
}

const Texture::Twin& Texture::TwinOf(TextureEffect effect, const Rect& source) const {
  for (const Twin& twin : m_twins) {
    if (twin.effect == effect && twin.asked == source) return twin;
  }
  // The twin takes along the extruded edge that an atlas gives each picture, so that filtering reads the same
  // pixels beyond the picture's edge as it would in the whole.
  const glm::ivec2 corner = glm::max(glm::ivec2(glm::floor(source.Min())) - kPictureEdge, 0);
  const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(source.Max())) + kPictureEdge, {m_width, m_height});
  // In a large texture, a source of {10, 10, 32, 32} gives a twin from (8, 8) to (44, 44), 36
  // pixels each way.
  const glm::ivec2 size = glm::max(end - corner, 1);
  auto texture = std::make_shared<Texture>(Key{}, size.x, size.y);
  texture->m_original = weak_from_this();
  texture->m_corner = corner;
  texture->m_effect = effect;
  return m_twins.emplace_back(Twin{effect, source, std::move(texture)});
}

bool Texture::ReleasePixels() const {
  if (m_pixels.IsEmpty() || (m_file.empty() && m_original.expired())) return false;
  // Twins that still wait for their first copy take their pixels now, rather than decode these again.
  for (const Twin& twin : m_twins) {
    if (!twin.texture->m_device.texture) twin.texture->Pixels();
  }
  m_pixels = {};
  return true;
}

}  // namespace Platform
