/*
 * Shows lists of numbered rows on a test stage, then scrolls, drags and refills them to check
 * where rows land, which are reused and what gets clicked. ShowList opens a screen with an empty
 * list and sets its renderer; a test then gives the list an item count, and that makes the
 * renderer run. The expected numbers follow from rows of 300 by 100 and the size written in the
 * attributes.
 */
#include "tests/platform/ui/ui_fixture.h"

namespace Gui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::RunSeconds;

class ListTest : public UiTest {
 protected:
  /// Rows are 300 by 100, and each shows its item's number.
  Handle<List> ShowList(const std::string& attributes) {
    Show("<list name='list' item='row' " + attributes +
         "/><text name='notice' show='list:empty'>None</text>");
    const Handle<List> list = Get<List>("list");
    list->itemRenderer = [this](int item, Component& row) {
      row.SetTitle(std::to_string(item));
      ++renders;
    };
    return list;
  }

  int renders = 0;
};

TEST_F(ListTest, RowsAreLaidOutByTheFlow) {
  // Rows are centred unless aligned: 50 is (400 - 300) / 2, and 350 is 20 + 3 * (100 + 10). The
  // grid fits two columns, 620 wide with their gap, so the fourth row starts at 40 + 320.
  const std::pair<const char*, Vec2> placeOfFourthRow[] = {
      {"size='400,900' gap='10' padding='20'", {50, 350}},
      {"size='400,900' align='start'", {0, 300}},
      {"size='700,900' layout='grid' gap='20,10'", {360, 110}},
      {"size='1400,120' layout='row'", {1000, 10}},
  };
  for (const auto& [attributes, place] : placeOfFourthRow) {
    ShowList(attributes)->SetItemCount(4);
    EXPECT_EQ(Get("list/3")->LocalToRoot(), place) << attributes;
  }
}

TEST_F(ListTest, RowsAreReusedAndMayResizeThemselves) {
  const Handle<List> list = ShowList("size='300,250'");
  EXPECT_TRUE(Get("notice")->IsShown());
  list->SetItemCount(3);
  EXPECT_FALSE(Get("notice")->IsShown());
  const Handle<Component> last = list->RowOf(2);
  list->ScrollTo(1000);
  // Three rows are 300 high in a view of 250, which leaves 50 to scroll.
  EXPECT_EQ(list->ScrollPosition(), 50);

  list->SetItemCount(1);
  EXPECT_EQ(list->ScrollPosition(), 0);
  list->itemRenderer = [](int item, Component& row) { row.SetSize({300, 200 + item}); };
  list->SetItemCount(3);
  EXPECT_EQ(list->RowOf(2), last);
  // Rows 0 and 1 are now 200 and 201 high.
  EXPECT_EQ(last->Position().y, 401);
}

TEST_F(ListTest, ADragScrollsInsteadOfClickingAndSpringsBackAtTheEnd) {
  const Handle<List> list = ShowList("size='300,250'");
  list->SetItemCount(4);
  Listen({"list/1/btn"});
  Drag({100, 180}, {100, 140}, 30);
  EXPECT_NEAR(list->ScrollPosition(), 40, 3);
  EXPECT_THAT(clicks, IsEmpty());

  Drag({100, 240}, {100, -400}, 10);
  EXPECT_GT(list->ScrollPosition(), 150);
  RunSeconds(2);
  EXPECT_EQ(list->ScrollPosition(), 150);
  EXPECT_FALSE(Stage::HitTest({100, 260}));
  // At scroll position 150 this point lies 170 down the content, in row 1.
  TapAt({100, 20});
  EXPECT_THAT(clicks, ElementsAre("btn"));
}

TEST_F(ListTest, APagedListRestsOnWholePages) {
  const Handle<List> list = ShowList("size='300,100' layout='row' gap='20' paged='true'");
  list->SetItemCount(3);
  std::vector<int> pages;
  list->onScrollEnd.Add([&] { pages.push_back(list->FirstItemInView()); });

  // A slow pull of 30 falls back to page 0 and still counts as a scroll end. Pages are 300 + 20
  // apart.
  Drag({250, 50}, {220, 50}, 60);
  RunSeconds(2);
  Drag({250, 50}, {50, 50}, 3);
  RunSeconds(2);
  EXPECT_EQ(list->ScrollPosition(), 320);
  Input::QueueWheel({100, 50}, -1);
  RunSeconds(2);
  EXPECT_THAT(pages, ElementsAre(0, 1, 2));
}

TEST_F(ListTest, AVirtualListMakesAndRendersOnlyTheRowsInView) {
  const Handle<List> list = ShowList("size='300,250'");
  list->SetVirtual();
  list->SetItemCount(10000);
  // A view of 250 can touch four rows at once, as from 90 to 340.
  EXPECT_EQ(list->ChildCount(), 4);

  list->ScrollTo(500050);
  EXPECT_EQ(ShownText(Stage::HitTest({5, 5})->Parent()), "5000");
  EXPECT_EQ(ShownText(Stage::HitTest({5, 249})->Parent()), "5002");
  EXPECT_EQ(PathOf(Get("list/5001/btn"), screen), "list/5001/btn");
  renders = 0;
  // One row further on, only the row that enters is rendered.
  list->ScrollTo(500150);
  EXPECT_EQ(renders, 1);

  list->SetItemCount(2);
  EXPECT_EQ(ShownText(Stage::HitTest({5, 105})->Parent()), "1");
  list->SetItemCount(0);
  EXPECT_EQ(list->FirstItemInView(), -1);
}

TEST_F(ListTest, ARendererMayCloseTheScreen) {
  for (const bool isVirtual : {false, true}) {
    const Handle<List> list = ShowList("size='300,250'");
    if (isVirtual) list->SetVirtual();
    // Disposes the list while SetItemCount is still running on it, so the list must not touch
    // itself after the call.
    list->itemRenderer = [root = screen] { root->Dispose(); };
    list->SetItemCount(3);
    EXPECT_FALSE(list);
  }
}

}  // namespace
}  // namespace Gui
