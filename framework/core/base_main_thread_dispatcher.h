#pragma once

#include <deque>
#include <mutex>

#include "framework/core/app_const.h"
#include "framework/core/listener_table.h"
#include "framework/core/singleton.h"

namespace Keltrin {

/// A hand-over bus: any thread may send, and the listeners run on the main thread in the bus's next frame
/// step. Everything but `Dispatch` is for the main thread. No listener runs under the lock.
template <class T, class Msg, class Param>
class BaseMainThreadDispatcher : public SingletonMono<T> {
  using Lists = ListenerLists<Msg, const Param&>;

 public:
  using Id = typename Lists::Id;
  using Listener = typename Lists::Listener;

  /// Queues the message, or drops it if nobody listens to its id at this moment. Other threads call it as
  /// `T::Dispatch`, without `Instance`: that is safe even while a restart destroys the bus.
  static void Dispatch(Id msgId, Param param = {}) {
    const auto guard = Lock();
    if (Box().lists.HasListener(msgId)) Box().queue.push_back({Msg(msgId), std::move(param)});
  }

  void AddPriorityListener(Id id, Listener listener) { Change(&Lists::AddPriorityListener, id, listener); }
  void AddListener(Id id, Listener listener) { Change(&Lists::AddListener, id, listener); }
  void AddOnceListener(Id id, Listener listener) { Change(&Lists::AddOnceListener, id, listener); }
  void RemovePriorityListener(Id id, const Listener& listener) {
    Change(&Lists::RemovePriorityListener, id, listener);
  }
  void RemoveListener(Id id, const Listener& listener) { Change(&Lists::RemoveListener, id, listener); }
  void RemoveOnceListener(Id id, const Listener& listener) {
    Change(&Lists::RemoveOnceListener, id, listener);
  }

  /// Forgets every queued message and every listener.
  void Clear() {
    const auto guard = Lock();
    Box().queue.clear();
    Box().lists.Clear();
  }

 protected:
  std::string_view ParentRootName() const override { return AppObjConst::DispatcherGoName; }

  void OnUpdate() override {
    while (const std::optional<Message> message = TakeOldest()) {
      // Only this thread changes the lists, so it may read them unlocked.
      Box().lists.CallListeners(FailurePolicy::LoneReachesSender, message->id, message->param);
      Change(&Lists::DropOnceListeners, message->id);
    }
  }

  void OnDestroy() override { Clear(); }

 private:
  struct Message {
    Msg id;
    Param param;
  };

  /// What senders reach. It outlives the component.
  struct Mailbox {
    std::mutex lock;
    std::deque<Message> queue;
    Lists lists;
  };

  static Mailbox& Box() { return Immortal<Mailbox>(); }
  static std::scoped_lock<std::mutex> Lock() { return std::scoped_lock(Box().lock); }

  template <class Operation, class... Args>
  static void Change(Operation operation, const Args&... args) {
    const auto guard = Lock();
    (Box().lists.*operation)(args...);
  }

  static std::optional<Message> TakeOldest() {
    const auto guard = Lock();
    if (Box().queue.empty()) return std::nullopt;
    Message oldest = std::move(Box().queue.front());
    Box().queue.pop_front();
    return oldest;
  }
};

}  // namespace Keltrin
