/*
 * Cooks small sources written on the spot and checks what comes out: atlas pages, sounds, error
 * messages and the packing of rectangles. The fixture writes into a source folder, cooks it to an
 * output folder, and reads the result back through the page index or the sound file. An empty list
 * from a cook means success, so most tests assert that before they look at the output. The packer
 * is tested directly, without files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>

#include "platform/assets/xml.h"
#include "platform/device/data_folder.h"
#include "tools/cooker/packer.h"
#include "tools/cooker/recipes.h"

namespace Cooker {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Samples per second; the sound tests use it to turn seconds into sample indices.
constexpr int kRate = 44100;

std::string Svg(int side, const std::string& body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">{1}</svg>)", side,
                     body);
}

class CookerTest : public testing::Test {
 protected:
  void Write(const std::string& name, const std::string& content) {
    fs::create_directories((source / name).parent_path());
    std::ofstream(source / name) << content;
  }
  // The cache folder is the same for each call within a test, so a second call can build on the
  // first.
  std::vector<std::string> CookAll() { return Cook(source, output, Platform::DataFolder::Path() / "cache"); }

  /// The cooked pixel at (x, y) from the picture's top left, as 0xRRGGBBAA.
  uint32_t PixelOf(const std::string& path, int x, int y) {
    // The index tells which page holds the picture and where. The offset is added to that place
    // unchecked, so negative values or values past the size read the page around the picture.
    const Platform::XmlDocument index(ReadFile(output / "Pages/index.xml"), "index");
    for (const auto page : index.Root().Children()) {
      for (const auto picture : page.Children()) {
        if (picture.GetString("path") != path) continue;
        const Platform::Vec2 at = picture.GetVec2("at");
        const auto [r, g, b, a] =
            Image::FromPng(ReadFile(output / page.GetString("file"))).At(at.x + x, at.y + y);
        return r << 24 | g << 16 | b << 8 | a;
      }
    }
    // A picture missing from the index fails the test here, and cannot pass for some colour.
    throw std::out_of_range(path);
  }

  std::vector<int16_t> Mix(const std::string& recipe) {
    Write("a.sound", recipe);
    EXPECT_THAT(CookAll(), IsEmpty());
    // The samples follow a WAV header of 44 bytes. Each takes two bytes, hence half as many
    // samples as bytes.
    const std::string data = ReadFile(output / "a.wav").substr(44);
    std::vector<int16_t> samples(data.size() / 2);
    std::memcpy(samples.data(), data.data(), data.size());
    return samples;
  }

  fs::path source = Platform::DataFolder::Path() / "source";
  fs::path output = Platform::DataFolder::Path() / "output";
};

TEST_F(CookerTest, AtlasEdgesAreExtrudedAndClearPixelsTakeTheirNeighboursColour) {
  Write("A/full.svg", Svg(8, R"(<rect width="8" height="8" fill="#f00"/>)"));
  Write("A/dot.svg", Svg(8, R"(<rect x="3" y="3" width="2" height="2" fill="#0f0"/>)"));
  ASSERT_THAT(CookAll(), IsEmpty());

  // The picture covers 0 to 7 on both axes, so -2 and 9 both lie two pixels outside it. Red there
  // shows that the edge was copied outwards.
  EXPECT_EQ(PixelOf("A/full", -2, -2), 0xFF0000FF);
  EXPECT_EQ(PixelOf("A/full", 9, 9), 0xFF0000FF);
  EXPECT_EQ(PixelOf("A/dot", 3, 3), 0x00FF00FFu);
  // This pixel is just left of the dot: fully clear, yet green. Smooth scaling mixes neighbouring
  // pixels, and a black one here would darken the dot's rim.
  EXPECT_EQ(PixelOf("A/dot", 2, 3), 0x00FF0000u);
}

TEST_F(CookerTest, PicturesShareAPageWithTheirFolderOrTheirUIPackage) {
  for (const char* name :
       {"A/x/one.svg", "A/x/two.svg", "A/y/three.svg", "A/four.svg", "UI/P/sub/five.svg", "UI/P/six.svg"})
    Write(name, Svg(8, ""));
  ASSERT_THAT(CookAll(), IsEmpty());

  std::map<std::string, std::string> pageOf;
  const Platform::XmlDocument index(ReadFile(output / "Pages/index.xml"), "index");
  for (const auto page : index.Root().Children()) {
    for (const auto picture : page.Children()) pageOf[picture.GetString("path")] = page.GetString("file");
  }
  // A picture goes by its own folder: A/four does not join those of A/x. Below UI the package
  // decides at whatever depth, so UI/P/sub/five shares a page with UI/P/six.
  EXPECT_EQ(pageOf["A/x/one"], "Pages/A/x.0.png");
  EXPECT_EQ(pageOf["A/x/two"], "Pages/A/x.0.png");
  EXPECT_EQ(pageOf["A/y/three"], "Pages/A/y.0.png");
  EXPECT_EQ(pageOf["A/four"], "Pages/A.0.png");
  EXPECT_EQ(pageOf["UI/P/sub/five"], "Pages/UI/P.0.png");
  EXPECT_EQ(pageOf["UI/P/six"], "Pages/UI/P.0.png");
}

TEST_F(CookerTest, CooksAgainOnlyWhatChangedAndRemovesWhatIsGone) {
  Write("A/_parts.svg", Svg(8, R"(<rect id="r" width="8" height="8" fill="#f00"/>)"));
  Write("A/user.svg", Svg(8, R"(<use href="_parts.svg#r"/>)"));
  Write("B/other.svg", Svg(8, ""));
  Write("Old/note.txt", "x");
  ASSERT_THAT(CookAll(), IsEmpty());
  const auto otherWritten = fs::last_write_time(output / "Pages/B.0.png");

  // Only the file that user.svg refers to changes, not user.svg itself. The blue pixel below
  // therefore shows that the cooker follows references when it decides what to cook again.
  Write("A/_parts.svg", Svg(8, R"(<rect id="r" width="8" height="8" fill="#00f"/>)"));
  fs::remove(source / "Old/note.txt");
  ASSERT_THAT(CookAll(), IsEmpty());

  EXPECT_EQ(PixelOf("A/user", 4, 4), 0x0000FFFFu);
  // An equal time of writing shows that the page of the untouched folder was not written a second
  // time.
  EXPECT_EQ(fs::last_write_time(output / "Pages/B.0.png"), otherWritten);
  EXPECT_FALSE(fs::exists(output / "Old"));
}

TEST_F(CookerTest, ABrokenSourceIsReportedWithItsFileAndLine) {
  const std::vector<std::tuple<std::string, std::string, int>> cases = {
      {"tags.xml", "<a>\n<b>\n</a>", 3},
      {"comma.json", "[\n1,\n]", 3},
      {"slice.svg", "\n<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8' data-slice='5,0,5,0'/>",
       2},
      {"link.svg", Svg(8, "\n\n<use href='_none.svg#a'/>"), 3},
      {"effect.sound", "# fine\nlayer: synth 0.1 sine 440 nonsense 3\n\n", 2},
      {"note.sound", "instrument a: synth 0.1 sine {hz}\nplay a: H4\n\n", 2},
      {"circle.sound", "instrument a: synth 0.1 sine {hz}\npattern p: p\nplay a: p\n\n", 3},
      {"gone.font", "/no/such/font.ttf", 1},
      {"Tables/Fish.json", "{}", 1},
  };
  for (const auto& [name, content, line] : cases) {
    Write(name, content);
    EXPECT_THAT(CookAll(), ElementsAre(HasSubstr(fmt::format("{}:{}: ", name, line))));
    fs::remove(source / name);
  }
}

TEST_F(CookerTest, AScorePlaysItsNotesInTimeAndAtTheAskedPeak) {
  // At tempo 120 a beat lasts 0.5 s. The pattern is one beat of A4 and one of rest, then A5 sounds
  // for two beats: 2 s in all, or 88200 samples.
  const auto samples =
      Mix("tempo 120\npeak -6\ninstrument a: synth {len} sine {hz}\npattern p: A4 -\nplay a: p A5*2");
  const auto cyclesBetween = [&](double from, double to) {
    int cycles = 0;
    // Each rise through zero counts as one cycle. The sample before is read too, so a span must
    // not start at 0.
    for (int i = from * kRate; i < to * kRate; ++i) cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0;
    return cycles;
  };
  EXPECT_NEAR(samples.size(), 2 * kRate, 10);
  // The spans keep 0.1 s away from where notes begin and end. A4 has 440 cycles a second, which
  // makes 132 in 0.3 s.
  EXPECT_NEAR(cyclesBetween(0.1, 0.4), 440 * 0.3, 1);
  EXPECT_EQ(cyclesBetween(0.6, 0.9), 0);
  EXPECT_NEAR(cyclesBetween(1.1, 1.9), 880 * 0.8, 1);
  // A peak of -6 dB is about half of full scale.
  EXPECT_NEAR(std::ranges::max(samples), INT16_MAX / 2, 200);
}

TEST_F(CookerTest, ALoopCarriesItsTailOverItsStart) {
  // The layer runs from 0.8025 s to 1.3025 s, so 0.3025 s of it passes the loop's end and has to
  // sound at the start. At the seam the sine has done 19.75 cycles and is at its trough, so a lost
  // tail would show as a first sample near zero.
  const auto samples = Mix("loop 1\nlayer at 0.8025: synth 0.5 sine 100\nmaster: lowpass 2000");
  ASSERT_EQ(samples.size(), size_t{kRate});
  EXPECT_GT(std::abs(samples.front()), 5000);
  // Playback jumps from the last sample to the first, and a large step between them would click.
  EXPECT_NEAR(samples.front(), samples.back(), 200);
}

TEST(PackerTest, PlacesEveryRectangleOnceWithoutOverlapOnTightPages) {
  std::vector<Size> sizes;
  // The sizes spread without chance: widths from 10 to 99, heights from 10 to 79.
  for (int i = 0; i < 200; ++i) sizes.push_back({10 + i * 37 % 90, 10 + i * 53 % 70});
  const std::vector<PageLayout> pages = Pack(sizes, 512);

  std::multiset<size_t> placed;
  int64_t used = 0, total = 0;
  for (const PageLayout& page : pages) {
    EXPECT_LE(std::max(page.size.width, page.size.height), 512);
    // It starts empty for each page, since rectangles on different pages may have the same
    // coordinates.
    std::vector<Platform::Rect> taken;
    for (const auto [index, x, y] : page.places) {
      const Platform::Rect rect(x, y, sizes[index].width, sizes[index].height);
      EXPECT_TRUE(rect.Max().x <= page.size.width && rect.Max().y <= page.size.height);
      EXPECT_TRUE(std::ranges::none_of(taken, [&](const auto& other) { return other.Overlaps(rect); }));
      taken.push_back(rect);
      placed.insert(index);
      used += sizes[index].Area();
    }
    total += page.size.Area();
  }
  // A multiset keeps duplicates, so this catches a rectangle placed twice as well as one left out.
  for (size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(placed.count(i), 1u);
  EXPECT_GT(used, total * 3 / 4);
}

}  // namespace
}  // namespace Cooker
