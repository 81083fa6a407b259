#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/texture.h"

namespace Platform {

/// A glyph's picture in the atlas that all fonts share.
struct Glyph {
  const Texture* page = nullptr;  ///< null for a glyph without ink; valid for one `AtlasGeneration`
  Rect source;                    ///< texture pixels
  Vec2 offset{0, 0};              ///< from the pen on the baseline to the picture's top left, y down
};

/// A typeface at every size. Measures are fractions of the text size and do not depend on the screen,
/// so a text breaks into the same lines everywhere. Characters that it lacks come from its fallback.
class Font {
 public:
  /// The file is opened on first use; one that cannot be read throws then.
  explicit Font(std::filesystem::path file, std::shared_ptr<const Font> fallback = nullptr);
  ~Font();

  /// The font of every text that names none.
  static std::shared_ptr<const Font> Default();

  float Advance(char32_t character) const;
  float CapHeight() const;

  /// White ink at `pixelSize`, grown on every side by `outlinePixels`.
  const Glyph& GetGlyph(char32_t character, int pixelSize, float outlinePixels) const;
  /// Changes when the atlas has been emptied, after which earlier glyphs must be asked for again.
  static int AtlasGeneration();
  /// Empties an atlas that has grown too large. Called between frames.
  static void TrimAtlas();

 private:
  class Face;
  Face& OpenFace() const;
  const Font& FontFor(char32_t character) const;

  std::filesystem::path m_file;
  std::shared_ptr<const Font> m_fallback;
  mutable std::unique_ptr<Face> m_face;
};

}  // namespace Platform
