/*
 * Assets are loaded from a test folder through the manager, its static and dynamic caches, the
 * loaders built on them, preloads and object pools; bundle naming and version parsing are checked
 * at the end. A loader looks in the caches and records what it brought in, so that clearing it
 * removes its own entries. Asynchronous loads and preloads need frames to run before they answer.
 * Missing assets are mostly logged and yield an empty result, and the captured log shows how often
 * that happened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/dispatchers.h"
#include "framework/resources/ab_pak.h"
#include "framework/resources/g_object_pool.h"
#include "framework/resources/graphics_mgr.h"
#include "framework/resources/load_pipeline_mgr.h"
#include "framework/resources/res_mgr.h"
#include "framework/resources/resources_loader.h"
#include "framework/resources/version_mgr.h"
#include "platform/assets/asset_source.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_assets.h"

namespace Keltrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RunFrames;

// The same path serves several kinds: asked for as a prefab it yields a template, and as a sprite
// the picture named red.
const std::string kThing = "Probe/thing";
const std::string kNote = "Probe/note";

class LoadingTest : public testing::Test {
 protected:
  // The test assets are put in place before the pipeline is initialised. The manager and pipeline
  // are shared singletons, whereas the two loaders are new for each test.
  LoadingTest() {
    Testing::UseTestAssets();
    pipeline.Init();
  }

  Testing::LogCapture log;
  ResMgr& mgr = ResMgr::Instance();
  LoadPipelineMgr& pipeline = LoadPipelineMgr::Instance();
  AssetLoader loader;
  DynamicAssetLoader dynamicLoader;
};

TEST_F(LoadingTest, EachKindYieldsItsOwnFormAndTheManagerCachesNothing) {
  // A prefab is one shared template, so two loads compare equal; a game object is a new copy each
  // time.
  EXPECT_EQ(mgr.SyncLoadPrefab(kThing), mgr.SyncLoadPrefab(kThing));
  EXPECT_NE(mgr.SyncLoadGameObject(kThing), mgr.SyncLoadGameObject(kThing));
  EXPECT_EQ(mgr.SyncLoadSprite(kThing)->name, "red");
  EXPECT_EQ(mgr.SyncLoadSprite("Probe/disc")->name, "disc");
  EXPECT_EQ(mgr.SyncLoadObject(kNote).As<TextAsset>()->text, "hello\n");
  EXPECT_TRUE(mgr.SyncLoadAnimatorController("Skeleton/puppet"));
  EXPECT_THAT(log.errors, IsEmpty());
  EXPECT_THAT(mgr.GetCacheAssetsInfo(), IsEmpty());

  // A path of the wrong kind and a path that doesn't exist fail alike: an empty result and the
  // same message.
  EXPECT_FALSE(mgr.SyncLoadAudioClip(kNote));
  EXPECT_FALSE(mgr.SyncLoadGameObject("none"));
  EXPECT_THAT(log.errors, ElementsAre("[ResourcesLoader]Load Asset Is Null:Probe/note",
                                      "[ResourcesLoader]Load Asset Is Null:none"));
}

TEST_F(LoadingTest, ACallbackRunsOnceAtItsTimeAlsoForAMissingOrBrokenAsset) {
  std::vector<bool> found;
  const auto note = [&](const AnyAsset& asset) { found.push_back(bool(asset)); };
  mgr.LoadTextAsset(kNote, note, true);
  mgr.Load<TextAsset>(kNote, note);
  mgr.LoadSprite("none", note);
  mgr.LoadPrefab("Probe/broken", note);
  // Neither the generic kind nor the number 14 ever calls back, even though the load is asked for
  // at once. The four entries found below belong to the four calls above.
  mgr.LoadTypeAsset(kNote, UAssetType::Generic, note, true);
  mgr.LoadTypeAsset(kNote, UAssetType{14}, note, true);
  // Just the load marked as immediate has answered so far; the others wait for frames.
  EXPECT_THAT(found, ElementsAre(true));
  RunFrames(3);
  EXPECT_THAT(found, ElementsAre(true, true, false, false));
}

TEST_F(LoadingTest, ARequestAnswersThroughTheCallbackOfItsKindAlone) {
  std::vector<std::string> called;
  // The field name is copied into the inner function because the parameter is gone by the time
  // that function is called. The list is captured by reference, since it lives as long as the
  // test.
  const auto noting = [&](std::string field) { return [&called, field] { called.push_back(field); }; };
  ResLoadRequest request{.loadedObjectFunc = noting("object"),
                         .loadedGameObjectFunc = noting("gameObject"),
                         .loadedSpriteFunc = noting("sprite"),
                         .loadedTextureFunc = noting("texture"),
                         .loadedAudioClipFunc = noting("audioClip"),
                         .loadedTextAssetFunc = noting("textAsset"),
                         .loadedMaterialFunc = noting("material"),
                         .loadedShaderFunc = noting("shader"),
                         .loadedFontFunc = noting("font"),
                         .LoadedVideoClipFunc = noting("videoClip"),
                         .loadedRuntimeAnimatorControllerFunc = noting("animatorController"),
                         .loadedScriptableObjectFunc = noting("scriptableObject")};
  for (int kind = 0; kind <= 14; ++kind) {
    request.assetType = UAssetType{kind};
    request.OnLoaded({});
  }
  // Fifteen values give fourteen calls: the first three share the object callback, and one value
  // has no callback at all.
  EXPECT_THAT(called, ElementsAre("object", "object", "object", "gameObject", "sprite", "texture",
                                  "audioClip", "textAsset", "material", "shader", "font", "videoClip",
                                  "animatorController", "scriptableObject"));

  std::vector<AnyAsset> forwarded;
  const auto keep = [&](const AnyAsset& asset) { forwarded.push_back(asset); };
  for (const UAssetType kind : {UAssetType::Prefab, UAssetType::Sprite, UAssetType::TextAsset})
    mgr.LoadTypeAsset(kind == UAssetType::TextAsset ? kNote : kThing, kind, keep, true);
  mgr.LoadTypeAsset(kThing, UAssetType::GameObject, keep, true);
  // The size is asserted before the entries are indexed. All four loads were immediate, so no
  // frame is needed.
  ASSERT_EQ(forwarded.size(), 4u);
  EXPECT_EQ(forwarded[0].As<ObjectTemplate>(), mgr.SyncLoadPrefab(kThing));
  EXPECT_EQ(forwarded[1].As<Sprite>()->name, "red");
  EXPECT_EQ(forwarded[2].As<TextAsset>()->text, "hello\n");
  EXPECT_TRUE(InstanceIn(forwarded[3]));
}

TEST_F(LoadingTest, ADynamicLoaderCachesOneEntryAPathAndPrefersItToTheStaticOne) {
  mgr.AddCache(kNote, std::make_shared<TextAsset>("static"));
  // The first entry for a path stays, so this one is ignored.
  mgr.AddCache(kNote, std::make_shared<TextAsset>("too late"));
  mgr.AddDynamicCache(kNote, std::make_shared<TextAsset>("dynamic"));
  EXPECT_EQ(loader.SyncLoadTextAsset(kNote)->text, "static");
  // Both caches now hold the path. The plain loader sees the static entry and the dynamic loader
  // puts its own cache first, falling back to the static one when that is cleared.
  EXPECT_EQ(dynamicLoader.SyncLoadTextAsset(kNote)->text, "dynamic");
  mgr.ClearDynamicCache();
  EXPECT_EQ(dynamicLoader.SyncLoadTextAsset(kNote)->text, "static");

  EXPECT_NE(dynamicLoader.SyncLoadGameObject(kThing), dynamicLoader.SyncLoadGameObject(kThing));
  // What is cached is the template, not the copies made from it.
  EXPECT_TRUE(dynamicLoader.GetInDynamicCache<ObjectTemplate>(kThing));
  // The path already holds a template, and there is one entry a path, so the sprite at the same
  // path can't be had through this loader.
  EXPECT_FALSE(dynamicLoader.SyncLoadSprite(kThing));

  dynamicLoader.SyncLoadPrefab("none");
  dynamicLoader.SyncLoadPrefab("none");
  // The second request finds the empty entry and so doesn't log again.
  EXPECT_EQ(log.errors.size(), 1u) << "a failure is cached too";
  EXPECT_THAT(mgr.GetDynamicAssetsCacheInfo(), ElementsAre(kThing, "none"));
  dynamicLoader.ClearCache();
  EXPECT_THAT(mgr.GetDynamicAssetsCacheInfo(), IsEmpty());
  EXPECT_THROW(mgr.GetInDynamicCache<ObjectTemplate>(kThing), std::out_of_range);
}

TEST_F(LoadingTest, ALoaderClearsWhatItMissedUnlessItWasReleased) {
  // Loading through the plain loader leaves the manager's cache as it was, but the path is noted
  // as missed.
  loader.SyncLoadTextAsset(kNote);
  EXPECT_FALSE(mgr.HasCache(kNote));
  EXPECT_TRUE(loader.GetCache<TextAsset>(kNote, UAssetType::TextAsset));
  // The path was noted twice, by the load and by GetCache, so clearing deletes it twice; the
  // second deletion finds nothing and logs the one error.
  loader.ClearCache();
  EXPECT_FALSE(mgr.HasCache(kNote));
  EXPECT_THAT(log.errors, ElementsAre("[ResMgr]Del Cache Asset Is Null:Probe/note")) << "it was missed twice";

  const auto owner = SceneObject::Create("owner");
  owner->AddComponent<DynamicAssetLoaderComponent>()->Set(&dynamicLoader);
  dynamicLoader.SyncLoadTextAsset(kNote);
  // Destroying the owner releases its loader, which forgets what it loaded. The later clearing
  // therefore leaves the entry in the dynamic cache.
  owner->Destroy();
  dynamicLoader.ClearCache();
  EXPECT_TRUE(mgr.HasDynamicCache(kNote));
}

TEST_F(LoadingTest, CollectingFreesOnlyWhatNothingHolds) {
  // Weak pointers observe the assets without keeping them alive, so the dynamic cache is what
  // saves the second one.
  const std::weak_ptr<const TextAsset> loose = mgr.SyncLoadTextAsset(kNote);
  const std::weak_ptr<const ObjectTemplate> cached = dynamicLoader.SyncLoadPrefab(kThing);
  StartRoutine(mgr, ResMgr::GCAssets(true));
  // The collection is a routine, so it needs frames to finish.
  RunFrames(2);
  EXPECT_TRUE(loose.expired());
  EXPECT_FALSE(cached.expired());
}

TEST_F(LoadingTest, TheTextureBundleIsReadByMappedName) {
  // Before a bundle source is set, the load throws instead of returning an empty sprite.
  EXPECT_ANY_THROW(ResourcesLoader::Instance().DecryptSyncLoad<Sprite>("Sprite/ball"));
  mgr.textureDecryptAB = std::make_shared<FolderSource>(Assets::Folder() / "../test-assets");
  mgr.textureDecryptABMap.pathMapDict["Sprite/ball"] = "Probe/disc";
  EXPECT_EQ(ResourcesLoader::Instance().DecryptSyncLoad<Sprite>("Sprite/ball")->name, "disc");
}

TEST_F(LoadingTest, APreloadStartsFiveLoadsAFrameAndCountsFailures) {
  AssetTable table{{kNote, UAssetType::TextAsset}};
  // One real asset and eleven missing ones make twelve, more than two frames' worth.
  for (int i = 1; i < 12; ++i) table["none" + std::to_string(i)] = UAssetType::Object;
  int loaded = 0, loadedAtCompletion = 0;
  const auto onProgress = [&](int count, int total) {
    // Progress must rise by one with each call, whether or not the asset was found.
    EXPECT_EQ(count, ++loaded);
    EXPECT_EQ(total, 12);
  };
  pipeline.PreLoad(7, &loader, table, onProgress, [&] { loadedAtCompletion = loaded; });

  std::vector<int> byFrame;
  for (int frame = 0; frame < 5; ++frame) {
    RunFrames();
    byFrame.push_back(loaded);
  }
  // Nothing is counted in the first two frames, then at most five a frame: 5, 10, and the
  // remaining 2.
  EXPECT_THAT(byFrame, ElementsAre(0, 0, 5, 10, 12));
  EXPECT_EQ(loadedAtCompletion, 12);
  // The failed loads have entries too, which is why the cache holds twelve.
  EXPECT_EQ(mgr.GetCacheAssetsInfo().size(), 12u);
}

TEST_F(LoadingTest, APreloadIdIsTakenUntilItIsUnloaded) {
  mgr.AddCache(kThing, mgr.SyncLoadPrefab(kThing));
  const AssetTable table{{kNote, UAssetType::TextAsset}, {kThing, UAssetType::Prefab}};
  int completions = 0;
  const auto preload = [&](int id, const AssetTable& assets) {
    pipeline.PreLoad(id, &loader, assets, nullptr, [&] { ++completions; });
  };

  // An empty table completes at once and doesn't occupy its id, so the next call may use 1 again.
  preload(1, {});
  EXPECT_EQ(completions, 1);
  preload(1, table);
  // A preload is still running, so this one is refused even though its id is free, and its
  // completion is never called.
  preload(2, table);
  RunFrames(5);
  preload(1, table);
  EXPECT_EQ(completions, 2);
  EXPECT_THAT(log.errors, ElementsAre("[LoadPipelineMgr]Error:PreLoading Now",
                                      "[LoadPipelineMgr]Error:Repeat PreLoad 1"));

  // Unloading frees the id and removes just what this preload had added, so the note goes and the
  // thing stays.
  pipeline.UnloadPreLoad(1);
  EXPECT_THAT(mgr.GetCacheAssetsInfo(), ElementsAre(kThing)) << "it was cached before the preload";
  preload(1, table);
  RunFrames(5);
  EXPECT_EQ(completions, 3);
}

TEST_F(LoadingTest, PermanentGraphicsAreAtHandWhenTheLoadIsAnnounced) {
  Asset<Shader> shader;
  AppDispatcher::Instance().AddListener(AppMsg::System_PermanentAssetsInitComplete,
                                        [&] { shader = GraphicsMgr::Instance().GetShader("Probe/glow"); });
  mgr.SetPermanentAssets({{"Probe/glow", UAssetType::Shader}, {"DynamicFont/GreeceBlack", UAssetType::Font}});
  mgr.InitPermanentAssets();
  RunFrames(5);

  ASSERT_TRUE(shader);
  EXPECT_EQ(shader->blend, BlendMode::Additive);
  EXPECT_TRUE(GraphicsMgr::Instance().GetFont("DynamicFont/GreeceBlack"));
  // The path is known as a shader only; each kind is looked up separately, and an unknown entry
  // throws.
  EXPECT_THROW(GraphicsMgr::Instance().GetMaterial("Probe/glow"), std::out_of_range);
}

TEST_F(LoadingTest, APoolReusesItsCopiesInOrderAndOutlivesTheCache) {
  const auto shelf = SceneObject::Create("shelf");
  const auto stage = SceneObject::Create("stage");
  stage->SetLocalPosition({5, 5, 0});
  GObjectPool pool;
  pool.Init(&dynamicLoader, kThing, shelf, stage);
  // The pool must hold on to its template itself, because the cache entry is gone and unused
  // assets are unloaded before the first copy is made.
  mgr.ClearDynamicCache();
  Assets::UnloadUnused();

  const auto first = pool.Get();
  const auto second = pool.Get();
  // The copy keeps its own offset of (1, 2) below the stage at (5, 5).
  EXPECT_EQ(first->Position(), Vec3(6, 7, 0));
  // The stage isn't a copy of this pool, so the release leaves it alone.
  pool.Release(stage);
  EXPECT_TRUE(stage->IsActive());
  pool.ReleaseAll();
  EXPECT_EQ(second->Parent(), shelf);
  // Both copies are free again, and the one made first is handed out first.
  EXPECT_EQ(pool.Get(), first);

  pool.ClearNotActive();
  // The copy in use survives, while the idle one on the shelf is destroyed.
  EXPECT_TRUE(first && !second);
  stage->Destroy();
  const auto third = pool.Get();
  // With the stage gone, a copy is still handed out, now without a parent.
  EXPECT_FALSE(third->Parent());
  pool.Dispose();
  EXPECT_FALSE(third);
  EXPECT_ANY_THROW(pool.Get());
}

TEST_F(LoadingTest, PoolsByPathFindTheOwnerOfACopy) {
  GObjectsPool pools;
  pools.InitLoader(&dynamicLoader);
  const auto thing = pools.Get(kThing);
  const auto disc = pools.Get("Probe/disc");
  // The path doesn't match the copy's pool, so nothing is released. Without a path, the call below
  // finds the right pool by itself.
  pools.Release(kThing, disc);
  EXPECT_TRUE(disc->IsActive());
  pools.Release(disc);
  EXPECT_EQ(pools.Get("Probe/disc"), disc);
  // Clearing a pool destroys its copies even while they are in use, and leaves the other pools
  // untouched.
  pools.ClearPool(kThing);
  EXPECT_TRUE(disc && !thing);
}

TEST(PackingRulesTest, TheTopFolderDecidesTheBundle) {
  // The rules exist only after Init; the same path is accepted below.
  EXPECT_THROW(ABPakUtil::GetABPak("Audio/bgm_main"), std::invalid_argument);
  ABPakConst::Init();
  const std::pair<const char*, const char*> cases[] = {
      {"Module/A/B/C", "Module/A.bytes"},
      {"Shader/Outline", "shared/staticshared.bytes"},
      {"EffectLib/Glow/Mat", "shared/effectlibshared.bytes"},
      {"DynamicFont/Title", "DynamicFont/DynamicFont.bytes"},
      {"Audio/bgm_main", "Audio/bgm_main.bytes"},
      {"Effect/Hit/Spark", "Effect/Hit/Spark.bytes"},
  };
  for (const auto& [path, bundle] : cases) EXPECT_EQ(ABPakUtil::GetABPak(path), bundle);
  // The folder name is case-sensitive, and a module path needs something below the module:
  // Module/A/B would do, Module/A doesn't.
  for (const char* path : {"module/A/B", "Module/A", "Module", ""}) {
    EXPECT_THROW(ABPakUtil::GetABPak(path), std::invalid_argument) << path;
  }
  EXPECT_EQ(ResMgr::GetPakAndAssetName("Module/UI/MainPanel").assetName, "MainPanel");
}

TEST(VersionMgrTest, KeepsEmptyPartsAndReadsWhatIsNoNumberAsZero) {
  // The text splits into 2, an empty part and 7 with a leading space. The empty part stays as the
  // second one and reads as 0, so 7 keeps its third place.
  AppInfoConst::AppVersion = "2.. 7";
  VersionMgr::Instance().Init();
  const auto& version = VersionMgr::Instance().AppVersions;
  EXPECT_EQ(VersionMgr::GetMainVersion(version), 2);
  EXPECT_EQ(VersionMgr::GetSubVersion(version), 0);
  EXPECT_EQ(VersionMgr::GetSmallVersion(version), 7);
  EXPECT_EQ(VersionMgr::GetVersionJoinText(version), "2.. 7");
  // A part that is a number only at its start counts as no number, so 7b gives 0 and not 7. A part
  // that is absent altogether throws instead.
  EXPECT_EQ(VersionMgr::GetMainVersion({"7b"}), 0);
  EXPECT_THROW(VersionMgr::GetSubVersion({"1"}), std::out_of_range);
}

}  // namespace
}  // namespace Keltrin
