/*
 * Fills draw lists, rasterizes them in memory and compares pixels, so that geometry, clipping,
 * batching and paint are judged by the picture they give. Other tests look at the batches
 * themselves, where joining and the choice of texture show. The texture tests cover twins, the
 * altered copies that stand in for a texture under an effect and must follow later writes to it.
 * Files are read late, which is checked by changing them on disk in between.
 */
#include "platform/core/random.h"
#include "platform/device/data_folder.h"
#include "platform/render/rasterizer.h"
#include "tests/support/log_capture.h"
#include "tests/support/pixels.h"

using namespace Platform;
using namespace Testing;

namespace {

struct DrawListTest : testing::Test {
  DrawListTest() { list.Reset({100, 100}); }

  DrawList list;
};

TEST_F(DrawListTest, TranslucentShapesHaveNoSeamsEvenWhenTurnedAndClipped) {
  const auto sprite = PlainSprite(kWhite, 30, 30);
  // Cuts the sprite into nine pieces, whose inner edges are where seams could show.
  sprite->slice = {7, 7, 7, 7};
  for (const float degrees : {0.f, 17.f, 45.f}) {
    list.Reset({100, 100});
    list.PushClip({20, 30, 50, 40});
    list.AddSliced(*sprite, {-45, -45, 90, 90}, Affine::From({45.5f, 50.5f}, degrees), {{1, 1, 1, 0.5f}});
    const Bitmap picture = Rasterize(list);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        const bool isInside = Rect{20, 30, 50, 40}.Contains(Vec2(x, y));
        // Half-transparent white over black gives 128. Pieces that overlapped would give about 191
        // and a gap 0, so one exact value rules out both.
        ASSERT_EQ(picture.At(x, y).r, isInside ? 128 : 0) << x << "," << y << " at " << degrees;
      }
    }
  }
}

TEST_F(DrawListTest, SliceBordersKeepTheirSizeAndClippingKeepsThePicturesPlace) {
  Bitmap framed(40, 40, kRed);
  framed.Paste(Bitmap(20, 20, kBlue), 10, 10);
  const auto sprite = Sprite::Of(Texture::FromBitmap(framed));
  sprite->density = 2;
  // Measured in units, not pixels: at density 2 a border of 6 units covers 12 pixels. The red
  // frame is 10 pixels wide and lies wholly inside it, so it is drawn unstretched, 5 units wide.
  sprite->slice = {6, 6, 6, 6};
  // Starts inside the left border. Red must still end at x = 5; a clip that moved the picture
  // along with the cut would shift that edge.
  list.PushClip({2, 0, 98, 100});
  list.AddSliced(*sprite, {0, 0, 100, 100}, {});

  const Bitmap picture = Rasterize(list);
  EXPECT_EQ(picture.At(1, 50), kBlack);
  EXPECT_EQ(picture.At(4, 50), kRed);
  EXPECT_EQ(picture.At(5, 50), kBlue);
  EXPECT_EQ(picture.At(94, 94), kBlue);
  EXPECT_EQ(picture.At(95, 94), kRed);
}

TEST_F(DrawListTest, PiecesJoinEarlierBatchesWithoutChangingThePicture) {
  const std::array sprites{PlainSprite(kRed), PlainSprite(kGreen), PlainSprite(kBlue)};
  const std::array colors{kRed, kGreen, kBlue};
  Bitmap expected(100, 100, kBlack);
  // A fixed seed, so that a failure can be repeated.
  Random::Seed(3);
  for (int i = 0; i < 150; ++i) {
    const int x = Random::Range(0, 90), y = Random::Range(0, 90);
    list.AddSprite(*sprites[i % 3], Rect::FromCorners(Vec2(x, y), Vec2(x + 10, y + 10)), {});
    // Pasted in the order of the calls, which is the picture that batching has to keep wherever
    // squares overlap.
    expected.Paste(Bitmap(10, 10, colors[i % 3]), x, y);
  }
  EXPECT_TRUE(std::ranges::equal(Rasterize(list).Pixels(), expected.Pixels()));
  // Neighbours in the list differ in texture, so without joining earlier batches there would be
  // 150.
  EXPECT_LT(list.Batches().size(), 40u);
}

TEST_F(DrawListTest, PaintsTintBlendAndEffect) {
  const auto red = PlainSprite(kRed);
  const std::pair<Paint, Pixel> cases[] = {
      {{{0.5f, 1, 1, 1}}, {128, 0, 0}},
      {{Color::White(), BlendMode::Additive}, {255, 0, 255}},
      {{Color::White(), BlendMode::Normal, TextureEffect::Grey}, {76, 76, 76}},
      {{{0, 1, 0, 1}, BlendMode::Normal, TextureEffect::Silhouette}, {0, 255, 0}},
  };
  for (const auto& [paint, expected] : cases) {
    list.Reset({4, 4});
    list.AddSprite(*red, {0, 0, 4, 4}, {}, paint);
    EXPECT_THAT(Rasterize(list, {0, 0, 1, 1}).At(2, 2), IsNearColor(expected, 1));
  }
}

TEST(TextureTest, AGreyTwinGainsWhatIsWrittenLater) {
  const auto page = Texture::FromBitmap(Bitmap(2, 1));
  // Made while the page is still empty and held by reference, so the later write has to reach this
  // same twin.
  const Texture& grey = page->With(TextureEffect::Grey);
  ASSERT_EQ(grey.Pixels().At(1, 0).a, 0);
  Bitmap glyph(1, 1);
  glyph.Pixels()[0] = {255, 0, 0, 255};
  page->Write(glyph, 1, 0);
  EXPECT_THAT(grey.Pixels().At(1, 0), IsNearColor(Pixel{76, 76, 76, 255}, 1));
}

TEST(TextureTest, WhiteInkIsItsOwnTwinUntilAColourIsWritten) {
  // White, though fully transparent: the colour counts, not the alpha. Neither effect changes
  // white, so the page can serve as its own twin.
  const auto page = Texture::FromBitmap(Bitmap(2, 1, {255, 255, 255, 0}));
  page->Write(Bitmap(1, 1, kWhite), 0, 0);
  EXPECT_EQ(&page->With(TextureEffect::Grey), page.get());
  EXPECT_EQ(&page->With(TextureEffect::Silhouette), page.get());

  page->Write(Bitmap(1, 1, kRed), 1, 0);
  const Texture& grey = page->With(TextureEffect::Grey);
  ASSERT_NE(&grey, page.get());
  // The new twin must also hold what was written before it existed.
  EXPECT_EQ(grey.Pixels().At(0, 0), kWhite);
  EXPECT_THAT(grey.Pixels().At(1, 0), IsNearColor(Pixel{76, 76, 76, 255}, 1));
}

TEST_F(DrawListTest, AGreyedPictureCostsATwinOfItselfAloneThatDrawsAsTheWholeWould) {
  // Two pictures side by side, each with the two pixels of repeated edge that an atlas gives it.
  Bitmap atlas(40, 20, kBlue);
  atlas.Paste(Bitmap(14, 14, kRed), 23, 3);
  const auto page = Texture::FromBitmap(atlas);
  // The rectangle leaves out the repeated edge: 25 - 2 = 23 and 10 + 2 x 2 = 14 give back the red
  // square pasted above.
  const Sprite red{.texture = page, .rect = {25, 5, 10, 10}};
  const Paint grey{Color::White(), BlendMode::Normal, TextureEffect::Grey};
  list.AddSprite(red, {10, 10, 80, 80}, {}, grey);

  ASSERT_EQ(list.Batches().size(), 1u);
  const Texture& twin = *list.Batches()[0].texture;
  EXPECT_EQ(twin.Size(), Vec2(14, 14));
  EXPECT_THAT(twin.Pixels().At(0, 0), IsNearColor(Pixel{76, 76, 76, 255}, 1));
  const Bitmap drawn = Rasterize(list);
  // Corners are where a neighbour would bleed in; the blue around the picture would turn grey as
  // 29, far from 76.
  EXPECT_THAT(drawn.At(11, 11), IsNearColor(Pixel{76, 76, 76}, 1));
  EXPECT_THAT(drawn.At(88, 88), IsNearColor(Pixel{76, 76, 76}, 1));
  EXPECT_EQ(drawn.At(5, 5), kBlack);

  Sprite sliced = red;
  sliced.slice = {2, 2, 2, 2};
  list.Reset({100, 100});
  list.AddSliced(sliced, {0, 0, 50, 50}, {}, grey);
  // The same address: slicing changes how the picture is laid out but not which pixels it needs,
  // so the twin is used again.
  EXPECT_EQ(list.Batches()[0].texture.get(), &twin);
  EXPECT_THAT(Rasterize(list).At(49, 49), IsNearColor(Pixel{76, 76, 76}, 1));
}

TEST(TextureTest, ATwinOfOnePictureGainsWhatIsWrittenOverItAndItsEdge) {
  const auto page = Texture::FromBitmap(Bitmap(20, 10));
  const auto [twin, source] = page->With(TextureEffect::Silhouette, {10, 4, 4, 4});
  // The twin covers x 8 to 16 and y 2 to 10 of the page, so the picture starts 2 pixels into it.
  EXPECT_EQ(source, (Rect{2, 2, 4, 4}));
  ASSERT_EQ(twin->Size(), Vec2(8, 8));
  ASSERT_EQ(twin->Pixels().At(0, 6).a, 0);

  // Page rows 8 and 9 are rows 6 and 7 of the twin. The green square ends at x = 2, outside the
  // twin, and must leave it alone.
  page->Write(Bitmap(20, 2, kRed), 0, 8);
  page->Write(Bitmap(2, 2, kGreen), 0, 0);
  EXPECT_EQ(twin->Pixels().At(0, 6), kWhite);
  EXPECT_EQ(twin->Pixels().At(7, 7), kWhite);
  EXPECT_EQ(twin->Pixels().At(0, 5).a, 0);
}

TEST_F(DrawListTest, RoundShapesAreRoundAndFramesHollow) {
  // The radius is cut down to 25, which makes a circle. The middle of pixel (9, 9) is about 22
  // from the centre and inside; that of (5, 5) is about 28 away and outside.
  list.AddRoundedRect({0, 0, 50, 50}, 999, {}, {});
  list.AddRoundedFrame({50, 50, 50, 50}, 0, 5, {}, {});
  const Bitmap picture = Rasterize(list);
  EXPECT_EQ(picture.At(25, 25), kWhite);
  EXPECT_EQ(picture.At(9, 9), kWhite);
  EXPECT_EQ(picture.At(5, 5), kBlack);
  // The frame is 5 thick and starts at x = 50, so 54 is its last column.
  EXPECT_EQ(picture.At(54, 75), kWhite);
  EXPECT_EQ(picture.At(55, 75), kBlack);
}

TEST_F(DrawListTest, RefusesBadGeometry) {
  const std::array<Vertex, 3> vertices{};
  // Index 3 is one past the three vertices. Broken indices throw, whereas sizes that are not
  // finite are passed over, and neither may leave a batch behind.
  EXPECT_THROW(list.AddMesh(nullptr, vertices, std::array{0, 1, 3}, {}), std::out_of_range);
  list.AddRect({0, 0, NAN, 10}, {}, {});
  list.AddRect({0, 0, 10, 10}, Affine::From({0, 0}, 0, {INFINITY, 1}), {});
  EXPECT_TRUE(list.Batches().empty());
}

TEST(Texture, FileIsDecodedOnlyWhenItsPixelsAreNeeded) {
  const auto file = DataFolder::Path() / "é.png";
  Bitmap(3, 2, kRed).SavePng(file);
  const auto texture = Texture::FromFile(file, 3, 2);
  EXPECT_EQ(texture->Size(), Vec2(3, 2));
  // Swapped before the first look at the pixels; blue below proves that the file had not been read
  // yet, although the size was known.
  Bitmap(3, 2, kBlue).SavePng(file);
  EXPECT_EQ(texture->Pixels().At(2, 1), kBlue);

  LogCapture log;
  std::filesystem::resize_file(file, 30);
  const auto broken = Texture::FromFile(file, 3, 2);
  EXPECT_EQ(broken->Pixels().At(0, 0).a, 0);
  // A second request for the same broken file must not log a second error.
  broken->Pixels();
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST(Texture, RefusesWhatIsNoPictureAndReportsAFailedSave) {
  const std::array<std::uint8_t, 6> bytes{'<', 'h', 't', 'm', 'l', '>'};
  EXPECT_EQ(Texture::FromEncoded(bytes), nullptr);
  // Every write to this Linux device fails as if the disk were full.
  EXPECT_THROW(Bitmap(2, 2).SavePng("/dev/full"), std::runtime_error);
}

}  // namespace
