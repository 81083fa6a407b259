/*
 * Drives the 2D pointer components with queued input and compares the callbacks they make, in
 * order, with a list of names. The fixture sets up an event system and a camera with a 2D
 * raycaster; callbacks made by `Note` append to `calls`, which the tests then read. Input is
 * queued first and takes effect as frames run, so a test runs frames before it checks anything.
 */
#include <gmock/gmock.h>

#include "framework/presentation/pointer/pointer_relays.h"
#include "framework/presentation/pointer/world_event_listener_example.h"
#include "platform/assets/assets.h"
#include "platform/assets/object_template.h"
#include "tests/support/frames.h"

namespace Keltrin {
namespace {

using testing::ElementsAre;
using Testing::RunFrames;
using Testing::RunSeconds;

constexpr Vec2 kCenter{360, 640};

class WorldPointer : public testing::Test {
 protected:
  WorldPointer() {
    Assets::Require<ObjectTemplate>("Preset/EngineEventSystem/EngineEventSystem")->Instantiate();
    // Half the view height in world units: 12.8 units over 1280 pixels make 100 pixels per unit,
    // which the drag test relies on.
    camera->orthographicSize = 6.4f;
    EventUtil::Get2DRaycaster(*camera);
  }

  static Handle<SceneObject> MakeBox(float z = 1) {
    const auto box = SceneObject::Create("box");
    box->SetLocalPosition({0, 0, z});
    box->AddComponent<BoxCollider2D>();
    return box;
  }

  auto Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }

  static void Press(double seconds = 0.05) {
    Input::QueuePointerDown(kCenter);
    RunSeconds(seconds);
    Input::QueuePointerUp(kCenter);
    RunFrames(2);
  }

  Handle<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
  std::vector<std::string> calls;
};

TEST_F(WorldPointer, TellsClicksDoubleClicksAndLongPressesApart) {
  const auto listener = ClickListener::GetForm2D(MakeBox(), true);
  listener->onClick = Note("click");
  listener->onDblClick = Note("double");
  listener->onLongPress = Note("long");
  listener->onLongPressUp = Note("long up");
  // The second press completes a double click and still counts as a click; the third does not pair
  // with the second.
  for (int i = 0; i < 3; ++i) Press();
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("click", "double", "click", "click"));

  RunSeconds(1);
  Press(1.2);
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("long", "long up"));

  // The pointer leaves the box while held, so neither a long press nor a click may follow.
  Input::QueuePointerDown(kCenter);
  Input::QueuePointerMove({0, 0});
  RunSeconds(2);
  Input::QueuePointerUp({0, 0});
  RunFrames();
  EventUtil::Set2DRaycasterEnabled(*camera, false);
  Press();
  EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(WorldPointer, APenetraterAndAConnectorPassAClickOn) {
  const auto penetrater = ClickPenetrater::Add(MakeBox(1));
  ClickListener::Get(MakeBox(2))->onClick = Note("second");
  const auto elsewhere = ClickListener::Get(SceneObject::Create("elsewhere"));
  elsewhere->onClick = Note("third");
  ClickConnector::Get(MakeBox(3))->listener = elsewhere;
  Press();
  // From here the click also goes past the second box to the third, whose connector hands it to
  // `elsewhere`.
  penetrater->isPenetrateOnce = false;
  Press();
  EXPECT_THAT(calls, ElementsAre("second", "second", "third"));
}

TEST_F(WorldPointer, ADraggedObjectFollowsThePointer) {
  const auto box = MakeBox();
  SceneObject::Create("example")->AddComponent<WorldEventListenerExample>(camera, std::vector{box});
  Input::QueuePointerDown(kCenter);
  RunFrames();
  EXPECT_EQ(EventUtil::GetTopRaycastResult(), box);
  Input::QueuePointerMove(kCenter + Vec2(200, -100));
  RunFrames();
  // 200 pixels right and 100 up are 2 and 1 units: screen y grows downwards, world y upwards.
  EXPECT_NEAR(box->Position().x, 2, 1e-3);
  EXPECT_NEAR(box->Position().y, 1, 1e-3);
}

}  // namespace
}  // namespace Keltrin
