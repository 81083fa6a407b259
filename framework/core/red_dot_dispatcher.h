#pragma once

#include <map>

#include "framework/core/listener_table.h"
#include "framework/core/messages.h"
#include "framework/core/singleton.h"

namespace Keltrin {

/// One badge that tells the player something new waits. Badges form trees, in which one stays lit while any
/// below it is.
class RedDotData : public Trackable {
 public:
  RedDotData(MsgId msgId, bool isRed) : msgId(msgId), isRed(isRed) {}

  /// Throws if that would make a loop.
  void SetParentRoot(Handle<RedDotData> parent);
  /// Tells the listeners and climbs until a badge does not change. A change that reaches the top is stored.
  void Update(bool red);

  const MsgId msgId;
  bool isRed;
  Handle<RedDotData> parentRoot;
  std::vector<Handle<RedDotData>> subRoots;

 private:
  bool IsAnyBelowRed() const;
};

/// Owns the badges, tells listeners of their changes and keeps the lit ones across runs. The shape of the
/// trees is not stored.
class RedDotDispatcher : public Singleton<RedDotDispatcher> {
 public:
  using Id = MsgId;
  using Listener = Delegate<RedDotData&>;

  RedDotDispatcher();

  /// An unknown id gets a new unlit badge.
  Handle<RedDotData> GetRedDot(MsgId msgId);

  void AddListener(MsgId msgId, Listener listener) { m_listeners.Add(msgId, std::move(listener)); }
  void RemoveListener(MsgId msgId, const Listener& listener) { m_listeners.Remove(msgId, listener); }
  void Dispatch(RedDotData& redDot) {
    m_listeners.Call(FailurePolicy::LoneReachesSender, redDot.msgId, redDot);
  }
  /// Drops the listeners; the badges stay.
  void Clear() { m_listeners.Clear(); }

  void WriteLocalData() const;
  void Dispose() override;

 private:
  std::map<MsgId, Owned<RedDotData>> m_redDots;
  ListenerTable<MsgId, Listener> m_listeners;
};

}  // namespace Keltrin
