/*
 * Lays out text and checks the measurements, or draws it and looks for ink of an exact colour.
 * Laid and Drawn cover the usual path from text, style and box to a bitmap, and InkBounds turns
 * that bitmap back into a rectangle that can be compared with the layout. The last two tests are
 * about what is shared or kept between drawings: the glyph atlas, and memory that a repeated
 * drawing should not need again.
 */
#include "platform/render/rasterizer.h"
#include "platform/render/text_layout.h"
#include "tests/support/allocations.h"
#include "tests/support/pixels.h"

using namespace Platform;
using namespace Testing;

namespace {

// With the default box of zero the text is not fitted to anything, which serves for measuring it.
TextLayout Laid(std::string_view text, const TextStyle& style, Vec2 box = {0, 0}) {
  TextLayout layout;
  layout.SetText(text);
  layout.SetStyle(style);
  layout.SetBox(box);
  return layout;
}

Bitmap Drawn(const TextLayout& layout, float density = 1) {
  DrawList list;
  list.Reset({200, 100}, density);
  layout.Draw(list, {});
  return Rasterize(list);
}

/// Around the pixels of exactly that colour.
Rect InkBounds(const Bitmap& picture, Pixel ink) {
  Vec2 min{1e6f, 1e6f}, max{0, 0};
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // Blended pixels at the edge of a glyph differ from the ink and do not count, so the bounds
      // may be slightly tight.
      if (picture.At(x, y) != ink) continue;
      min = glm::min(min, Vec2(x, y));
      max = glm::max(max, Vec2(x + 1, y + 1));
    }
  }
  // A match sets max.x to at least 1, so zero means that no ink was found.
  return max.x > 0 ? Rect::FromCorners(min, max) : Rect{};
}

const TextStyle kCentered{.size = 40, .align = TextAlign::Center, .verticalAlign = TextVerticalAlign::Middle};

TEST(Text, BreaksLines) {
  // The box is measured instead of fixed, so the cases do not depend on the font's widths.
  const float twoWords = Laid("reel reel", {}).Size().x;
  // Trailing spaces do not start a line, but a trailing line break does: "a", "", "b" and "" make
  // four. A word too long for the box is split, and Chinese characters break without spaces.
  const std::pair<const char*, int> cases[] = {
      {"", 1},         {"reel reel", 1},        {"reel reel reel", 2}, {"reel reel     ", 1},
      {"a\n\nb\n", 4}, {"reelreelreelreel", 2}, {"鱼鱼鱼鱼鱼", 2},
  };
  for (const auto& [text, lines] : cases) {
    const TextLayout layout = Laid(text, {.wrap = true}, {twoWords, 0});
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_LE(layout.Size().x, twoWords + 0.1f) << text;
  }
  EXPECT_EQ(Laid("reel reel reel", {}, {twoWords, 0}).LineCount(), 1);
  // Even a box narrower than one letter takes a letter on each line, so breaking comes to an end.
  EXPECT_EQ(Laid("abc", {.wrap = true}, {1, 0}).LineCount(), 3);
}

TEST(Text, ShrinksJustEnoughAndNeverSplitsAWordToFit) {
  EXPECT_EQ(Laid("ok", {.shrinkToFit = true}, {100, 28}).Shrink(), 1);
  for (const bool wrap : {false, true}) {
    const TextLayout layout = Laid("Congratulations", {.wrap = wrap, .shrinkToFit = true}, {100, 200});
    EXPECT_EQ(layout.LineCount(), 1);
    // One line, although the height has room for more: the word is shrunk, not split. The lower
    // bound of 97 catches shrinking too far.
    EXPECT_THAT(layout.Size().x, testing::AllOf(testing::Gt(97), testing::Le(100.1f)));
  }
}

TEST(Text, CapitalsSitInTheMiddleWithTheirOutlineAroundThem) {
  TextStyle style = kCentered;
  style.outline = 4;
  style.outlineColor = {1, 0, 0, 1};
  const Bitmap picture = Drawn(Laid("HEH", style, {200, 100}));
  const Rect fill = InkBounds(picture, kWhite);
  const Rect outline = InkBounds(picture, kRed);
  EXPECT_LE(glm::distance(fill.Center(), Vec2(100, 50)), 1.5f);
  // The outline adds 4 on each side and so 8 to both sizes.
  EXPECT_EQ(outline, (Rect{fill.x - 4, fill.y - 4, fill.width + 8, fill.height + 8}));
}

TEST(Text, IsRasterisedAtTheRealDensity) {
  const TextLayout layout = Laid("H", kCentered, {200, 100});
  const float height = InkBounds(Drawn(layout), kWhite).height;
  Drawn(layout, 4);
  const Bitmap dense = Drawn(layout, 4);
  const Rect ink = InkBounds(dense, kWhite);
  // Four times the density gives four times the pixels; the margin of 6 allows for rounding at the
  // edges.
  EXPECT_NEAR(ink.height, height * 4, 6);
  // An enlarged glyph would fade over four pixels.
  EXPECT_EQ(dense.At(static_cast<int>(ink.x) - 2, static_cast<int>(ink.Center().y)), kBlack);
}

TEST(Text, RunsColourTheirOwnCharacters) {
  TextLayout layout = Laid("", kCentered, {200, 100});
  // Runs and carets count bytes. The é takes bytes 0 and 1, so 2 to 3 is the first H alone, and 4
  // is the end of the text.
  layout.SetText("éHH", std::array{TextRun{2, 3, Color{0, 1, 0, 1}}});
  const Rect green = InkBounds(Drawn(layout), kGreen);
  EXPECT_GT(green.x, layout.CaretAt(2).x);
  EXPECT_LT(green.Max().x, layout.CaretAt(3).x);
  EXPECT_NEAR(layout.CaretAt(4).x, layout.Bounds().Max().x, 0.01f);
}

TEST(Text, FallsBackForMissingGlyphsAndSurvivesBrokenBytes) {
  // If both characters fell back to the same placeholder box, the pictures would be equal.
  EXPECT_FALSE(std::ranges::equal(Drawn(Laid("鱼", {})).Pixels(), Drawn(Laid("水", {})).Pixels()));
  // Each broken byte becomes one replacement character, including the one that begins a sequence
  // and is cut off.
  EXPECT_EQ(Laid("a\xFF\xE9", {}).Size(), Laid("a\uFFFD\uFFFD", {}).Size());
}

TEST(Text, LooksTheSameAfterTheAtlasOverflowed) {
  const TextLayout layout = Laid("Hook", kCentered, {200, 100});
  const Bitmap before = Drawn(layout);
  // Fills the atlas with large letters until it has to start over, which raises the generation;
  // the bound on the size ends the loop if that does not happen. The layout was drawn before, so
  // it must find its glyphs anew.
  for (int size = 256; size > 200 && Font::AtlasGeneration() == 0; --size) {
    for (char32_t letter = U'A'; letter <= U'Z'; ++letter) Font::Default()->GetGlyph(letter, size, 0);
    Font::TrimAtlas();
  }
  ASSERT_NE(Font::AtlasGeneration(), 0);
  EXPECT_TRUE(std::ranges::equal(Drawn(layout).Pixels(), before.Pixels()));
}

TEST(Text, PulsingAllocatesNothingOnceItHasGoneRound) {
  const TextLayout layout = Laid("Tap", {.outline = 2});
  DrawList list;
  float phase = 0;
  const auto pulse = [&] {
    for (int frame = 0; frame < 50; ++frame) {
      list.Reset({200, 100});
      // The phase runs on from one pulse to the next. Fifty steps of 0.37 are almost three full
      // turns, so the first pulse has covered the whole range of scales, though the second does
      // not repeat the exact same ones.
      layout.Draw(list, Affine::From({0, 0}, 0, Vec2(1 + 0.2f * std::sin(phase += 0.37f))));
    }
  };
  pulse();
  EXPECT_EQ(AllocationsDuring(pulse), 0u);
}

}  // namespace
