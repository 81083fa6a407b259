/*
 * Checks that the class registered for a component's URL is the one built, and that its declared
 * fields are matched with the layout by index, name and kind. The row class fits the Probe layout,
 * while the three structs after it each ask for something the layout does not hold and are
 * registered on the same URL. A registration lasts as long as the process, so the test that
 * expects a missing binder must not run after another in the same process.
 */
#include "app/ui_packages/binding.h"

#include "tests/platform/ui/ui_fixture.h"
#include "tests/support/log_capture.h"

namespace UI {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using BindingTest = Gui::UiTest;

constexpr std::string_view kPackageName = "Probe";

struct row : Bound<Gui::Component> {
  UI_ITEM(row, "ui://probe001row01");
  UI_FIELD(1, Gui::Button, btn);
};

struct WrongKind : Bound<Gui::Component> {
  UI_FIELD(1, Gui::Image, btn);
};
struct WrongName : Bound<Gui::Component> {
  UI_FIELD(1, Gui::Button, btn_close);
};
struct Missing : Bound<Gui::Component> {
  UI_FIELD(0, Gui::Transition, t0);
  UI_FIELD(1, Gui::Button, btn);
};

TEST_F(BindingTest, NestedPartsAndListRowsAreBuiltAsTheirClass) {
  Binder<row>::BindAll();
  Show("<use name='nested' src='row'/><list name='list' item='row' size='300,300'/>");
  Get<Gui::List>("list")->SetItemCount(1);
  // A row can come from a nested use, from a list item or from its own factory call. Comparing
  // btn's parent with the row proves that each instance bound its own child.
  for (const auto& made : {Get<row>("nested"), Get<row>("list/0"), row::CreateInstance()}) {
    EXPECT_EQ(made->btn->Parent().Get(), made.Get());
  }
}

TEST_F(BindingTest, CreateInstanceIsNullWithoutItsPackageAndFailsWithoutItsBinder) {
  EXPECT_FALSE(row::CreateInstance());
  // With the package loaded and the binder still missing, the null result turns into an exception.
  Gui::Package::Add("UI/Probe");
  EXPECT_THROW(row::CreateInstance(), std::runtime_error);
}

TEST_F(BindingTest, ADepartingLayoutFailsWithTheComponentAndTheElement) {
  Gui::Package::Add("UI/Probe");
  const std::pair<void (*)(std::string_view), const char*> cases[] = {
      {Gui::ObjectFactory::Register<WrongKind>, "Probe/row: btn must be a Gui::Image at index 1"},
      {Gui::ObjectFactory::Register<WrongName>, "Probe/row: btn_close"},
      {Gui::ObjectFactory::Register<Gui::Button>, "row.xml:1"},
  };
  for (const auto& [registerClass, message] : cases) {
    // Each registration takes the place of the one before it on the same URL, so the three cases
    // can share one loaded package.
    registerClass(row::URL);
    EXPECT_THAT([] { Gui::Package::CreateObject("Probe", "row"); },
                ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

TEST_F(BindingTest, AnIndexThatHoldsNothingLeavesItsFieldNullAndBindsTheRest) {
  Gui::Package::Add("UI/Probe");
  Gui::ObjectFactory::Register<Missing>(row::URL);
  // The capture starts before the build because the line about t0 is written while the fields are
  // bound.
  const Testing::LogCapture log;
  const auto made = Gui::Package::CreateObject("Probe", "row").As<Missing>();
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->t0);
  EXPECT_THAT(log.lines, testing::ElementsAre("Probe/row: t0 has nothing at index 0 and stays null"));
  EXPECT_EQ(made->btn->Parent().Get(), made.Get());
}

}  // namespace
}  // namespace UI
