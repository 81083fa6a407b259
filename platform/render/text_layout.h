#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/font.h"

namespace Platform {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Lengths are in the units of the box that the text is laid out in, usually design pixels.
struct TextStyle {
  std::shared_ptr<const Font> font;  ///< null for the default font
  float size = 28;
  Color color{1, 1, 1, 1};
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  Vec2 shadowOffset{0, 0};  ///< y down; zero for no shadow
  Color shadowColor{0, 0, 0, 0.5f};
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  float lineHeight = 1.2f;   ///< times the size; capitals are centred in their line
  bool wrap = false;         ///< break at spaces, between ideographs, or inside a word wider than the box
  bool shrinkToFit = false;  ///< lower the size until the text fits the box

  bool operator==(const TextStyle&) const = default;
};

/// A stretch of text, in bytes, with a look of its own.
struct TextRun {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::optional<Color> color;
  float size = 0;  ///< 0 for the style's
  bool underline = false;

  bool operator==(const TextRun&) const = default;
};

/// A text set in a box whose top left is (0, 0). Keep one for each text on screen: setters ignore an
/// unchanged value, and lines and glyphs are worked out again only when something did change. Glyphs are
/// rasterised at the size at which they really appear. Bytes that are not UTF-8 show as U+FFFD.
class TextLayout {
 public:
  /// Where runs overlap, the later one holds.
  void SetText(std::string_view text, std::span<const TextRun> runs = {});
  void SetStyle(const TextStyle& style);
  /// A side of 0 sets no limit; the text is then aligned around that coordinate.
  void SetBox(Vec2 size);

  const std::string& Text() const { return m_text; }
  const TextStyle& Style() const { return m_style; }

  /// What the lines take up, after wrapping and shrinking.
  Rect Bounds() const;
  Vec2 Size() const;
  int LineCount() const;
  /// 1, or the factor by which `shrinkToFit` lowered the size.
  float Shrink() const;
  /// A line-high rectangle without width before the character at `byteOffset`, or after the last one.
  Rect CaretAt(std::size_t byteOffset) const;

  void Draw(DrawList& list, const Affine& toScreen, const Paint& paint = {}) const;

 private:
  struct Character {
    char32_t code = 0;
    std::size_t byteOffset = 0;
    Color color;
    bool underline = false;
    float size = 0;     ///< before shrinking
    float advance = 0;  ///< before shrinking
    Vec2 pen{0, 0};     ///< on the baseline
    std::size_t line = 0;
  };
  struct Line {
    std::size_t begin = 0, end = 0;  ///< characters
    Rect area;
  };
  struct Lines {
    bool isCurrent = false;
    std::shared_ptr<const Font> font;
    std::vector<Character> characters;
    std::vector<Line> lines;
    Rect bounds;
    float shrink = 1;
    bool splitsWord = false;
  };
  struct Ink {
    struct Stretch {
      const Texture* page = nullptr;
      std::size_t end = 0;  ///< corners
    };
    float scale = 0;  ///< real pixels to a unit that the glyphs were made for; 0 when there are none
    float lastDrawnScale = 0;
    int atlasGeneration = 0;
    std::vector<Vertex> corners;
    std::vector<Stretch> stretches;
  };

  const Lines& Arranged() const;
  void ReadCharacters() const;
  Vec2 BreakLines(float shrink) const;
  bool Fits(float shrink) const;
  void PlaceLines(Vec2 extent) const;
  void BuildInk(float scale) const;
  void AddInkLayer(float outline, Vec2 offset, const std::optional<Color>& color) const;

  std::string m_text;
  std::vector<TextRun> m_runs;
  TextStyle m_style;
  Vec2 m_box{0, 0};
  mutable Lines m_lines;
  mutable Ink m_ink;
};

}  // namespace Platform
