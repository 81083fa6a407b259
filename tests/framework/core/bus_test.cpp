/*
 * Checks the message buses: order of delivery, failing listeners, lists that change during a pass,
 * and messages from other threads. A plain Dispatcher delivers inside Dispatch, whereas
 * MainThreadDispatcher and ChannelDispatcher queue messages until frames run on the main thread.
 * The fixture is itself a Recorder, so tests register its methods as listeners and compare the
 * notes that Take returns. The typed bus and the bindable property are tested last in the same
 * way.
 */
#include <atomic>
#include <thread>

#include "framework/core/base_generic_dispatcher.h"
#include "framework/core/bindable_property.h"
#include "framework/core/dispatchers.h"
#include "framework/core/subscriber.h"
#include "tests/support/allocations.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorder.h"

using namespace Keltrin;
using namespace Testing;

namespace {

constexpr MsgId kId = 7;

struct BusTest : testing::Test, Recorder {
  Dispatcher<MsgId> bus;
  LogCapture log;
};

TEST_F(BusTest, DeliversPriorityThenNormalThenOnce) {
  bus.AddOnceListener(kId, {this, &Recorder::C});
  bus.AddOnceListener(kId, [&] { bus.AddOnceListener(kId, {this, &Recorder::Count}); });
  bus.AddListener(kId, {this, &Recorder::B});
  bus.AddPriorityListener(kId, {this, &Recorder::A});

  // The first delivery gives A B C and the other id gives nothing. The second gives A B, as the
  // once listeners are used up.
  bus.Dispatch(kId);
  bus.Dispatch(kId + 1);
  bus.Dispatch(kId);
  EXPECT_EQ(Take(), "A B C A B");
  EXPECT_EQ(count, 0) << "a once listener added during the delivery is dropped with its list";
}

TEST_F(BusTest, RemovesOneEqualListenerAtATime) {
  bus.AddListener(kId, {this, &Recorder::A});
  bus.AddListener(kId, {this, &Recorder::A});
  // Neither removal finds a match: B was never added, and A is not in the priority list. Both A
  // entries stay and are then taken away one per call.
  bus.RemoveListener(kId, {this, &Recorder::B});
  bus.RemovePriorityListener(kId, {this, &Recorder::A});
  bus.Dispatch(kId);
  EXPECT_EQ(Take(), "A A");

  bus.RemoveListener(kId, {this, &Recorder::A});
  bus.Dispatch(kId);
  EXPECT_EQ(Take(), "A");
  bus.RemoveListener(kId, {this, &Recorder::A});
  EXPECT_FALSE(bus.HasListener(kId));
}

TEST_F(BusTest, ALoneFailureReachesTheSenderAndOneAmongSeveralIsLogged) {
  bus.AddListener(kId, {this, &Recorder::Fail});
  bus.AddOnceListener(kId, {this, &Recorder::C});
  // Fail is alone among the normal listeners, so its exception reaches the sender and ends the
  // delivery before C. C is not used up and still answers the next dispatch.
  EXPECT_THROW(bus.Dispatch(kId), std::runtime_error);
  EXPECT_EQ(Take(), "");

  bus.AddListener(kId, {this, &Recorder::B});
  // With B beside it, the same failure is logged and the delivery goes on to B and C.
  bus.Dispatch(kId);
  EXPECT_EQ(Take(), "B C");
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("broken listener")));
}

TEST_F(BusTest, APassKeepsRemovedListenersButSkipsDestroyedOnes) {
  auto doomed = std::make_unique<Recorder>();
  bus.AddListener(kId, [&] {
    // Clear removes the very closure that is running, which still uses its captures on the line
    // after. The pass must therefore hold its listeners until it ends.
    doomed.reset();
    bus.Clear();
    bus.AddListener(kId, {this, &Recorder::C});
  });
  bus.AddListener(kId, {doomed.get(), &Recorder::Fail});
  bus.AddListener(kId, {this, &Recorder::A});

  // The first pass goes on with the list it started with: it skips Fail, whose recorder is gone,
  // and calls A although A has been removed. The second pass finds just C, hence "A C".
  bus.Dispatch(kId);
  bus.Dispatch(kId);
  EXPECT_EQ(Take(), "A C");
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(BusTest, ADeliveryAllocatesNothing) {
  // These 29 characters do not fit the small buffer of the usual std::string, so a copy made on
  // the way would count as an allocation.
  constexpr std::string_view kName = "a_preference_with_a_long_name";
  auto& preferences = PreferencesDispatcher<int>::Instance();
  for (int i = 0; i < 3; ++i) {
    bus.AddListener(kId, {this, &Recorder::Count});
    preferences.AddListener(kName, {this, &Recorder::Count});
  }
  EXPECT_EQ(0u, AllocationsDuring([&] {
              bus.Dispatch(kId, 42);
              bus.Dispatch(kId + 1);
              preferences.Dispatch(kName, preferences.changeValue);
            }));
  // Three listeners on each of two buses heard one message each; kId + 1 has none.
  EXPECT_EQ(count, 6);
}

TEST_F(BusTest, ASubscriberUndoesItsSubscriptionsEvenWhenABusHasGone) {
  Subscriber subscriber;
  subscriber.Listen(CtrlDispatcher::Instance(), kId, {this, &Recorder::B});
  subscriber.ListenFirst(CtrlDispatcher::Instance(), kId, {this, &Recorder::A});
  subscriber.Listen(PreferencesDispatcher<int>::Instance(), std::string("energy"), {this, &Recorder::C});
  subscriber.Listen(ChannelDispatcher::Instance(), kId, {this, &Recorder::Fail});
  const auto send = [] {
    CtrlDispatcher::Instance().Dispatch(kId);
    PreferencesDispatcher<int>::Instance().Dispatch("energy", {1, 2});
  };
  send();
  EXPECT_EQ(Take(), "A B C");

  // One of the subscribed buses goes away first. StopListening has to pass over it and still undo
  // the other three subscriptions.
  ChannelDispatcher::Instance().Object().Destroy();
  RunFrames();
  subscriber.StopListening();
  send();
  EXPECT_EQ(Take(), "");
}

TEST_F(BusTest, HandOverQueuesOnlyWhatHasAListenerAndDrainsInOneStep) {
  auto& handOver = MainThreadDispatcher::Instance();
  // Without a listener the message is dropped at once rather than queued, so the A added next
  // never hears it.
  handOver.Dispatch(kId);
  handOver.AddListener(kId, {this, &Recorder::A});
  handOver.AddOnceListener(kId + 1, [&] { handOver.Dispatch(kId); });
  RunFrames();
  EXPECT_EQ(Take(), "");

  // Both messages are queued while the once listener exists. The first uses it up and sends kId
  // during the drain, which is delivered in the same step; the second finds no listener, so A is
  // noted once.
  handOver.Dispatch(kId + 1);
  handOver.Dispatch(kId + 1);
  EXPECT_EQ(Take(), "");
  RunFrames();
  EXPECT_EQ(Take(), "A");
}

TEST_F(BusTest, HandOverGoesOnInTheNextFrameAfterALoneFailure) {
  auto& handOver = MainThreadDispatcher::Instance();
  handOver.AddListener(kId, {this, &Recorder::Fail});
  handOver.AddListener(kId + 1, {this, &Recorder::A});
  handOver.Dispatch(kId);
  handOver.Dispatch(kId + 1);
  // The failure ends this frame's drain and is logged, and the message behind it stays queued for
  // the next frame.
  RunFrames();
  EXPECT_EQ(Take(), "");
  RunFrames();
  EXPECT_EQ(Take(), "A");
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(BusTest, HandOverKeepsEachThreadsOrderWhileListenersChange) {
  constexpr int kThreads = 4;
  constexpr int kEach = 2000;
  // Holds the serial expected next from each thread. Threads may interleave, but each one's
  // messages must arrive as 0, 1, 2 up to 1999. No lock is needed, since the listener runs on the
  // main thread.
  std::vector<int> next(kThreads);
  auto& handOver = ChannelDispatcher::Instance();
  handOver.AddListener(kId, [&, mainThread = std::this_thread::get_id()](const Payload& payload) {
    const auto [thread, serial] = payload.As<std::pair<int, int>>();
    EXPECT_EQ(serial, next.at(thread)++);
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
  });

  // Declared before the threads, so they are joined before it is destroyed. Each thread counts
  // down after its last send, so at 0 all messages have been sent.
  std::atomic<int> sending = kThreads;
  std::vector<std::jthread> senders;
  for (int thread = 0; thread < kThreads; ++thread) {
    senders.emplace_back([&, thread] {
      for (int serial = 0; serial < kEach; ++serial) {
        ChannelDispatcher::Dispatch(kId, std::pair(thread, serial));
        ChannelDispatcher::Dispatch(kId + 1);
      }
      --sending;
    });
  }
  // Listeners for kId + 1 come and go while the senders dispatch that id, so the list is changed
  // and consulted at the same time.
  while (sending > 0) {
    handOver.AddOnceListener(kId + 1, {this, &Recorder::Count});
    handOver.AddPriorityListener(kId + 1, {this, &Recorder::Count});
    RunFrames();
    handOver.RemovePriorityListener(kId + 1, {this, &Recorder::Count});
  }
  // Messages sent after the loop's last frames are still queued and must be delivered before the
  // totals are compared.
  RunFrames();
  EXPECT_THAT(next, testing::Each(kEach));
}

TEST_F(BusTest, OtherThreadsMaySendWhileTheHandOverBusIsReplaced) {
  std::jthread sender([] {
    for (int i = 0; i < 20000; ++i) ChannelDispatcher::Dispatch(kId, "text");
  });
  for (int i = 0; i < 200; ++i) {
    ChannelDispatcher::Instance().AddListener(kId, {this, &Recorder::Count});
    ChannelDispatcher::Instance().Object().Destroy();
  }
  // The sender has finished before the last bus is made, and no frame ran until then. Any count
  // would therefore come from a message queued for an earlier bus.
  sender.join();

  ChannelDispatcher::Instance().AddListener(kId, {this, &Recorder::Count});
  RunFrames();
  EXPECT_EQ(count, 0) << "a new bus inherits no message";
}

TEST_F(BusTest, TheTypedBusTreatsAnotherShapeAsAFailure) {
  struct TypedBus : BaseGenericDispatcher<TypedBus> {};
  TypedBus& typed = TypedBus::Instance();
  typed.AddListener<>(1, Action{this, &Recorder::A});
  EXPECT_ANY_THROW(typed.Dispatch(1, 5));

  typed.AddListener(
      1, Delegate<int, std::string>([&](int n, std::string text) { Note(text + std::to_string(n)); }));
  // An int with a string fits the second listener and fails A; no arguments fit A and fail the
  // second. That gives "x5 A" and two logged errors.
  typed.Dispatch(1, 5, std::string("x"));
  typed.Dispatch(1);
  EXPECT_EQ(Take(), "x5 A");
  EXPECT_EQ(log.errors.size(), 2u);

  typed.RemoveListener(1, Action{this, &Recorder::A});
  typed.Dispatch(1, 6, std::string("y"));
  EXPECT_EQ(Take(), "y6");
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(BusTest, ABindablePropertyAnnouncesChangesOnly) {
  BindableProperty<int> property(1, [&](int from, int to) { Note(fmt::format("{}>{}", from, to)); });
  property = 1;
  property = 2;
  // SetValue stores 3 without an announcement; UpdateCurrValue then announces the current value as
  // both old and new, hence "3>3".
  property.SetValue(3);
  property.UpdateCurrValue();
  EXPECT_EQ(Take(), "1>2 3>3");
  EXPECT_EQ(property.ToString(), "3");
  EXPECT_EQ(BindableProperty<std::optional<int>>().ToString(), "null");
}

}  // namespace
