/*
 * Loads assets from packed bundles and checks the reference counts, the order of the answers and
 * the outcome of bad input. The fixture writes a few sources, cooks them, packs the result and
 * then initialises the manager, so its tests read real archives. The loader takes requests by
 * bundle and asset name, while the manager holds the open bundles and closes them along with what
 * they depend on. Asynchronous requests are answered in later frames, so tests run frames before
 * they look at the answers.
 */
#include <gmock/gmock.h>

#include "framework/resources/bundles/ab_decrypt_util.h"
#include "framework/resources/bundles/asset_bundle_loader.h"
#include "platform/assets/object_template.h"
#include "platform/codec/zip_archive.h"
#include "platform/device/data_folder.h"
#include "platform/device/file.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tools/cooker/bundles.h"
#include "tools/cooker/recipes.h"

namespace Keltrin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::RunFrames;

using Counts = std::map<std::string, int>;
const std::string kProps = "prefab/props.bytes";  // Needs kRed.
const std::string kRed = "sprite/red.bytes";
const std::string kNotes = "data/notes.bytes";

/// Cooks and packs a few assets that exist nowhere else.
class BundleTest : public testing::Test {
 protected:
  BundleTest() {
    const fs::path& root = DataFolder::Path();
    const auto picture = [](std::string color) {
      // The literal stops right after the opening quote of fill and the next one starts with the
      // closing quote, so "#f00" becomes fill="#f00".
      return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill=")" +
             color + R"("/></svg>)";
    };
    File::Write(root / "source/Sprite/blue.svg", picture("#00f"));
    File::Write(root / "source/Sprite/red.svg", picture("#f00"));
    // This reference to the red sprite is what makes the props bundle depend on the red one.
    File::Write(root / "source/Prefab/Props/buoy.object.xml",
                R"(<object><sprite src="Sprite/red"/></object>)");
    File::Write(root / "source/Data/Notes/one.txt", "1");
    File::Write(root / "source/Data/Notes/two.txt", "2");
    EXPECT_THAT(Cooker::Cook(root / "source", root / "cooked", root / "cache"), IsEmpty());
    AppConst::IsDevelopMode = false;
    Cooker::PackBundles(root / "cooked", PathUtil::PlatformDataPath());
    mgr.InitAssetBundle({});
  }

  // Gives the open bundles by name with their counts, so that one comparison also catches a bundle
  // that should not be open. A closed bundle is absent, not 0.
  Counts OpenBundles() const {
    Counts counts;
    for (const auto& item : mgr.GetLoadedABsInfo()) counts[item->abName] = item->Referenced;
    return counts;
  }

  // Answers are collected in the order they arrive, a null asset as "nothing". The callback holds
  // the fixture's address, so requests must be answered while the test runs.
  LoadedFunc<TextAsset> NoteText() {
    return [this](Asset<TextAsset> asset) { answers.push_back(asset ? asset->text : "nothing"); };
  }

  Testing::LogCapture log;
  AssetBundleMgr& mgr = AssetBundleMgr::Instance();
  AssetBundleLoader& loader = AssetBundleLoader::Instance();
  std::vector<std::string> answers;
};

TEST_F(BundleTest, ATemplateBringsItsPictureAndClosingRunsDownTheDependencies) {
  for (const bool isSync : {true, false}) {
    Handle<SceneObject> buoy;
    loader.LoadGameObject(
        "Prefab/Props.bytes", "buoy", [&](Handle<SceneObject> go) { buoy = go; }, isSync);
    // A synchronous load has called back by the time it returns; an asynchronous one leaves buoy
    // null until frames have run.
    EXPECT_EQ(static_cast<bool>(buoy), isSync);
    RunFrames(10);
    EXPECT_EQ(OpenBundles(), (Counts{{kProps, 1}, {kRed, 1}}));
    // The pixel is read at the corner of the sprite's own rectangle, as the sprite need not start
    // at the texture's origin. Red 255, blue 0 and alpha 255 match the opaque "#f00" of the
    // source.
    const Sprite& sprite = *buoy->GetComponent<SpriteRenderer>()->GetSprite();
    const Pixel pixel = sprite.texture->Pixels().At(sprite.rect.x, sprite.rect.y);
    EXPECT_EQ(std::tuple(pixel.r, pixel.b, pixel.a), std::tuple(255, 0, 255));

    // One unload takes props from 1 to 0 and closes it, which also releases the only hold on the
    // red bundle. The second round of the loop thus starts with nothing open.
    mgr.UnloadAsset(kProps, true);
    EXPECT_THAT(OpenBundles(), IsEmpty());
    EXPECT_FALSE(Assets::Load<Sprite>("Sprite/red"));
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(BundleTest, RequestsOfOneFrameShareAnOpeningAndAreAnsweredInOrder) {
  for (const char* name : {"two", "three", "one"}) loader.LoadTextAsset(kNotes, name, NoteText());
  loader.LoadSprite(kRed, "red", {});
  loader.LoadPrefab(kProps, "buoy", {});
  RunFrames(1);
  // The requests made above are still to be answered in full, so a sweep for unreferenced bundles
  // at this point must not close what they wait for.
  mgr.UnloadNullReferenceAB();
  RunFrames(10);
  EXPECT_THAT(answers, ElementsAre("2", "nothing", "1"));
  // Each request counts, even the one for the missing "three", so the notes stand at 3. Red stands
  // at 2: one for LoadSprite and one as a dependency of props.
  EXPECT_EQ(OpenBundles(), (Counts{{kNotes, 3}, {kProps, 1}, {kRed, 2}}));
  EXPECT_THAT(log.errors, ElementsAre("[AssetBundleLoader]Loaded Asset Is Null:data/notes.bytes->three"));
}

TEST_F(BundleTest, AStaticBundleOutlivesItsCount) {
  mgr.AddStaticAssetBundle(kNotes);
  loader.SyncLoadAssetBundle(kNotes);
  loader.SyncLoadAssetBundle(kProps);
  mgr.UnloadAsset(kNotes, false);
  mgr.UnloadNullReferenceAB();
  // SyncLoadAssetBundle opens a bundle without counting a use. Props therefore stands at 0 and the
  // sweep closes it together with red, while the unload takes the notes from 0 to -1 and their
  // static mark keeps them open. UnloadAllLoadedAB closes static bundles too.
  EXPECT_EQ(OpenBundles(), (Counts{{kNotes, -1}}));
  mgr.UnloadAllLoadedAB();
  EXPECT_THAT(OpenBundles(), IsEmpty());
}

TEST_F(BundleTest, UnknownAndBrokenBundlesAnswerWithNothing) {
  loader.LoadTextAsset("Data/Other.bytes", "one", NoteText());
  // The name is looked up in lower case, as the message shows, and the error is there before any
  // frame has run.
  EXPECT_THAT(log.errors, ElementsAre("[AssetBundleMgr]GetCheckABPakName Error:data/other.bytes"));

  // With the red archive overwritten, props cannot be loaded either, although its own file is
  // intact.
  File::Write(mgr.GetFullLoadPath(kRed), "no archive");
  EXPECT_FALSE(loader.SyncLoadPrefab(kProps, "buoy"));
  loader.LoadTextAsset(kProps, "buoy", NoteText());
  loader.LoadTextAsset(kRed, "red", NoteText());
  RunFrames(10);
  // An unknown bundle, one with a broken dependency and a broken one each still call back, so a
  // caller is not left waiting.
  EXPECT_THAT(answers, ElementsAre("nothing", "nothing", "nothing"));
  EXPECT_THAT(log.errors, testing::Contains(HasSubstr("Dependency Incomplete prefab/props.bytes")));
}

TEST_F(BundleTest, PackagedBundlesOpenAtTheirOffsets) {
  const std::string hash(32, 'f');
  // The archive starts at byte 32, after the hash, and has to be opened from there.
  File::Write(ABDecryptUtil::outputPath() + "notes", hash + File::Read(mgr.GetFullLoadPath(kNotes)));
  EXPECT_EQ(ABDecryptUtil::LoadOffsetAssetBundle("notes", hash)->Read("Data/Notes/two.txt"), "2");

  const fs::path map = DataFolder::Path() / "map";
  ZipWriter writer(map, 1, 1'000'000'000);
  writer.AddBytes("assets/etexturemap.bytes", R"({"abDict":{},"pathMapDict":{"Texture/sea":"t1"}})");
  // A zip archive gets its directory at the end, so it must be finished before its bytes are read
  // back. The copy below puts 111 bytes in front of it.
  writer.Finish();
  File::Write(ABDecryptUtil::mapJsonPath(), std::string(111, '\0') + File::Read(map));
  EXPECT_EQ(ABDecryptUtil::GetABDecryptMap().pathMapDict.at("Texture/sea"), "t1");
  // Clears the folder so that later tests do not find these files.
  fs::remove_all(ABDecryptUtil::outputPath());
}

TEST(GameBundles, TheGamesOwnAssetsPackAndLoad) {
  AppConst::IsDevelopMode = false;
  Testing::LogCapture log;
  Cooker::PackBundles(Assets::Folder(), PathUtil::PlatformDataPath());
  AssetBundleMgr::Instance().InitAssetBundle({});
  for (const char* path : {"Skeleton/boat", "Atlas/BoxFish/treasure_chest", "DynamicFont/GreeceBlack"}) {
    const auto [pakName, assetName] = ResMgr::GetPakAndAssetName(path);
    EXPECT_TRUE(AssetBundleLoader::Instance().SyncLoadObject(pakName, assetName)) << path;
  }
  // An empty list would mean that packing had lost the link between the skeleton and the bundles
  // it needs.
  EXPECT_THAT(AssetBundleMgr::Instance().GetABAllDependencies("skeleton/boat.bytes"),
              testing::Not(IsEmpty()));
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace Keltrin
