/*
 * Tests the pools, the ordered cache, the delayed list and the reference counter mostly by
 * recording what they call. Callbacks append letters to a string or count their calls, so one
 * comparison at the end checks both which hooks ran and in what order. A hook added to a pool
 * changes these strings.
 */
#include <gmock/gmock.h>

#include "framework/util/compatable_values.h"
#include "framework/util/delay_list.h"
#include "framework/util/object_pool.h"
#include "framework/util/ref_counter.h"
#include "framework/util/uobject_pool.h"
#include "tests/support/allocations.h"
#include "tests/support/log_capture.h"

namespace Keltrin {
namespace {

using testing::ElementsAre;

TEST(ObjectPool, ReusesCountsAndReportsASecondRelease) {
  Testing::LogCapture log;
  ObjectPool<std::string> pool([](std::string& text) { text += "g"; },
                               [](std::string& text) { text += "r"; });
  const auto first = pool.Get();
  pool.Release(first);
  EXPECT_EQ(pool.Get(), first);
  // The string is its own record: got, released, got again. The object is handed out as it was
  // left, so clearing it is up to the callbacks.
  EXPECT_EQ(*first, "grg");
  EXPECT_THAT(log.errors, testing::IsEmpty());

  pool.Release(first);
  pool.Release(first);
  EXPECT_EQ(log.errors.size(), 1u);
  // The second release is reported but still counted: one object was made and two came back, 1 - 2
  // = -1.
  EXPECT_EQ(pool.CountActive(), -1);
  pool.Dispose();
  EXPECT_THROW(pool.Get(), std::logic_error);
}

TEST(ListPool, HandsOutEmptyListsWithoutAllocatingOnceWarm) {
  const auto useList = [] {
    const auto list = ListPool<int>::Get();
    EXPECT_TRUE(list->empty());
    list->assign(100, 1);
    ListPool<int>::Release(list);
  };
  // The first round allocates the list and its 100 places. The second allocates nothing, so a
  // released list is emptied but keeps its capacity.
  useList();
  EXPECT_EQ(Testing::AllocationsDuring(useList), 0u);
}

TEST(CompatableValues, MakesEachValueOnceAndKeepsTheirOrder) {
  int made = 0;
  CompatableValues<std::string, int> values([&](const std::string&) { return made++; });
  for (const char* key : {"z", "a", "z"}) values.Get(key);
  // The order is that of the first request, not of the keys, and the repeated "z" does not call
  // the maker again.
  EXPECT_THAT(values.GetCompatable(), ElementsAre(testing::Pair("z", 0), testing::Pair("a", 1)));
}

TEST(DelayList, ChangesWaitForTheApplyAndRemovalsGoFirst) {
  std::vector<std::shared_ptr<IDelayItem>> items(5);
  for (auto& item : items) item = std::make_shared<IDelayItem>();
  DelayList<std::shared_ptr<IDelayItem>> list;
  list.assign(items.begin(), items.begin() + 4);

  list.DelayAdd(items[4]);
  // Removal marks the item and takes effect on apply. There, marked items leave first, [0, 2], and
  // the queued one is appended after that, [0, 2, 4], although it is marked too; the next apply
  // takes it out.
  for (const int index : {1, 3, 4}) list.DelayRemove(items[index]);
  EXPECT_EQ(list.size(), 4u);
  list.ApplyDelayCommand();
  EXPECT_THAT(list, ElementsAre(items[0], items[2], items[4])) << "marked while it waited, still appended";
  list.ApplyDelayCommand();
  EXPECT_THAT(list, ElementsAre(items[0], items[2]));

  list.DelayRemoveAt(0);
  // This item has already left the list, so removing it again has no effect.
  list.DelayRemove(items[1]);
  list.ApplyDelayCommand();
  EXPECT_THAT(list, ElementsAre(items[2]));
  EXPECT_THROW(list.DelayRemoveAt(1), std::out_of_range);
}

TEST(DelayList, AnItemRemovedAndQueuedAgainComesBackMarkedAndGoesAtTheNextApply) {
  const auto kept = std::make_shared<IDelayItem>();
  const auto requeued = std::make_shared<IDelayItem>();
  DelayList<std::shared_ptr<IDelayItem>> list;
  list.assign({kept, requeued});

  list.DelayRemove(requeued);
  list.DelayAdd(requeued);
  list.ApplyDelayCommand();
  EXPECT_THAT(list, ElementsAre(kept, requeued));
  // The mark sits on the item itself, and queueing it again does not clear it. To keep an item, do
  // not add it back while it is still marked.
  EXPECT_TRUE(requeued->IsDestroyed);

  list.ApplyDelayCommand();
  EXPECT_THAT(list, ElementsAre(kept));
}

TEST(RefCounter, ActsEachTimeAReleaseReachesZero) {
  struct Counter : RefCounter {
    void OnNullRef() override { ++calls; }
    int calls = 0;
  } counter;
  // The count runs 1, 2, 1, 0, 1, 0, -1, -2, -1. Only the two releases that land on 0 call the
  // hook; passing below it does not.
  for (const char step : std::string("++--+---+")) step == '+' ? counter.Retain() : counter.Release();
  EXPECT_EQ(counter.calls, 2);
}

struct Bubble : ReusbleUObject {
  void OnInit() override { hooks += "i"; }
  void OnGet() override { hooks += "g"; }
  void OnRelease() override { hooks += "r"; }
  // Writes "?" if the scene object is still attached, so a "d" in the record proves that it was
  // already gone. The record is shared by all bubbles and must be cleared before a test.
  void OnDestroy() override { hooks += gameObject ? "?" : "d"; }
  static inline std::string hooks;
};

TEST(UObjectPool, SwitchesCopiesOnAndOffAndDestroysTheIdleOnes) {
  Bubble::hooks.clear();
  const auto home = SceneObject::Create("home");
  const auto shelf = SceneObject::Create("shelf");
  // The shelf is off the origin so that the local x of 0 checked below shows a released copy moves
  // along with it instead of keeping its place in the world.
  shelf->SetLocalPosition({5, 0, 0});
  UObjectPool<Bubble> pool(SceneObject::Create("template", home), shelf);

  const auto first = pool.Get(), second = pool.Get();
  pool.Release(first);
  EXPECT_EQ(first->gameObject->Parent(), shelf);
  EXPECT_EQ(first->gameObject->LocalPosition().x, 0);
  EXPECT_FALSE(first->gameObject->IsActive());
  EXPECT_EQ(pool.Get(), first);
  EXPECT_EQ(first->gameObject->Parent(), home);
  EXPECT_TRUE(first->gameObject->IsActive());

  // This bubble did not come from the pool; releasing it runs no hook and leaves no letter in the
  // record.
  pool.Release(Make<Bubble>());
  pool.Release(second);
  pool.ClearNotActive();
  // The handle itself is const and was never reset; it turns false because the object behind it
  // was destroyed.
  EXPECT_FALSE(second);
  EXPECT_TRUE(pool.Contains(first));
  pool.ReleaseAll();
  pool.Dispose();
  // In order: both copies made and got (igig), first released and got again (rg), second released
  // and cleared (rd), first released and destroyed with the pool (rd).
  EXPECT_EQ(Bubble::hooks, "igigrgrdrd");
  EXPECT_ANY_THROW(pool.Get());
}

}  // namespace
}  // namespace Keltrin
