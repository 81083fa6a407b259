/*
 * Exercises the scene-tree helpers, the colour conversions, the asset paths and the main-thread
 * check. The tree tests share a fixture that is built afresh for each of them, so they may
 * destroy, hide or move its nodes freely. The path test switches the process-wide
 * AppConst::IsDevelopMode and leaves it false.
 */
#include "framework/util/engine_util.h"

#include <gmock/gmock.h>

#include <future>

#include "framework/core/app_const.h"
#include "framework/util/color_util.h"
#include "framework/util/component_chain_extend.h"
#include "framework/util/device_const.h"
#include "framework/util/path_util.h"
#include "platform/assets/assets.h"
#include "platform/device/data_folder.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace Keltrin {
namespace {

using testing::ElementsAre;

// The hook below rod comes before the one directly below boat, so a depth-first search meets
// deepHook first, where a breadth-first one would meet spareHook. Parents are declared before
// children because members are initialized in declaration order.
struct Tree : testing::Test {
  Handle<SceneObject> boat = SceneObject::Create("boat");
  Handle<SceneObject> rod = SceneObject::Create("rod", boat);
  Handle<SceneObject> deepHook = SceneObject::Create("hook", rod);
  Handle<SceneObject> spareHook = SceneObject::Create("hook", boat);
};

TEST_F(Tree, SearchesGoDepthFirst) {
  EXPECT_EQ(EngineUtil::RecursionFind(boat, "boat"), boat);
  EXPECT_EQ(EngineUtil::RecursionFind(boat, "hook"), deepHook);
  EXPECT_FALSE(EngineUtil::RecursionFind(boat, "Hook"));

  std::vector<Handle<SceneObject>> found;
  // Results follow the tree, root included, not the order of the names.
  EngineUtil::RecursionFindTransforms({"hook", "boat"}, boat, found);
  EXPECT_THAT(found, ElementsAre(boat, deepHook, spareHook));
}

TEST_F(Tree, LayersAndOrdersReachOnlyActiveDescendants) {
  const auto shown = EngineUtil::GetComponentOrAdd<SpriteRenderer>(spareHook);
  const auto hidden = GameObjectExtend::GetSoleComponent<SpriteRenderer>(deepHook);
  // Only rod is switched off, yet deepHook below it counts as inactive too and keeps layer and
  // order 0.
  rod->SetActive(false);
  GameObjectExtend::SetLayer(boat, "UI");
  EngineUtil::SetSortingOrder(boat, 4);
  EXPECT_NE(spareHook->layer, 0);
  EXPECT_EQ(shown->sortingOrder, 4);
  EXPECT_EQ(deepHook->layer, 0);
  EXPECT_EQ(hidden->sortingOrder, 0);
  EXPECT_THROW(GameObjectExtend::SetLayer(boat, "Sea"), std::out_of_range);
}

TEST_F(Tree, DestroyingIsSafeAtOnceLaterAndTwice) {
  const auto renderer = boat->AddComponent<SpriteRenderer>();
  EngineUtil::Destroy(renderer, 1);
  EngineUtil::Destroy(rod, 1);
  // The children go at once although rod already has a destruction pending; the direct call below
  // and the pending one then meet an object that is gone.
  GameObjectExtend::DestroyAllChild(boat);
  EngineUtil::Destroy(rod);
  EXPECT_EQ(boat->ChildCount(), 0);
  Testing::RunSeconds(0.9);
  EXPECT_TRUE(renderer);
  Testing::RunSeconds(0.2);
  EXPECT_TRUE(boat && !renderer);
}

TEST_F(Tree, ACopiedSpriteIsPlacedByOneChain) {
  const auto original =
      EngineUtil::CreateSpriteGameObject(std::make_shared<Sprite>(Sprite{.name = "cod"}), 3);
  boat->SetPosition({10, 0, 0});
  const Handle<SpriteRenderer> copy = ComponentChainExtend(EngineUtil::Instantiate(original))
                                          .DOSetParent(boat, false)
                                          .LocalScale(2)
                                          .Position({11, 0, 0})
                                          .DOSetSiblingIndex(1);
  const Handle<SceneObject> cod = &copy->Object();
  EXPECT_EQ(cod->name, "cod");
  EXPECT_EQ(copy->sortingOrder, 3);
  // World x 11 less boat's 10 leaves 1; the copy's own scale of 2 does not enter.
  EXPECT_EQ(cod->LocalPosition().x, 1);
  EXPECT_THAT(boat->Children(), ElementsAre(rod, cod, spareHook));
  ComponentChainExtend(copy).DOSetAsFirstSibling().DOSetAsLastSibling();
  EXPECT_THAT(boat->Children(), ElementsAre(rod, spareHook, cod));
}

TEST(ColorUtil, ReadsAndWritesHexadecimalColours) {
  EXPECT_EQ(ColorUtil::ColorToHex({1, 0.5f, 0, 1}), "FF8000FF");
  // 0.5 is written as 80, from 127.5 rounded to 128, and 80 reads back as 128/255, so a round trip
  // is not exact.
  EXPECT_EQ(ColorUtil::HexToColor("ff8000FF"), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_THROW(ColorUtil::HexToColor("#FF8000FF"), std::invalid_argument);

  Color color;
  // Short forms double each digit, so #F804 becomes FF 88 00 44; without alpha digits the colour
  // is opaque.
  for (const auto& [html, hex] : {std::pair{"#f80", "FF8800FF"},
                                  {"#F804", "FF880044"},
                                  {"#123456", "123456FF"},
                                  {"#12345678", "12345678"},
                                  {"Teal", "008080FF"}}) {
    EXPECT_TRUE(ColorUtil::HtmlParseColor(html, color));
    EXPECT_EQ(ColorUtil::ColorToHex(color), hex);
  }
  Testing::LogCapture log;
  for (const char* bad : {"", "#", "#12345", "#12345G", "123456"})
    EXPECT_FALSE(ColorUtil::HtmlParseColor(bad, color)) << bad;
  EXPECT_EQ(log.errors.back(), "[ColorConst]Parse Html String Fairly: 123456");
  // Failed parses leave the output untouched: it still holds Teal from the first loop.
  EXPECT_EQ(ColorUtil::ColorToHex(color), "008080FF");
}

TEST(PathUtil, UpdatableAssetsLeaveThePackageOutsideDevelopMode) {
  const std::string data = DataFolder::Path();
  EXPECT_EQ(PathConst::OperationConfigPath(), data + "/Data/Config/OperationConfig.bytes");
  AppConst::IsDevelopMode = true;
  EXPECT_EQ(PathUtil::PlatformDataPath(), Assets::StreamingFolder().string() + "/www/linux/");
  AppConst::IsDevelopMode = false;
  EXPECT_EQ(PathUtil::FileProtoPlatformDataPath(), "file:///" + data + "/www/linux/");
}

TEST(DeviceConst, KnowsTheMainThreadEvenWhenAnotherAsksFirst) {
  // Waiting on get() makes the worker ask before this thread does; code that took the first caller
  // for the main thread would fail here.
  EXPECT_FALSE(std::async(std::launch::async, DeviceConst::IsRunInMainThread).get());
  EXPECT_TRUE(DeviceConst::IsRunInMainThread());
}

}  // namespace
}  // namespace Keltrin
