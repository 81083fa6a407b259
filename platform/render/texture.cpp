#include "platform/render/texture.h"

#include <algorithm>

#include "platform/core/log.h"

namespace Platform {
namespace {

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
    Bitmap recolored = original->m_pixels.IsEmpty() ? original->ReadSource() : original->m_pixels;
    for (Pixel& pixel : recolored.Pixels()) pixel = Recolor(pixel, m_effect);
    return recolored;
  }
  if (!m_file.empty()) {
    if (std::optional<Bitmap> bitmap = Bitmap::Load(m_file)) return std::move(*bitmap);
    Log::Error("[Texture]Cannot read " + m_file.string());
  }
  return Bitmap(1, 1);
}

void Texture::Write(const Bitmap& patch, int x, int y) {
  Pixels();
  m_file.clear();
  m_pixels.Paste(patch, x, y);
  m_isWhite = m_isWhite && IsWhite(patch);
  const bool wasCurrent = m_device.staleTop >= m_device.staleBottom;
  const int top = std::clamp(y, 0, m_pixels.Height());
  const int bottom = std::clamp(y + patch.Height(), 0, m_pixels.Height());
  m_device.staleTop = wasCurrent ? top : std::min(m_device.staleTop, top);
  m_device.staleBottom = wasCurrent ? bottom : std::max(m_device.staleBottom, bottom);

  for (const std::shared_ptr<Texture>& twin : m_twins) {
    if (!twin) continue;
    Bitmap recolored = patch;
    for (Pixel& pixel : recolored.Pixels()) pixel = Recolor(pixel, twin->m_effect);
    twin->Write(recolored, x, y);
  }
}

const Texture& Texture::With(TextureEffect effect) const {
  if (effect == TextureEffect::None || m_isWhite) return *this;
  std::shared_ptr<Texture>& twin = m_twins[effect == TextureEffect::Grey ? 0 : 1];
  if (!twin) {
    twin = std::make_shared<Texture>(Key{}, m_width, m_height);
    twin->m_original = weak_from_this();
    twin->m_effect = effect;
  }
  return *twin;
}

bool Texture::ReleasePixels() const {
  if (m_pixels.IsEmpty() || (m_file.empty() && m_original.expired())) return false;
  m_pixels = {};
  return true;
}

}  // namespace Platform
