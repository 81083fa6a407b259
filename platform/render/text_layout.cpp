/*
 * Lays out styled text in a box and draws it from glyph quads, keeping two results between calls.
 * The setters only mark the lines as stale; the first query or `Draw` after them runs `Arranged`,
 * which reads the characters, finds the shrink, breaks the lines and places them. `Draw` then
 * rebuilds the ink, the quads ready for the list, when the layout, the scale or the font atlas has
 * changed. The const methods write to these kept results.
 */
#include "platform/render/text_layout.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
/// A box made exactly as large as its text must not break that text by a rounding error.
constexpr float kFitTolerance = 0.01f;
// The floor of the search, used even if the text does not fit at this size.
constexpr float kSmallestShrink = 0.2f;
// Each step halves the range from 0.2 to 1, so 7 steps leave an uncertainty of 0.8 / 128, about
// 0.006.
constexpr int kShrinkSearchSteps = 7;
/// Of the size. A narrower space lets outlined words run together.
constexpr float kNarrowestSpace = 0.26f;
/// Below this size, moving glyphs onto whole pixels would visibly upset their spacing.
constexpr float kSmallestSnappedPixels = 20;
/// Larger text is enlarged from glyphs of this size.
constexpr float kMaxGlyphPixels = 256;

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == U'\n' || code == U'\r'; }
// The range includes the two closing marks, so `MayBreakBetween` has to except them.
bool IsIdeograph(char32_t code) { return code >= 0x2E80 && code <= 0x9FFF; }
bool IsClosingMark(char32_t code) { return code == 0x3001 || code == 0x3002; }

bool MayBreakBetween(char32_t before, char32_t after) {
  return IsSpace(before) || (IsIdeograph(after) && !IsClosingMark(after)) ||
         (IsIdeograph(before) && after < 0x80);
}

/// Decodes the character at `offset` and moves past it.
char32_t NextCharacter(const std::string& text, std::size_t& offset) {
  // A malformed sequence costs one byte and yields one replacement character, so the offset moves
  // on at every call and the loop in `ReadCharacters` ends.
  auto position = text.begin() + static_cast<std::ptrdiff_t>(offset);
  try {
    const char32_t code = utf8::next(position, text.end());
    offset = static_cast<std::size_t>(position - text.begin());
    return code;
  } catch (const utf8::exception&) {
    ++offset;
    return kReplacementCharacter;
  }
}

/// How much of the spare room goes before the text.
template <typename Align>
float LeadingShare(Align align) {
  // Rests on the numeric values of the enumerators: 0 puts none of the room before the text, 1
  // half and 2 all of it.
  return static_cast<float>(align) / 2;
}

/// While a text grows or shrinks it makes do with a few sizes instead of a new one every frame.
float CoarseScale(float scale) { return std::exp2(std::ceil(std::log2(scale) * 2) / 2); }

}  // namespace

void TextLayout::SetText(std::string_view text, std::span<const TextRun> runs) {
  if (text == m_text && std::ranges::equal(runs, m_runs)) return;
  m_text = text;
  m_runs.assign(runs.begin(), runs.end());
  m_lines.isCurrent = false;
}

void TextLayout::SetStyle(const TextStyle& style) {
  if (style == m_style) return;
  m_style = style;
  m_lines.isCurrent = false;
}

void TextLayout::SetBox(Vec2 size) {
  if (size == m_box) return;
  m_box = size;
  m_lines.isCurrent = false;
}

Rect TextLayout::Bounds() const { return Arranged().bounds; }
Vec2 TextLayout::Size() const { return {Bounds().width, Bounds().height}; }
int TextLayout::LineCount() const { return static_cast<int>(Arranged().lines.size()); }
float TextLayout::Shrink() const { return Arranged().shrink; }

// An offset inside a character of several bytes gives the caret before the following character;
// one past the end gives the caret behind the last.
Rect TextLayout::CaretAt(std::size_t byteOffset) const {
  const Lines& lines = Arranged();
  const auto caret = [&](std::size_t line, float x) {
    return Rect{x, lines.lines[line].area.y, 0, lines.lines[line].area.height};
  };
  for (const Character& character : lines.characters) {
    if (character.byteOffset >= byteOffset) return caret(character.line, character.pen.x);
  }
  const Line& last = lines.lines.back();
  // The last line is empty when the text is empty or ends in a newline. `BreakLines` adds a line
  // even then, so `back` is valid, but the last character, if there is one, belongs to the line
  // above.
  if (last.begin == last.end) return caret(lines.lines.size() - 1, last.area.x);
  const Character& character = lines.characters.back();
  return caret(character.line, character.pen.x + character.advance * lines.shrink);
}

const TextLayout::Lines& TextLayout::Arranged() const {
  if (m_lines.isCurrent) return m_lines;
  m_lines.font = m_style.font ? m_style.font : Font::Default();
  ReadCharacters();

  m_lines.shrink = 1;
  if (m_style.shrinkToFit && !Fits(1)) {
    // Bisection: `m_lines.shrink` holds the largest scale found to fit, or the floor, and
    // `tooLarge` the smallest found not to.
    float tooLarge = 1;
    m_lines.shrink = kSmallestShrink;
    for (int step = 0; step < kShrinkSearchSteps; ++step) {
      const float middle = (m_lines.shrink + tooLarge) / 2;
      (Fits(middle) ? m_lines.shrink : tooLarge) = middle;
    }
  }
  // Broken anew, because the last trial in `Fits` may have left the lines of a rejected scale.
  PlaceLines(BreakLines(m_lines.shrink));
  m_lines.isCurrent = true;
  // No valid drawing scale is near 0, so the next `Draw` rebuilds the ink.
  m_ink.scale = 0;
  return m_lines;
}

void TextLayout::ReadCharacters() const {
  m_lines.characters.clear();
  for (std::size_t offset = 0; offset < m_text.size();) {
    Character& character = m_lines.characters.emplace_back();
    character.byteOffset = offset;
    character.code = NextCharacter(m_text, offset);
    character.color = m_style.color;
    character.size = m_style.size;
    // Runs cover bytes from `begin` up to but not including `end`. Where they overlap, the later
    // one decides colour and size, while underlines add up.
    for (const TextRun& run : m_runs) {
      if (character.byteOffset < run.begin || character.byteOffset >= run.end) continue;
      character.color = run.color.value_or(character.color);
      character.underline |= run.underline;
      if (run.size > 0) character.size = run.size;
    }
    if (character.code == U'\t') character.code = U' ';
    // Newlines and other control characters get no advance from the font.
    if (character.code < U' ') continue;
    float advance = m_lines.font->Advance(character.code);
    if (character.code == U' ') advance = std::max(advance, kNarrowestSpace);
    character.advance = advance * character.size;
  }
}

// Gives each line its characters and its size, and returns the size of them all.
Vec2 TextLayout::BreakLines(float shrink) const {
  const std::vector<Character>& characters = m_lines.characters;
  const float maxWidth = m_style.wrap && m_box.x > 0 ? m_box.x + kFitTolerance : INFINITY;
  m_lines.lines.clear();
  m_lines.splitsWord = false;
  Vec2 extent{0, 0};

  const auto addLine = [&](std::size_t begin, std::size_t end) {
    float pen = 0, width = 0;
    // An empty line takes its height from the style, any other from its largest character.
    float size = begin == end ? m_style.size : 0;
    for (std::size_t i = begin; i < end; ++i) {
      pen += characters[i].advance * shrink;
      // Trailing spaces do not count, so they do not shift centred or right-aligned text.
      if (!IsSpace(characters[i].code)) width = pen;
      size = std::max(size, characters[i].size);
    }
    const float height = size * shrink * m_style.lineHeight;
    m_lines.lines.push_back({begin, end, {0, extent.y, width, height}});
    extent = {std::max(extent.x, width), extent.y + height};
  };

  std::size_t begin = 0;
  std::size_t lastBreak = 0;
  float pen = 0;
  for (std::size_t i = 0; i < characters.size();) {
    const char32_t code = characters[i].code;
    // `lastBreak` is the index at which a new line could start; a value not beyond `begin` belongs
    // to an earlier line and is ignored below.
    if (i > begin && !IsSpace(code) && MayBreakBetween(characters[i - 1].code, code)) lastBreak = i;
    pen += characters[i].advance * shrink;
    // Spaces may hang over the edge. Requiring `i > begin` gives each line at least one character,
    // so the loop moves on even in a box narrower than a glyph.
    const bool overflows = pen > maxWidth && i > begin && !IsSpace(code);
    if (!overflows) {
      ++i;
      // A newline closes the line it stands on and is that line's last character.
      if (code != U'\n') continue;
    } else if (lastBreak > begin) {
      // Goes back to measure the carried word again. With advances of 1 and a box 4 wide, "ab cd"
      // overflows at d, breaks at index 3 and continues from c.
      i = lastBreak;
    } else {
      m_lines.splitsWord = true;
    }
    addLine(begin, i);
    begin = i;
    pen = 0;
  }
  addLine(begin, characters.size());
  return extent;
}

bool TextLayout::Fits(float shrink) const {
  const Vec2 extent = BreakLines(shrink);
  // The air above and below the lines may stick out of the box.
  const float air = std::max(m_style.lineHeight - 1, 0.f) * m_style.size * shrink;
  // A side of 0 or less sets no limit. At line height 1.2 and size 20, one line is 24 high with 4
  // of air, so it fits a box 20 high.
  return !m_lines.splitsWord && (m_box.x <= 0 || extent.x <= m_box.x + kFitTolerance) &&
         (m_box.y <= 0 || extent.y - air <= m_box.y + kFitTolerance);
}

void TextLayout::PlaceLines(Vec2 extent) const {
  const float across = LeadingShare(m_style.align);
  // The spare room may be negative: centred text too large for its box then sticks out equally on
  // both sides.
  const float top = (m_box.y - extent.y) * LeadingShare(m_style.verticalAlign);
  m_lines.bounds = {(m_box.x - extent.x) * across, top, extent.x, extent.y};
  for (std::size_t index = 0; index < m_lines.lines.size(); ++index) {
    Line& line = m_lines.lines[index];
    line.area.x = (m_box.x - line.area.width) * across;
    // Adds to the offset from `BreakLines`, so lines may be placed only once after each breaking.
    line.area.y += top;
    const float size = m_style.lineHeight > 0 ? line.area.height / m_style.lineHeight : m_style.size;
    // Centres the capitals on the line: with a height of 24 and capitals 14 high, the baseline
    // lies 19 below the top, leaving 5 above and 5 below.
    Vec2 pen{line.area.x, line.area.y + (line.area.height + m_lines.font->CapHeight() * size) / 2};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      m_lines.characters[i].pen = pen;
      m_lines.characters[i].line = index;
      pen.x += m_lines.characters[i].advance * m_lines.shrink;
    }
  }
}

void TextLayout::Draw(DrawList& list, const Affine& toScreen, const Paint& paint) const {
  constexpr float kScaleTolerance = 1e-4f;
  const float density = list.Density();
  const float scale = MaxScale(toScreen) * density;
  if (m_text.empty() || !(scale > 0 && std::isfinite(scale)) || paint.tint.a <= 0) return;
  Arranged();

  const float previousScale = std::exchange(m_ink.lastDrawnScale, scale);
  // Steady means drawn at the same scale as last time. A changing scale uses coarse steps; once it
  // rests, the next draw rebuilds the ink at the exact scale.
  const bool isSteady = previousScale == 0 || std::abs(scale - previousScale) < kScaleTolerance * scale;
  const float inkScale = isSteady ? scale : CoarseScale(scale);
  // The ink holds atlas pages and positions within them, so it is also rebuilt when the atlas
  // generation changes.
  if (std::abs(inkScale - m_ink.scale) > kScaleTolerance * inkScale ||
      m_ink.atlasGeneration != Font::AtlasGeneration()) {
    BuildInk(inkScale);
  }

  // Glyphs lie on whole real pixels from the origin, so an origin on a whole pixel keeps them sharp.
  Affine placed = toScreen;
  if (isSteady && toScreen.xAxis.y == 0) {
    placed.origin =
        Vec2{std::round(placed.origin.x * density), std::round(placed.origin.y * density)} / density;
  }
  // A stretch stores only its end; it begins where the one before it ended.
  std::size_t begin = 0;
  for (const Ink::Stretch& stretch : m_ink.stretches) {
    list.AddQuads(stretch.page, std::span(m_ink.corners).subspan(begin, stretch.end - begin), placed, paint);
    begin = stretch.end;
  }
}

void TextLayout::BuildInk(float scale) const {
  m_ink.scale = scale;
  m_ink.atlasGeneration = Font::AtlasGeneration();
  m_ink.corners.clear();
  m_ink.stretches.clear();
  const float outline = m_style.outline * m_lines.shrink;
  // Later layers cover earlier ones, hence shadow, outline, then the text itself. Without a
  // colour, the last layer uses each character's own.
  if (m_style.shadowOffset != Vec2{0, 0}) {
    AddInkLayer(outline, m_style.shadowOffset * m_lines.shrink, m_style.shadowColor);
  }
  if (outline > 0) AddInkLayer(outline, {0, 0}, m_style.outlineColor);
  AddInkLayer(0, {0, 0}, std::nullopt);
}

void TextLayout::AddInkLayer(float outline, Vec2 offset, const std::optional<Color>& color) const {
  constexpr float kUnderlineDrop = 0.1f;
  constexpr float kUnderlineThickness = 0.07f;
  const auto snap = [&](float length) { return std::round(length * m_ink.scale) / m_ink.scale; };
  const auto addQuad = [&](const Texture* page, const Rect& area, const Rect& source, const Color& ink) {
    // A new stretch begins whenever the page changes, even back to an earlier page, which
    // preserves the painting order.
    if (m_ink.stretches.empty() || m_ink.stretches.back().page != page) m_ink.stretches.push_back({page, 0});
    const auto corners = QuadCorners(area, page ? page->ToFractions(source) : source, Pixel::From(ink));
    m_ink.corners.insert(m_ink.corners.end(), corners.begin(), corners.end());
    m_ink.stretches.back().end = m_ink.corners.size();
  };

  for (const Character& character : m_lines.characters) {
    const float size = character.size * m_lines.shrink;
    if (character.code <= U' ' || !(size > 0)) continue;
    const float wantedPixels = size * m_ink.scale;
    const float pixels = std::clamp(std::round(wantedPixels), 1.f, kMaxGlyphPixels);
    // The layout length of one glyph pixel. Size 20 at scale 2 asks for 40 pixels of 0.5 each;
    // size 100 at scale 4 would need 400, so 256 pixels of about 0.39 are used.
    const float unit = wantedPixels > kMaxGlyphPixels ? size / pixels : 1 / m_ink.scale;
    const Glyph& glyph = m_lines.font->GetGlyph(character.code, static_cast<int>(pixels), outline / unit);
    if (!glyph.page) continue;
    const float left = pixels < kSmallestSnappedPixels ? character.pen.x : snap(character.pen.x);
    const Rect area{left + snap(offset.x) + glyph.offset.x * unit,
                    snap(character.pen.y) + snap(offset.y) + glyph.offset.y * unit, glyph.source.width * unit,
                    glyph.source.height * unit};
    addQuad(glyph.page, area, glyph.source, color.value_or(character.color));
  }
  for (const Character& character : m_lines.characters) {
    // Underlines belong to the last layer only; shadow and outline pass a colour and skip them.
    if (!character.underline || color) continue;
    const float size = character.size * m_lines.shrink;
    // Each piece is as wide as its character's advance, so neighbours join into one line, and at
    // least one pixel thick at the ink's scale.
    const Rect area{character.pen.x, snap(character.pen.y + size * kUnderlineDrop),
                    character.advance * m_lines.shrink,
                    std::max(size * kUnderlineThickness, 1 / m_ink.scale)};
    addQuad(nullptr, area, {}, character.color);
  }
}

}  // namespace Platform
