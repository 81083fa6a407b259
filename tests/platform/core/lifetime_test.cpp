/*
 * Checks what handles, delegates and events do once the object behind them has gone, and that a
 * payload gives back only the type it holds. A counter is the usual target, and its total shows
 * which calls arrived.
 */
#include <gmock/gmock.h>

#include "platform/core/event.h"
#include "platform/core/payload.h"
#include "tests/support/allocations.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace Platform {
namespace {

struct Counter : Trackable {
  // Make calls this, while a plain local counter does without it, so totals start at 100 in some
  // tests and at 0 in others.
  void OnMade() { total = 100; }
  void Add(int amount) { total += amount; }
  void Bump() { ++total; }
  int total = 0;
};

TEST(Handle, ReadsNullOnceItsObjectIsGoneEvenWhenAnotherTakesItsPlace) {
  Owned<Counter> first = Make<Counter>();
  const Handle<Counter> handle = first;
  EXPECT_EQ(handle->total, 100);

  first.reset();
  Testing::RunFrames();
  const Owned<Counter> second = Make<Counter>();
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle, nullptr);
  EXPECT_THROW(handle->Bump(), std::logic_error);
}

TEST(Delegate, IsItsObjectAndMethod) {
  Counter a, b;
  const Delegate add{&a, &Counter::Add};
  EXPECT_EQ(add, (Delegate{&a, &Counter::Add}));
  EXPECT_NE(add, (Delegate{&b, &Counter::Add}));
  EXPECT_NE(add, (Delegate<int>{&a, &Counter::Bump}));

  const auto body = [] {};
  const Action lambda = body;
  EXPECT_EQ(lambda, Action(lambda));
  // An action made anew from the same lambda is a different one; only a copy of the action is
  // equal.
  EXPECT_NE(lambda, Action(body));
}

TEST(Delegate, IsNeverCalledAfterItsObjectHasGone) {
  Owned<Counter> counter = Make<Counter>();
  const Counter& retired = *counter;
  int calls = 0;
  const Delegate<int> method{counter.get(), &Counter::Add};
  const Delegate<int> lambda{counter.get(), [&] { ++calls; }};
  method(5);
  lambda(5);
  counter.reset();
  method(5);
  lambda(5);
  // 100 from OnMade and 5 from the first call; the call after the reset adds nothing.
  EXPECT_EQ(retired.total, 105);
  EXPECT_EQ(calls, 1);
}

TEST(Event, APassSurvivesFailuresAndTheLossOfItsOwner) {
  Testing::LogCapture log;
  Counter counter;
  auto event = std::make_unique<Event<int>>();
  event->Add([] { throw std::runtime_error("broken"); });
  // Destroys the event in the middle of its own pass; the listener added after this one must still
  // get its 7.
  event->Add([&] { event.reset(); });
  event->Add({&counter, &Counter::Add});
  (*event)(7);
  EXPECT_EQ(counter.total, 7);
  EXPECT_THAT(log.errors, testing::ElementsAre("runtime_error: broken"));
}

TEST(Event, CallsAnEqualListenerOnceWithoutAllocating) {
  Counter counter;
  Event<int> event;
  EXPECT_GT(Testing::AllocationsDuring([&] { event.Add({&counter, &Counter::Add}); }), 0u);
  event.Add({&counter, &Counter::Add});
  EXPECT_EQ(Testing::AllocationsDuring([&] { event(2); }), 0u);
  event.Remove({&counter, &Counter::Add});
  event(2);
  // The second Add made no second entry, or the first call would have added 4, and one Remove was
  // enough to stop the next call.
  EXPECT_EQ(counter.total, 2);
}

TEST(Payload, GivesBackOnlyWhatWasPutIn) {
  EXPECT_EQ(Payload("tip").As<std::string>(), "tip");
  EXPECT_EQ(Payload(3).TryAs<float>(), nullptr);
  EXPECT_THROW(Payload().As<int>(), std::invalid_argument);
}

}  // namespace
}  // namespace Platform
