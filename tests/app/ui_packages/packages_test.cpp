/*
 * Builds each layout in the UI folders and runs it on the stage, so that a class that has drifted
 * from its layout is noticed. The classes are registered first; then each folder is added as a
 * package, and its layouts are built, exercised and disposed of in turn. One log covers the whole
 * run and is read at the end.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/ui_packages/all_binders.h"
#include "platform/assets/assets.h"
#include "platform/core/type_name.h"
#include "platform/ui/object_factory.h"
#include "platform/ui/package.h"
#include "platform/ui/stage.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace UI {
namespace {

using namespace Platform;
using testing::IsEmpty;

/// Shows each page and starts each transition.
void Exercise(const Handle<Gui::Component>& component) {
  Gui::Stage::Root()->AddChild(component);
  for (int index = 0; index < component->TransitionCount(); ++index)
    component->GetTransitionAt(index)->Play();
  // Pages are selected back to back with no frame between them; the frames run once, after the
  // last selection.
  for (int index = 0; index < component->ControllerCount(); ++index) {
    const auto controller = component->GetControllerAt(index);
    for (int page = 0; page < controller->PageCount(); ++page) controller->SetSelectedIndex(page);
  }
  Testing::RunFrames();
}

// Building a component as its class binds every field, none of them left null, or throws.
TEST(PackagesTest, EveryComponentBuildsAsItsOwnClass) {
  const Testing::LogCapture log;
  BindAllPackages();
  std::vector<std::string> registered = Gui::ObjectFactory::RegisteredUrls();
  // Both totals are fixed numbers, so adding or removing a component class or a folder needs a new
  // number here. They also keep the loops below from passing with nothing to check.
  EXPECT_EQ(registered.size(), 95u);
  // The binary_search below needs sorted input.
  std::ranges::sort(registered);
  const std::vector<std::string> folders = Assets::ListFolders("UI");
  EXPECT_EQ(folders.size(), 28u);

  for (const std::string& folder : folders) {
    const Gui::Package& package = Gui::Package::Add("UI/" + folder);
    EXPECT_THAT(UnmatchedUrls(package), IsEmpty()) << folder;
    for (const auto& [name, layout] : package.Layouts()) {
      Handle<Gui::Component> component;
      EXPECT_NO_THROW(component = Gui::ObjectFactory::Build(layout));
      // A build that threw has been recorded by now and left the handle null, so the loop moves on
      // to the next layout.
      if (!component) continue;
      if (std::ranges::binary_search(registered, layout.url)) {
        // typeid needs the object itself to give its dynamic type; the handle would give its own.
        const Gui::Component& built = *component;
        EXPECT_EQ(TypeName(typeid(built)), "UI::" + folder + "::" + name);
      }
      Exercise(component);
      component->Dispose();
    }
  }
  EXPECT_THAT(log.errors, IsEmpty());
  EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("stays null"))));
  Gui::Stage::Reset();
}

}  // namespace
}  // namespace UI
