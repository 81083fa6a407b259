#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "framework/core/listener_table.h"
#include "framework/core/singleton.h"

namespace Keltrin {

struct BaseS2CJsonProto;

/// A listener of server messages. It wraps a delegate that takes the message as its own class, and is equal
/// to any other that wraps an equal delegate.
class OnProtoMsgEvent {
 public:
  template <class Msg>
  explicit OnProtoMsgEvent(Delegate<const Msg&> listener)
      : m_target(std::make_shared<Typed<Msg>>(std::move(listener))) {}

  /// Throws for a message of another class.
  void operator()(const BaseS2CJsonProto& message) const { m_target->Call(message); }
  explicit operator bool() const { return m_target->IsAlive(); }
  bool operator==(const OnProtoMsgEvent& other) const { return m_target->Equals(*other.m_target); }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual void Call(const BaseS2CJsonProto& message) const = 0;
    virtual bool IsAlive() const = 0;
    virtual bool Equals(const Target& other) const = 0;
  };

  template <class Msg>
  struct Typed final : Target {
    explicit Typed(Delegate<const Msg&> delegate) : listener(std::move(delegate)) {}

    void Call(const BaseS2CJsonProto& message) const override { listener(dynamic_cast<const Msg&>(message)); }
    bool IsAlive() const override { return static_cast<bool>(listener); }
    bool Equals(const Target& other) const override {
      const auto* same = dynamic_cast<const Typed*>(&other);
      return same && same->listener == listener;
    }

    Delegate<const Msg&> listener;
  };

  std::shared_ptr<const Target> m_target;
};

/// The queue of received server messages. Each frame it hands a few of them to the listeners of their type:
/// first the priority, then the normal, then the once listeners. A listener's exception is logged and stops
/// nothing.
///
///     WSNetDispatcher::Instance().AddListener<S2C_info>({this, &InfoCtrl::OnInfo});
///
/// The method takes `const S2C_info&` or nothing, and copies what it wants to keep of the message.
class WSNetDispatcher : public SingletonMono<WSNetDispatcher> {
 public:
  /// `logIgnoreList` names the types whose deliveries are not logged; later additions to it count.
  void Init(int maxHandleCount, std::shared_ptr<const std::set<std::string>> logIgnoreList);

  /// Queues the message for a later update.
  void Dispatch(std::shared_ptr<const BaseS2CJsonProto> protoMsg);

  /// `msgId` is a type name; give one, with `BaseS2CJsonProto` as `Msg`, to listen without knowing the class.
  /// A listener added twice is called twice.
  template <class Msg>
  void AddPriorityListener(Delegate<const Msg&> listener, std::string_view msgId = Msg::kType) {
    m_priority.Add(msgId, OnProtoMsgEvent(std::move(listener)));
  }
  template <class Msg>
  void AddListener(Delegate<const Msg&> listener, std::string_view msgId = Msg::kType) {
    m_normal.Add(msgId, OnProtoMsgEvent(std::move(listener)));
  }
  template <class Msg>
  void AddOnceListener(Delegate<const Msg&> listener, std::string_view msgId = Msg::kType) {
    m_once.Add(msgId, OnProtoMsgEvent(std::move(listener)));
  }

  template <class Msg>
  void RemovePriorityListener(Delegate<const Msg&> listener, std::string_view msgId = Msg::kType) {
    m_priority.Remove(msgId, OnProtoMsgEvent(std::move(listener)));
  }
  template <class Msg>
  void RemoveListener(Delegate<const Msg&> listener, std::string_view msgId = Msg::kType) {
    m_normal.Remove(msgId, OnProtoMsgEvent(std::move(listener)));
  }
  template <class Msg>
  void RemoveOnceListener(Delegate<const Msg&> listener, std::string_view msgId = Msg::kType) {
    m_once.Remove(msgId, OnProtoMsgEvent(std::move(listener)));
  }

  /// Empties the queue.
  void ClearProtoMsg();
  /// Empties the queue and forgets every listener.
  void Clear();

 protected:
  std::string_view ParentRootName() const override;
  void OnUpdate() override;
  void OnDestroy() override { Clear(); }

 private:
  using Listeners = ListenerTable<std::string, OnProtoMsgEvent>;

  void Deliver(const BaseS2CJsonProto& protoMsg);

  int m_maxHandleCount = 10;  ///< Messages a frame; a burst is spread over several.
  std::shared_ptr<const std::set<std::string>> m_logIgnoreList;
  std::deque<std::shared_ptr<const BaseS2CJsonProto>> m_protoMsgQueue;
  std::vector<std::shared_ptr<const BaseS2CJsonProto>> m_batch;
  Listeners m_priority;
  Listeners m_normal;
  Listeners m_once;
};

// Every controller adds listeners, so this is compiled once.
extern template class ListenerTable<std::string, OnProtoMsgEvent>;

}  // namespace Keltrin
