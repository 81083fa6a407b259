/*
 * Measures characters and renders them, on demand, into texture pages that all fonts share. A font
 * passes each request to the first font in its fallback chain that has the character, and that
 * font's face answers from its caches or asks SDL_ttf. A rendered glyph is trimmed to its ink,
 * grown if an outline is wanted, and packed into the atlas. Emptying the atlas raises its
 * generation, by which each face notices that its cached glyphs point to pages that are gone.
 */
#include "platform/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/assets/assets.h"

namespace Platform {
namespace {

constexpr std::string_view kDefaultFont = "DynamicFont/GreeceBlack";
/// Measures are read at this size, where rounding to whole pixels no longer shows.
constexpr int kMeasuringSize = 1000;
constexpr int kPageSide = 1024;
constexpr std::size_t kMaxPages = 3;
/// Keeps a glyph's neighbours out of its bilinear samples.
constexpr int kGlyphMargin = 1;
/// White, so that the edge of a glyph fades without darkening.
constexpr Pixel kNoInk{255, 255, 255, 0};

/// Pages of glyph pictures, filled shelf by shelf.
class GlyphAtlas {
 public:
  static GlyphAtlas& Shared() {
    static GlyphAtlas atlas;
    return atlas;
  }

  int Generation() const { return m_generation; }

  // Copies the ink into a page and returns where it lies. Ink of 1022 pixels makes 1024 with its
  // margins and is refused, so it yields a glyph without a page, as empty ink does.
  Glyph Add(const Bitmap& ink, Vec2 offset) {
    const int width = ink.Width() + 2 * kGlyphMargin;
    const int height = ink.Height() + 2 * kGlyphMargin;
    if (ink.IsEmpty() || width >= kPageSide || height >= kPageSide) return {};
    // Must run before the page is looked up, since it may start a new one; the shelf it returns is
    // on the last page.
    Shelf& shelf = ShelfFor(width, height);
    m_pages.back()->Write(ink, shelf.used + kGlyphMargin, shelf.top + kGlyphMargin);
    const Rect source{static_cast<float>(shelf.used), static_cast<float>(shelf.top),
                      static_cast<float>(width), static_cast<float>(height)};
    shelf.used += width;
    // The source rectangle includes the margin, so the offset moves out by the same amount and the
    // ink stays in place.
    return {m_pages.back().get(), source, offset - Vec2{kGlyphMargin, kGlyphMargin}};
  }

  // Drops every page at once when a fourth has been started. Raising the generation is what makes
  // the faces forget their pointers into those pages.
  void Trim() {
    if (m_pages.size() <= kMaxPages) return;
    m_pages.clear();
    m_shelves.clear();
    ++m_generation;
  }

 private:
  struct Shelf {
    int top, height, used;
  };

  // Heights are rounded up to a multiple of 8, so 21 becomes 24, and glyphs of nearly equal height
  // can share a shelf. A new page forgets the old shelves, and room left on earlier pages stays
  // unused. The reference holds only until the next shelf is added.
  Shelf& ShelfFor(int width, int height) {
    constexpr int kShelfStep = 8;
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
      if (shelf.height == shelfHeight && shelf.used + width <= kPageSide) return shelf;
    }
    int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (m_pages.empty() || top + shelfHeight > kPageSide) {
      m_pages.push_back(Texture::FromBitmap(Bitmap(kPageSide, kPageSide, kNoInk)));
      m_shelves.clear();
      top = 0;
    }
    return m_shelves.emplace_back(Shelf{top, shelfHeight, 0});
  }

  std::vector<std::shared_ptr<Texture>> m_pages;
  std::vector<Shelf> m_shelves;  ///< of the last page
  int m_generation = 0;
};

/// The inked part of a rendered glyph, and where its top left lay.
std::pair<Bitmap, Vec2> TrimToInk(const SDL_Surface& argb) {
  // Rows are found by pitch, because a surface may pad them; alpha is the top byte of an ARGB
  // pixel.
  const auto alphaAt = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(argb.pixels) + y * argb.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
  };
  // The box starts inside out, so the first inked pixel sets every side. Right and bottom lie one
  // past the ink, and a surface without ink leaves right at 0.
  int left = argb.w, top = argb.h, right = 0, bottom = 0;
  for (int y = 0; y < argb.h; ++y) {
    for (int x = 0; x < argb.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right <= left) return {};
  Bitmap ink(right - left, bottom - top, kNoInk);
  Pixel* pixel = ink.Pixels().data();
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) (pixel++)->a = alphaAt(x, y);
  }
  return {std::move(ink), Vec2(left, top)};
}

/// The ink as a round pen of `radius` pixels would trace it, larger by that much on every side.
Bitmap Grow(const Bitmap& ink, float radius, int margin) {
  Bitmap grown(ink.Width() + 2 * margin, ink.Height() + 2 * margin, kNoInk);
  const int penSide = 2 * margin + 1;
  std::vector<int> reach;  // 255 for each pixel by which the pen's rim lies beyond this one
  for (int y = -margin; y <= margin; ++y) {
    for (int x = -margin; x <= margin; ++x) {
      // With radius 1 and margin 1 this is 255 at the centre, 0 beside it and -105 at the corners.
      // A solid pixel thus spreads as 255 to its sides and as 150 to its corners.
      reach.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));
    }
  }
  const Pixel* source = ink.Pixels().data();
  for (int y = 0; y < ink.Height(); ++y) {
    for (int x = 0; x < ink.Width(); ++x) {
      const int coverage = (source++)->a;
      if (coverage == 0) continue;
      const int* pen = reach.data();
      for (int penY = 0; penY < penSide; ++penY) {
        // The pen's top left falls on (x, y) here, because the grown picture is shifted by the
        // margin; its centre then lies on the source pixel.
        Pixel* row = grown.Pixels().data() + (y + penY) * grown.Width() + x;
        for (int penX = 0; penX < penSide; ++penX) {
          const int alpha = *pen++ + coverage;
          // The strongest trace wins instead of adding up, so overlapping traces do not thicken a
          // soft rim. Negative sums never pass this test.
          if (alpha > row[penX].a) row[penX].a = static_cast<std::uint8_t>(alpha > 255 ? 255 : alpha);
        }
      }
    }
  }
  return grown;
}

}  // namespace

/// The open font file, with everything that has been measured or rendered from it.
class Font::Face {
 public:
  explicit Face(const std::filesystem::path& file) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot draw text: ") + TTF_GetError());
    m_font = TTF_OpenFont(file.c_str(), m_size);
    if (!m_font) {
      // The destructor does not run when a constructor throws, so the successful TTF_Init is
      // balanced here.
      TTF_Quit();
      throw std::runtime_error("Cannot read the font " + file.string());
    }
    TTF_SetFontHinting(m_font, TTF_HINTING_NONE);
    capHeight = static_cast<float>(Measure(U'H', kMeasuringSize).top) / kMeasuringSize;
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() {
    TTF_CloseFont(m_font);
    TTF_Quit();
  }

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(m_font, character) != 0; }

  // Measured once for each character and kept as a fraction: 500 pixels at the measuring size give
  // 0.5.
  float Advance(char32_t character) {
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew)
      entry->second = static_cast<float>(Measure(character, kMeasuringSize).advance) / kMeasuringSize;
    return entry->second;
  }

  // The reference points into the face's cache and lasts until a later call finds that the atlas
  // has been emptied.
  const Glyph& GetGlyph(char32_t character, int pixelSize, float outlinePixels) {
    constexpr float kOutlineSteps = 4;
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    if (std::exchange(m_generation, atlas.Generation()) != atlas.Generation()) m_glyphs.clear();
    // Quarter steps keep slightly different outlines from each taking atlas space: 1.3 becomes
    // 1.25.
    const float outline = std::round(outlinePixels * kOutlineSteps) / kOutlineSteps;
    const auto [entry, isNew] = m_glyphs.try_emplace({character, pixelSize, outline});
    // Glyphs without ink are stored too, so a space is not rendered again on each request.
    if (isNew) entry->second = Render(character, pixelSize, outline);
    return entry->second;
  }

  float capHeight = 0;

 private:
  struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
  };

  // Leaves the font set to `pixelSize`, and `m_size` must keep matching it, or the size change
  // would be skipped wrongly.
  Metrics Measure(char32_t character, int pixelSize) {
    if (std::exchange(m_size, pixelSize) != pixelSize) TTF_SetFontSize(m_font, pixelSize);
    Metrics metrics;
    TTF_GlyphMetrics32(m_font, character, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top,
                       &metrics.advance);
    return metrics;
  }

  Glyph Render(char32_t character, int pixelSize, float outline) {
    // Also sets the font to the size at which the next call renders, so it has to come first.
    const Metrics metrics = Measure(character, pixelSize);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(m_font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    // The surface starts at the pen and the ascent, or further out where the glyph reaches beyond them.
    const Vec2 pen(std::max(-metrics.left, 0), std::max(metrics.top, TTF_FontAscent(m_font)));
    const auto [ink, corner] = TrimToInk(*surface);
    // With left -2, top 20 and ascent 30, the pen is at (2, 30). Ink found at (0, 10) then gets
    // the offset (-2, -20), left of the pen and above the baseline.
    if (ink.IsEmpty() || outline <= 0) return GlyphAtlas::Shared().Add(ink, corner - pen);
    const int margin = static_cast<int>(std::ceil(outline));
    return GlyphAtlas::Shared().Add(Grow(ink, outline, margin), corner - pen - Vec2(margin, margin));
  }

  TTF_Font* m_font = nullptr;
  int m_size = kMeasuringSize;
  int m_generation = 0;
  // Fractions of the text size, which do not depend on the atlas and so outlive its emptying.
  std::unordered_map<char32_t, float> m_advances;
  std::map<std::tuple<char32_t, int, float>, Glyph> m_glyphs;
};

Font::Font(std::filesystem::path file, std::shared_ptr<const Font> fallback)
    : m_file(std::move(file)), m_fallback(std::move(fallback)) {}

// Defined here because destroying the face needs its complete type.
Font::~Font() = default;

std::shared_ptr<const Font> Font::Default() { return Assets::Require<Font>(kDefaultFont); }

float Font::Advance(char32_t character) const { return FontFor(character).OpenFace().Advance(character); }

float Font::CapHeight() const { return OpenFace().capHeight; }

const Glyph& Font::GetGlyph(char32_t character, int pixelSize, float outlinePixels) const {
  return FontFor(character).OpenFace().GetGlyph(character, pixelSize, outlinePixels);
}

int Font::AtlasGeneration() { return GlyphAtlas::Shared().Generation(); }

void Font::TrimAtlas() { GlyphAtlas::Shared().Trim(); }

Font::Face& Font::OpenFace() const {
  // If opening throws, the pointer stays null and the next use tries again.
  if (!m_face) m_face = std::make_unique<Face>(m_file);
  return *m_face;
}

// The last font in the chain answers even for characters that it lacks. Without a fallback there
// is nothing to choose, so the file need not be opened here.
const Font& Font::FontFor(char32_t character) const {
  return m_fallback && !OpenFace().Has(character) ? m_fallback->FontFor(character) : *this;
}

}  // namespace Platform
