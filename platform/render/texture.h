#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/bitmap.h"

namespace Platform {

/// A recolouring that a tint cannot express.
enum class TextureEffect {
  None,
  Grey,        ///< brightness only, as for a disabled button
  Silhouette,  ///< white with the picture's alpha, so that the tint fills the shape
};

/// A picture that geometry can be drawn with. One made from a file decodes nothing until its pixels
/// are needed, so a run without a window pays only for the screenshots that it takes.
class Texture : public std::enable_shared_from_this<Texture> {
  struct Key {};

 public:
  /// The size is taken on trust; a file that turns out unreadable is logged once and draws nothing.
  static std::shared_ptr<Texture> FromFile(std::filesystem::path png, int width, int height);
  /// Null unless the bytes are a PNG or JPEG picture.
  static std::shared_ptr<Texture> FromEncoded(std::span<const std::uint8_t> encoded);
  static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);

  Texture(Key, int width, int height) : m_width(width), m_height(height) {}

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Vec2 Size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
  /// Texture pixels as the fractions that vertices carry.
  Rect ToFractions(const Rect& source) const {
    return {source.x / m_width, source.y / m_height, source.width / m_width, source.height / m_height};
  }

  const Bitmap& Pixels() const;
  void Write(const Bitmap& patch, int x, int y);
  /// The recoloured twin, made on first use. Later writes reach it too. A picture in white alone, as a
  /// font's ink is, stays as it is under either effect and serves as its own twin.
  const Texture& With(TextureEffect effect) const;

  /// A picture within a texture.
  struct Part {
    const Texture* texture;
    Rect source;  ///< texture pixels
  };
  /// The recoloured twin of just the picture at `source`, as `With` makes one of the whole: an atlas of which
  /// a screen greys one button costs that button and not a second atlas.
  Part With(TextureEffect effect, const Rect& source) const;

  /// What the window keeps for a texture between frames.
  struct DeviceCopy {
    std::shared_ptr<void> texture;
    int staleTop = 0;  ///< rows [staleTop, staleBottom) were written since the last upload
    int staleBottom = 0;
  };
  DeviceCopy& Device() const { return m_device; }
  /// Frees pixels that can be decoded again, and says whether there were any; the window calls it once it
  /// holds its own copy.
  bool ReleasePixels() const;

 private:
  Bitmap ReadSource() const;

  struct Twin {
    TextureEffect effect;
    Rect asked;  ///< the source that it was made for
    std::shared_ptr<Texture> texture;
  };
  const Twin& TwinOf(TextureEffect effect, const Rect& source) const;

  int m_width;
  int m_height;
  std::filesystem::path m_file;
  std::weak_ptr<const Texture> m_original;  ///< set in a twin
  glm::ivec2 m_corner{0, 0};                ///< where a twin's top left lies in its original
  TextureEffect m_effect = TextureEffect::None;
  bool m_isWhite = false;  ///< known to hold white pixels alone, which only their alpha tells apart
  mutable Bitmap m_pixels;
  mutable std::vector<Twin> m_twins;
  mutable DeviceCopy m_device;
};

}  // namespace Platform
