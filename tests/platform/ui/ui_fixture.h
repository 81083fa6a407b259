#pragma once

#include <gmock/gmock.h>

#include "platform/assets/xml.h"
#include "platform/input/input.h"
#include "platform/ui/inspect.h"
#include "platform/ui/object_factory.h"
#include "platform/ui/package.h"
#include "platform/ui/stage.h"
#include "platform/ui/widgets.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_assets.h"

namespace Gui {

/// Shows layouts written in the test, which may use the components and pictures of the package "Probe".
class UiTest : public testing::Test {
 protected:
  void SetUp() override { Testing::UseTestAssets(); }
  void TearDown() override {
    EXPECT_THAT(log.errors, testing::IsEmpty());
    Stage::Reset();
  }

  /// Opens a screen of the design size with this content, above those already open.
  Handle<Component> Show(const std::string& content) {
    const std::string xml = "<component name='screen' size='720,1280'>" + content + "</component>";
    documents.push_back(std::make_shared<XmlDocument>(xml, "screen.xml"));
    screen =
        ObjectFactory::Build({&Package::Add("UI/Probe"), "screen", "ui://Probe/screen", documents.back()});
    screen->SetSize(Stage::Root()->Size());
    Stage::Root()->AddChild(screen);
    return screen;
  }

  template <class T = Element>
  Handle<T> Get(std::string_view path) const {
    return FindByPath(screen, path).As<T>();
  }

  static void TapAt(Vec2 point) { Drag(point, point, 0); }
  void Tap(std::string_view path) const { TapAt(CenterOnScreen(*Get(path))); }

  static void Drag(Vec2 from, Vec2 to, int frames) {
    Input::QueuePointerDown(from);
    Testing::RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
      Input::QueuePointerMove(glm::mix(from, to, static_cast<float>(frame) / frames));
      Testing::RunFrames();
    }
    Input::QueuePointerUp(to);
    Testing::RunFrames();
  }

  /// From now on each click on these elements appends the element's name to `clicks`.
  void Listen(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
      Get(path)->onClick.Add([this](Element& sender) { clicks.push_back(sender.name); });
    }
  }

  std::vector<std::shared_ptr<XmlDocument>> documents;  ///< In place of a package, which keeps its own.
  Handle<Component> screen;
  std::vector<std::string> clicks;
  Testing::LogCapture log;
};

}  // namespace Gui
