#include "platform/input/collider.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "tests/support/frames.h"

namespace Platform {
namespace {

struct Hook : Component {
  void OnTriggerEnter(SceneObject& other) override {
    entered.push_back(other.name);
    if (other.name == "eaten") other.Destroy();
  }
  void OnTriggerStay(SceneObject&) override { ++stays; }
  std::vector<std::string> entered;
  int stays = 0;
};

Handle<SceneObject> AddFish(std::string name, Vec2 at) {
  const auto fish = SceneObject::Create(std::move(name));
  fish->SetLocalPosition({at, 0});
  fish->AddComponent<BoxCollider2D>()->SetSize(Vec2(1, 0.2f));
  return fish;
}

/// A trigger on a body of its own, which notes what it meets.
auto AddHook(std::string name = "hook") {
  const auto object = SceneObject::Create(std::move(name));
  object->AddComponent<Rigidbody2D>();
  object->AddComponent<CircleCollider2D>()->isTrigger = true;
  return object->AddComponent<Hook>();
}

TEST(Collider, AFastHookMeetsEverythingOnItsWayInOrderAndNothingBeside) {
  const auto hook = AddHook();
  SceneObject& object = hook->Object();
  AddFish("last", {10, 10});
  AddFish("beside", {8, 3});
  AddFish("middle", {5, 5});
  AddFish("eaten", {2, 2});
  Testing::RunFrames(3);
  EXPECT_TRUE(hook->entered.empty());

  object.SetLocalPosition({10, 10, 0});
  FrameLoop::Step(0.06);
  EXPECT_THAT(hook->entered, testing::ElementsAre("eaten", "middle", "last"));
  EXPECT_EQ(hook->stays, 2);

  // Being switched off and put elsewhere is no journey.
  object.SetActive(false);
  object.SetLocalPosition({0, 0, 0});
  object.SetActive(true);
  Testing::RunFrames(3);
  EXPECT_EQ(hook->entered.size(), 3u);
}

// What an outline is made of may change while its own object stands still.
TEST(Collider, AStillFishIsMetWhenItsSizeOffsetOrParentChanges) {
  const auto hook = AddHook();
  const auto school = SceneObject::Create("school");
  const auto fish = SceneObject::Create("fish", school);
  fish->SetLocalPosition({3, 0, 0});
  const auto box = fish->AddComponent<BoxCollider2D>();
  box->SetSize(Vec2(1, 1));
  Testing::RunFrames(3);
  EXPECT_TRUE(hook->entered.empty());

  const auto meets = [&](auto change) {
    change();
    Testing::RunFrames(2);
    const std::size_t entered = hook->entered.size();
    box->SetSize(Vec2(1, 1));
    box->SetOffset({0, 0});
    school->SetLocalPosition({0, 0, 0});
    Testing::RunFrames(2);
    return entered;
  };
  EXPECT_EQ(meets([&] { box->SetSize(Vec2(7, 1)); }), 1u);
  EXPECT_EQ(meets([&] { box->SetOffset({-3, 0}); }), 2u);
  EXPECT_EQ(meets([&] { school->SetLocalPosition({-3, 0, 0}); }), 3u);
  // A placement that someone read between two moves is stale again after the second.
  EXPECT_EQ(meets([&] {
              school->SetLocalPosition({5, 0, 0});
              EXPECT_EQ(fish->Position().x, 8);
              school->SetLocalPosition({-3, 0, 0});
            }),
            4u);
  EXPECT_EQ(hook->entered.size(), 4u);
}

// A box without a size of its own fits the first sprite on its object, whatever becomes of that sprite.
TEST(Collider, ABoxFollowsTheSpriteOfItsStillObject) {
  const auto hook = AddHook();
  // Five units wide; hung from its left edge it reaches away from the hook, from its right edge over it.
  const auto picture = [](float pivotX) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 5 * kPixelsPerUnit, kPixelsPerUnit};
    sprite->pivot = {pivotX, 0.5f};
    return sprite;
  };
  const auto away = picture(0);
  const auto over = picture(1);

  struct Case {
    std::string name;
    std::function<void(SceneObject&)> change;
  };
  const std::vector<Case> cases = {
      {"new sprite", [&](SceneObject& fish) { fish.GetComponent<SpriteRenderer>()->SetSprite(over); }},
      {"flipped", [&](SceneObject& fish) { fish.GetComponent<SpriteRenderer>()->SetFlipX(true); }},
      {"resized",
       [&](SceneObject& fish) {
         const auto sprite = fish.GetComponent<SpriteRenderer>();
         sprite->SetDrawMode(SpriteDrawMode::Sliced);
         sprite->SetSize({-5, 1});
       }},
      {"given a size", [&](SceneObject& fish) { fish.GetComponent<BoxCollider2D>()->SetSize(Vec2(7, 1)); }},
      {"own size dropped",
       [&](SceneObject& fish) {
         fish.GetComponent<BoxCollider2D>()->SetSize(Vec2(1, 1));
         fish.GetComponent<SpriteRenderer>()->SetSprite(over);
         Testing::RunFrames(2);
         fish.GetComponent<BoxCollider2D>()->SetSize(std::nullopt);
       }},
      {"sprite removed",
       [&](SceneObject& fish) {
         fish.AddComponent<SpriteRenderer>()->SetSprite(over);
         Testing::RunFrames(2);
         fish.GetComponent<SpriteRenderer>()->Destroy();
       }},
      {"sprite added",
       [&](SceneObject& fish) {
         fish.GetComponent<SpriteRenderer>()->Destroy();
         Testing::RunFrames(2);
         fish.AddComponent<SpriteRenderer>()->SetSprite(over);
       }},
      {"changed while off",
       [&](SceneObject& fish) {
         fish.GetComponent<BoxCollider2D>()->SetEnabled(false);
         Testing::RunFrames(2);
         fish.GetComponent<SpriteRenderer>()->SetSprite(over);
         fish.GetComponent<BoxCollider2D>()->SetEnabled(true);
       }},
  };
  for (const Case& test : cases) {
    const auto fish = SceneObject::Create(test.name);
    fish->SetLocalPosition({3, 0, 0});
    fish->AddComponent<SpriteRenderer>()->SetSprite(away);
    fish->AddComponent<BoxCollider2D>();
    Testing::RunFrames(2);
    test.change(*fish);
    Testing::RunFrames(2);
    EXPECT_THAT(hook->entered, testing::ElementsAre(test.name));
    hook->entered.clear();
    fish->Destroy();
  }
}

// The contact step keeps its colliders in the order they began to run; one that stops moves the later ones
// up.
TEST(Collider, AFishIsMetWhereItMovedWhenAnOlderOneStopsInTheSameFrame) {
  const auto hook = AddHook();
  const auto older = AddFish("older", {20, 20});
  const auto younger = AddFish("younger", {3, 0});
  Testing::RunFrames(2);
  EXPECT_TRUE(hook->entered.empty());

  younger->SetLocalPosition({0, 0, 0});
  older->Destroy();
  Testing::RunFrames(2);
  EXPECT_THAT(hook->entered, testing::ElementsAre("younger"));
}

// Two movers that meet are one contact, told to both, whichever of them searches.
TEST(Collider, TwoHooksMeetOnceAndAgainAfterOneWasOff) {
  const auto first = AddHook("first");
  const auto second = AddHook("second");
  Testing::RunFrames(3);
  EXPECT_THAT(first->entered, testing::ElementsAre("second"));
  EXPECT_THAT(second->entered, testing::ElementsAre("first"));
  const int stays = first->stays;
  EXPECT_GT(stays, 0);
  EXPECT_EQ(second->stays, stays);

  for (const auto& hook : {first, second}) {
    hook->Object().SetActive(false);
    Testing::RunFrames(2);
    hook->Object().SetActive(true);
    Testing::RunFrames(1);
  }
  EXPECT_THAT(first->entered, testing::ElementsAre("second", "second", "second"));
  EXPECT_THAT(second->entered, testing::ElementsAre("first", "first", "first"));
  EXPECT_EQ(first->stays, stays);
  EXPECT_EQ(second->stays, stays);
}

// Which colliders search is known from the tree, so it must follow a collider that changes its place in it.
TEST(Collider, AColliderSearchesWhileItHangsBelowABody) {
  const auto line = SceneObject::Create("line");
  line->AddComponent<Rigidbody2D>();
  const auto hook = line->AddComponent<Hook>();
  const auto tip = SceneObject::Create("tip");
  tip->AddComponent<CircleCollider2D>()->isTrigger = true;
  AddFish("first", {0, -10});
  Testing::RunFrames(2);

  tip->SetParent(line);
  tip->SetPosition({0, -10, 0});
  Testing::RunFrames(2);
  EXPECT_THAT(hook->entered, testing::ElementsAre("first"));
  EXPECT_GT(hook->stays, 0);

  tip->SetParent({});
  const int stays = hook->stays;
  Testing::RunFrames(2);
  EXPECT_EQ(hook->stays, stays);

  // A body that comes later, on the line's parent, is found as well.
  line->GetComponent<Rigidbody2D>()->Destroy();
  tip->SetParent(line);
  const auto boat = SceneObject::Create("boat");
  line->SetParent(boat);
  boat->AddComponent<Rigidbody2D>();
  const auto boatHook = boat->AddComponent<Hook>();
  Testing::RunFrames(2);
  EXPECT_GT(boatHook->stays, 0);
  EXPECT_EQ(hook->stays, stays);
}

TEST(Collider, AColliderBelowABodyReportsToTheBodysObject) {
  const auto line = SceneObject::Create("line");
  line->AddComponent<Rigidbody2D>();
  const auto hook = line->AddComponent<Hook>();
  const auto tip = SceneObject::Create("tip", line);
  tip->SetLocalPosition({0, -10, 0});
  tip->AddComponent<CircleCollider2D>()->isTrigger = true;
  AddFish("at the top", {0, 0});
  AddFish("at the tip", {0, -10});
  Testing::RunFrames(3);
  EXPECT_THAT(hook->entered, testing::ElementsAre("at the tip"));
}

}  // namespace
}  // namespace Platform
