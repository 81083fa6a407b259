/*
 * Builds small scenes in front of one camera and checks what is drawn, in which order, and what
 * the renderers are told about being seen. Drawing::Capture gives a picture for judging pixels,
 * while RunFrames goes through real frames, after which visibility, notices and batches can be
 * read. Much of it guards remembered results: a renderer found out of view may be skipped, but not
 * once something has changed that could bring it back. The screen is 720 x 1280 with 100 pixels to
 * a unit, so most positions can be worked out from its middle at (360, 640).
 */
#include <functional>

#include "platform/render/drawing.h"
#include "platform/render/particle_system.h"
#include "platform/render/rasterizer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/world_text.h"
#include "tests/support/allocations.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/pixels.h"

using namespace Platform;
using namespace Testing;

namespace {

struct World : testing::Test {
  // Takes a new picture on each call, so changes to the scene show without running a frame.
  static Pixel Center() { return Drawing::Capture().At(360, 640); }

  Handle<Camera> camera = AddCamera();
};

struct Watcher : Component {
  void OnBecameVisible() override {
    notices += '+';
    if (destroysWhenSeen) destroysWhenSeen->Destroy();
  }
  void OnBecameInvisible() override { notices += '-'; }

  std::string notices;
  // The handle becomes empty once its object is destroyed, so watchers that share a target can
  // test it before use.
  Handle<SceneObject> destroysWhenSeen;
};

TEST_F(World, SpriteHangsFromItsPivotUprightAndFlipsAboutIt) {
  Bitmap picture(100, 100, kBlue);
  picture.Paste(Bitmap(100, 50, kRed), 0, 0);
  const auto sprite = Sprite::Of(Texture::FromBitmap(picture));
  // The top left corner: the sprite extends right and down from its position. It lies 1 right and
  // 2 above the camera, so its corner is at 360 + 100 and 640 - 200 on the screen.
  sprite->pivot = {0, 0};
  const auto renderer = AddSprite(sprite, {101, 102, 0});
  camera->Object().SetPosition({100, 100, 0});

  Bitmap screen = Drawing::Capture();
  EXPECT_EQ(screen.At(460, 440), kRed);
  EXPECT_EQ(screen.At(559, 539), kBlue);
  EXPECT_EQ(screen.At(459, 440), kBlack);
  EXPECT_EQ(renderer->Bounds(), (Rect{101, 101, 1, 1}));

  // Flipping mirrors about the pivot, not about the middle, so the sprite now lies between x = 100
  // and 101. With a height of 3 it hangs down to y = 99, which is pixel row 739.
  renderer->SetFlipX(true);
  renderer->SetDrawMode(SpriteDrawMode::Sliced);
  renderer->SetSize({1, 3});
  screen = Drawing::Capture();
  EXPECT_EQ(screen.At(360, 739), kBlue);
  EXPECT_EQ(screen.At(460, 440), kBlack);
  EXPECT_EQ(renderer->Bounds(), (Rect{100, 99, 1, 3}));
}

TEST_F(World, OrderOutranksDistanceWhichOutranksAge) {
  const auto red = AddSprite(PlainSprite(kRed));
  const auto blue = AddSprite(PlainSprite(kBlue));
  // Age counts from creation: switching red off and on must not make it the younger of the two and
  // lift it over blue.
  red->SetEnabled(false);
  red->SetEnabled(true);
  EXPECT_EQ(Center(), kBlue);
  red->Object().SetPosition({0, 0, -1});
  EXPECT_EQ(Center(), kRed);
  blue->sortingOrder = 1;
  EXPECT_EQ(Center(), kBlue);
  // Takes blue out of the picture by its layer, although its order would still put it in front.
  blue->Object().layer = Layers::kUI;
  camera->cullingMask = Layers::MaskOf(Layers::kDefault);
  EXPECT_EQ(Center(), kRed);
}

TEST_F(World, GroupIsSortedAsOne) {
  const auto group = SceneObject::Create("group")->AddComponent<SortingGroup>();
  // Orders inside a group are compared only with each other. Seen from outside, red and green both
  // count as the group's 0, below blue's 10.
  AddSprite(PlainSprite(kRed), {0, 0, 0}, &group->Object())->sortingOrder = 50;
  AddSprite(PlainSprite(kGreen), {0, 0, 0}, &group->Object())->sortingOrder = -50;
  AddSprite(PlainSprite(kBlue))->sortingOrder = 10;
  EXPECT_EQ(Center(), kBlue);
  group->sortingOrder = 11;
  EXPECT_EQ(Center(), kRed);
  group->sortingOrder = 0;
  // Without the group its members stand for themselves, and red's own 50 beats 10. The group's
  // order was put back to 0 first, so it cannot be the cause.
  group->SetEnabled(false);
  EXPECT_EQ(Center(), kRed);
}

TEST_F(World, CullsAndTellsOfEachChangeOfVisibilityOnce) {
  // Wholly beyond the right edge of the view at 3.6; at x = 4 the sprite reaches in.
  const auto renderer = AddSprite(PlainSprite(kRed), {4.2f, 0, 0});
  const auto watcher = renderer->Object().AddComponent<Watcher>();
  // Two frames after each change: the second would show a notice that is given twice.
  RunFrames(2);
  EXPECT_TRUE(Drawing::Frame().Batches().empty());
  renderer->Object().SetPosition({4, 0, 0});
  RunFrames(2);
  EXPECT_TRUE(renderer->IsVisible());
  camera->Object().SetPosition({0, -20, 0});
  RunFrames(2);
  camera->Object().SetPosition({0, 0, 0});
  RunFrames(2);
  // The last minus comes from this call itself, as no frame runs after it.
  renderer->Object().SetActive(false);
  EXPECT_EQ(watcher->notices, "+-+-");
}

// What was found out of view is passed by while nothing changed; each kind of change brings it back into
// view.
TEST_F(World, RendererOutOfViewIsLookedAtAgainAfterEachChange) {
  const auto picture = [](int width) {
    auto sprite = PlainSprite(kRed, width, 100);
    // Makes a sprite extend right and down from its position, so a start can be placed exactly
    // against an edge.
    sprite->pivot = {0, 0};
    return sprite;
  };
  const std::shared_ptr<const Sprite> square = picture(100);
  const std::shared_ptr<const Sprite> wide = picture(200);
  // The view spans x from -3.6 to 3.6 and y from -6.4 to 6.4; each sprite starts 0.01 beyond an edge, and
  // the camera moves just far enough to show a tenth of a pixel of it.
  constexpr Vec3 kLeft{-4.61f, 0, 0};
  constexpr Vec3 kRight{3.61f, 0, 0};
  constexpr Vec3 kBelow{0, -6.41f, 0};
  struct Case {
    const char* name;
    Vec3 start;
    std::function<void(SpriteRenderer&, SceneObject& parent)> change;
  };
  const Case cases[] = {
      {"moved", kLeft,
       [](SpriteRenderer& sprite, SceneObject&) {
         sprite.Object().SetPosition({-4.5f, 0, 0});
       }},
      {"parent moved", kLeft,
       [](SpriteRenderer&, SceneObject& parent) {
         // The renderer's own local position stays the same; what changed has to be noticed
         // through its parent.
         parent.SetPosition({0.1f, 0, 0});
       }},
      {"put under another", kLeft,
       [](SpriteRenderer& sprite, SceneObject&) {
         const auto other = SceneObject::Create("other");
         other->SetPosition({0.1f, 0, 0});
         // With false the local position is kept, so the sprite moves along by the new parent's
         // 0.1 and its right edge goes from -3.61 to -3.51.
         sprite.Object().SetParent(other, false);
       }},
      {"moved while disabled", kLeft,
       [](SpriteRenderer& sprite, SceneObject&) {
         sprite.SetEnabled(false);
         // Lets a frame pass while the sprite is disabled, so the move is made when it takes no
         // part in drawing and must be found on its return.
         RunFrames();
         sprite.Object().SetPosition({-4.5f, 0, 0});
         sprite.SetEnabled(true);
       }},
      {"given a wider sprite", kLeft, [&](SpriteRenderer& sprite, SceneObject&) { sprite.SetSprite(wide); }},
      {"resized", kLeft,
       [](SpriteRenderer& sprite, SceneObject&) {
         sprite.SetDrawMode(SpriteDrawMode::Sliced);
         // Twice as wide from the same left edge: it now ends at -2.61 instead of -3.61.
         sprite.SetSize({2, 1});
       }},
      {"flipped", kRight, [](SpriteRenderer& sprite, SceneObject&) { sprite.SetFlipX(true); }},
      {"camera moved a little", kRight,
       [&](SpriteRenderer&, SceneObject&) {
         // The right edge of the view moves to 3.611, which is 0.001 units, or a tenth of a pixel,
         // past the sprite's start. A tolerance in comparing camera positions would miss it.
         camera->Object().SetPosition({0.011f, 0, 0});
       }},
      {"camera lowered a little", kBelow,
       [&](SpriteRenderer&, SceneObject&) {
         camera->Object().SetPosition({0, -0.011f, 0});
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto parent = SceneObject::Create("parent");
    const auto renderer = AddSprite(square, test.start, parent);
    // The renderer must have been found out of view before the change, or there would be nothing
    // remembered to go stale.
    RunFrames(2);
    ASSERT_FALSE(renderer->IsVisible());
    test.change(*renderer, *parent);
    // A single frame: the change has to count at once, not a frame late.
    RunFrames();
    EXPECT_TRUE(renderer->IsVisible());
    // Destroyed by itself because one case has moved it away from this parent. The camera goes
    // back as well, since the next case starts from the same view.
    renderer->Object().Destroy();
    parent->Destroy();
    camera->Object().SetPosition({0, 0, 0});
  }
}

// What the cameras keep of each renderer is listed in the order in which they run; a renderer that stops
// hands its place to the last one, which must take what it kept along.
TEST_F(World, RenderersKeepWhatWasFoundOfThemWhenAnotherStops) {
  const auto far = AddSprite(PlainSprite(kRed), {-20, 0, 0});
  const auto near = AddSprite(PlainSprite(kRed), {0, 0, 0});
  RunFrames(2);
  ASSERT_TRUE(near->IsVisible());
  // Far came first, so near takes over its place. If far's result stayed behind there, near would
  // wrongly count as out of view.
  far->SetEnabled(false);
  RunFrames();
  EXPECT_TRUE(near->IsVisible());
  // Far now comes after near. Each is then moved to the other side of the view's edge, so a mix-up
  // of their results would show.
  far->SetEnabled(true);
  near->Object().SetPosition({20, 0, 0});
  RunFrames();
  EXPECT_FALSE(near->IsVisible());
  far->Object().SetPosition({0, 0, 0});
  RunFrames();
  EXPECT_TRUE(far->IsVisible());
}

TEST_F(World, TextOutOfViewIsLookedAtAgainWhenItChanges) {
  const auto text = SceneObject::Create("depth")->AddComponent<WorldText>();
  text->Object().SetPosition({-3.65f, 0, 0});
  RunFrames(2);
  ASSERT_FALSE(text->IsVisible());
  // The text does not move; only its new width can bring it into view.
  text->SetText("a line that reaches into the view");
  RunFrames();
  EXPECT_TRUE(text->IsVisible());
}

// Particles keep no stamp of their bounds: a system whose object stays out of view comes into it as soon as
// its particles fly in.
TEST_F(World, ParticlesOutOfViewAreLookedAtAgainEachFrame) {
  const auto particles = SceneObject::Create("spray")->AddComponent<ParticleSystem>();
  particles->settings = {.sprite = PlainSprite(kRed),
                         .bursts = {{0, 1}},
                         .lifetime = {5, 5},
                         .speed = {2, 2},
                         .direction = {0, 0}};
  particles->Object().SetPosition({-6, 0, 0});
  RunFrames(2);
  ASSERT_EQ(particles->ParticleCount(), 1);
  ASSERT_FALSE(particles->IsVisible());
  // At speed 2 the particle gets from -6 to about -4, where its sprite reaches over the edge at
  // -3.6. The object stays put, and a lifetime of 5 seconds keeps the particle from ending first.
  RunSeconds(1);
  EXPECT_TRUE(particles->IsVisible());
}

TEST_F(World, NoticesOfAFrameComeInTheOrderInWhichTheRenderersRun) {
  struct Teller : Component {
    void OnBecameVisible() override { *log += name + '+'; }
    void OnBecameInvisible() override { *log += name + '-'; }
    std::string* log = nullptr;
    std::string name;
  };
  std::string log;
  std::vector<Handle<SpriteRenderer>> renderers;
  for (const char* name : {"a", "b", "c"}) {
    renderers.push_back(AddSprite(PlainSprite(kRed), {static_cast<float>(renderers.size()), 0, 0}));
    const auto teller = renderers.back()->Object().AddComponent<Teller>();
    // Set before the first frame, so the pointer is in place when the first notice comes.
    teller->log = &log;
    teller->name = name;
  }
  RunFrames();
  renderers[1]->Object().SetPosition({0, 20, 0});
  RunFrames();
  renderers[1]->Object().SetPosition({1, 0, 0});
  RunFrames();
  camera->Object().SetPosition({0, -20, 0});
  RunFrames();
  // One group of letters for each frame. In the last, b comes between a and c again: leaving and
  // returning has not moved it to the end.
  EXPECT_EQ(log, "a+b+c+b-b+a-b-c-");
}

TEST_F(World, NoticeMayDestroyRenderersThatAreStillToBeTold) {
  const auto school = SceneObject::Create("school");
  for (int i = 0; i < 3; ++i) {
    // The three watchers share a target that is also their parent, so the first one told destroys
    // the other two while their notices are still due.
    AddSprite(PlainSprite(kRed), {0, 0, 0}, school)->Object().AddComponent<Watcher>()->destroysWhenSeen =
        school;
  }
  const auto other = AddSprite(PlainSprite(kBlue));
  LogCapture log;
  RunFrames(2);
  EXPECT_FALSE(school);
  EXPECT_TRUE(other->IsVisible());
  // The pending notices must be dropped quietly, and the unrelated sprite still gets its turn.
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(World, SubtreeHeldByTheUIShowsOnlyWhereItIsDrawn) {
  const auto effect = SceneObject::Create("effect");
  AddSprite(PlainSprite(kRed, 10, 10), {0, 0.2f, 0}, effect);
  // Takes the subtree out of the camera's drawing, so the frame stays empty although the sprite is
  // in view.
  Drawing::SetHeldByUI(*effect, true);
  RunFrames();
  EXPECT_TRUE(Drawing::Frame().Batches().empty());

  DrawList list;
  list.Reset({100, 100});
  // World y points up and the list's y down, hence the negative scale. The sprite at 0.2 ends up
  // at 50 - 0.2 x 100 = 30.
  Drawing::DrawSubtree(list, *effect, Affine::From({50, 50}, 0, {100, -100}));
  EXPECT_EQ(Rasterize(list).At(50, 30), kRed);
}

TEST_F(World, PointsGoToTheScreenAndBackInBothProjections) {
  camera->Object().SetPosition({100, 100, -10});
  // Screen points count y from the bottom, unlike the rows of a captured picture: 640 + 200 = 840.
  // The third number is the distance in front of the camera, 0 - (-10).
  EXPECT_EQ(camera->WorldToScreenPoint({101, 102, 0}), Vec3(460, 840, 10));
  camera->isOrthographic = false;
  camera->fieldOfView = 90;
  // At 90 degrees half the view's height equals the distance. Ten units up at a distance of ten is
  // therefore the top edge, 1.
  EXPECT_NEAR(camera->WorldToViewportPoint({100, 110, 0}).y, 1, 1e-5f);
  // Turned about three axes, so an inverse that mixed up their order would not lead back to the
  // point.
  camera->Object().SetEuler({10, 20, 30});
  const Vec3 point{103, 98, 5};
  EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point), 1e-3f);
}

TEST_F(World, ParticlesBurstOnceACycleAndStartAfreshWhenReactivated) {
  const auto prototype = SceneObject::CreatePrototype("burst");
  prototype->AddComponent<ParticleSystem>()->settings = {
      .sprite = PlainSprite(kRed), .duration = 1, .bursts = {{0, 5}, {0.5f, 2}}, .lifetime = {0.7f, 0.7f}};
  const auto particles = prototype->Clone()->GetComponent<ParticleSystem>();
  RunSeconds(0.6);
  // Both bursts are out and neither has reached its 0.7 seconds: 5 + 2. At 1.1 seconds the first
  // five are gone, and at 1.3 the other two, after the cycle of one second has ended.
  EXPECT_EQ(particles->ParticleCount(), 7);
  EXPECT_EQ(Center(), kRed);
  RunSeconds(0.5);
  EXPECT_EQ(particles->ParticleCount(), 2);
  RunSeconds(0.2);
  EXPECT_FALSE(particles->IsPlaying());

  particles->Object().SetActive(false);
  particles->Object().SetActive(true);
  RunFrames();
  // Just the burst at time 0: the clock starts over, and nothing is left from the earlier run.
  EXPECT_EQ(particles->ParticleCount(), 5);
}

TEST_F(World, SteadyFrameAllocatesNothingAndSharesBatches) {
  const auto fish = PlainSprite(kRed);
  std::vector<Handle<SpriteRenderer>> school;
  // A column that runs far below the view, so the frame has many renderers to skip as well as some
  // to draw.
  for (int i = 0; i < 200; ++i) school.push_back(AddSprite(fish, {0, i * -0.5f, 0}));
  SceneObject::Create("depth")->AddComponent<WorldText>()->SetText("20m");
  const auto bubbles = SceneObject::Create("bubbles")->AddComponent<ParticleSystem>();
  bubbles->settings = {
      .sprite = PlainSprite(kBlue), .loop = true, .prewarm = true, .rate = 30, .speed = {1, 2}};
  RunFrames();
  // Prewarming fills the system as if it had been running already, instead of starting from
  // nothing.
  EXPECT_NEAR(bubbles->ParticleCount(), 30, 2);
  // Gives buffers time to grow to their final size before allocations are counted.
  RunSeconds(2);

  EXPECT_EQ(AllocationsDuring([&] {
              // Changes the transforms, so the count includes the work of updating them and not
              // just a scene at rest.
              for (const auto& renderer : school) renderer->Object().SetLocalEuler({0, 0, 1});
              RunFrames(5);
            }),
            0u);
  // One batch each for the fish, the text and the bubbles.
  EXPECT_EQ(Drawing::Frame().Batches().size(), 3u);
}

}  // namespace
