/*
 * Loads sprites, materials, texts and object templates by path and checks what comes out. The
 * fixture points the asset store at the test folder, so its tests name assets relative to that
 * folder. Templates are tested by the objects a copy consists of, by the errors that faulty XML
 * gives, and by a walk through the folders that loads each one found. That walk uses no fixture
 * and starts from the store's own root.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/object_template.h"
#include "platform/render/particle_system.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "tests/support/frames.h"
#include "tests/support/test_assets.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

class AssetsTest : public testing::Test {
 protected:
  // A new fixture is made for each test, so the folder is set again even after a test that has
  // reset the store.
  AssetsTest() { Testing::UseTestAssets(); }
};

TEST_F(AssetsTest, APictureKeepsItsSizePivotAndSlicesInASharedAtlas) {
  const auto red = Assets::Require<Sprite>("Probe/red");
  EXPECT_EQ(red->Size(), Vec2(20, 10));
  EXPECT_EQ(red->rect.width, 40);
  EXPECT_EQ(red->pivot, Vec2(0, 1));
  EXPECT_EQ(red->slice.bottom, 4);
  // The rectangle places the picture within the atlas, so pixels count from its corner; 39 is the
  // last of 40 columns.
  EXPECT_EQ(red->texture->Pixels().At(red->rect.x + 39, red->rect.y + 19), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(red->texture, Assets::Require<Sprite>("Probe/disc")->texture);
}

TEST_F(AssetsTest, APathFindsOnlyItsOwnTypeAndNothingOutsideTheFolder) {
  EXPECT_EQ(Assets::Require<Material>("Probe/glow")->renderQueue, 3100);
  EXPECT_FALSE(Assets::Load<Sprite>("Probe/note"));
  EXPECT_FALSE(Assets::Load<TextAsset>("../test-assets/Probe/note"));
  // This path and the one before leave the folder and come back to the note that is listed below,
  // so it is the way there that is refused.
  EXPECT_FALSE(Assets::Load<TextAsset>((Assets::Folder().parent_path() / "test-assets/Probe/note").string()));
  EXPECT_THAT(Assets::List("Probe", ".txt"), ElementsAre("note"));
  // The material was found above, so neither the folder nor a loaded copy may survive the reset.
  Assets::Reset();
  EXPECT_FALSE(Assets::Load<Material>("Probe/glow"));
}

TEST_F(AssetsTest, ACopyOfATemplateHasItsTreeAndWorkingComponents) {
  const auto thing = Assets::Require<ObjectTemplate>("Probe/thing")->Instantiate();
  EXPECT_EQ(thing->tag, "Probe");
  EXPECT_EQ(thing->GetComponent<SpriteRenderer>()->sortingOrder, 3);
  EXPECT_EQ(thing->Find("arm")->Position(), Vec3(1, 3, -2));
  EXPECT_FALSE(thing->Find("arm")->IsActive());

  const auto fountain = Assets::Require<ObjectTemplate>("Probe/fountain")->Instantiate();
  EXPECT_EQ(fountain->GetComponent<SortingGroup>()->sortingOrder, 4);
  EXPECT_EQ(fountain->GetComponentInChildren<WorldText>()->Text(), "Splash");
  Testing::RunSeconds(0.4);
  EXPECT_EQ(fountain->GetComponent<ParticleSystem>()->ParticleCount(), 7);
  // The two runs add up: this count is taken 0.7 seconds in, when the seven particles have gone.
  Testing::RunSeconds(0.3);
  EXPECT_EQ(fountain->GetComponent<ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(AssetsTest, AFaultInATemplateNamesItsFileAndLine) {
  for (const std::string element :
       {"<spirte/>", "<sprite colour='#FFFFFF'/>", "<sprite color='#FFF'/>", "<sprite color='#GGGGGG'/>",
        "<sprite src='Probe/none'/>", "<sprite order='1.5'/>", "<sprite blend='soft'/>", "<object/>",
        "<object name='a' at='1,x'/>", "<object name='a' scale='1,2,3'/>", "<object name='a' layer='32'/>"}) {
    const XmlDocument document("<object>\n\n" + element + "\n</object>", "a.object.xml");
    EXPECT_THAT([&] { ObjectTemplate(document.Root(), "a"); },
                ThrowsMessage<XmlError>(StartsWith("a.object.xml:3: ")))
        << element;
  }
}

// Names are appended directly, so the folder must be empty or end in a slash, as the recursive
// call makes sure.
void LoadTemplatesBelow(const std::string& folder) {
  for (const std::string& name : Assets::List(folder, ".object.xml")) {
    EXPECT_NO_THROW(Assets::Require<ObjectTemplate>(folder + name));
  }
  for (const std::string& name : Assets::ListFolders(folder)) LoadTemplatesBelow(folder + name + "/");
}

TEST(ShippedAssetsTest, EveryTemplateLoads) {
  // The game registers this element, and the platform cannot reach the game.
  ObjectTemplate::RegisterComponent("rotate-effect", [](XmlNode, SceneObject&) {});
  LoadTemplatesBelow("");
}

}  // namespace
}  // namespace Platform
