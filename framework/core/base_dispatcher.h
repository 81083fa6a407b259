#pragma once

#include "framework/core/listener_table.h"
#include "framework/core/singleton.h"

namespace Keltrin {

/// A synchronous bus as an ordinary object. `Dispatch` calls the listeners before it returns; the failure of
/// a list's only listener reaches the sender.
template <class Msg, class Param = Payload>
class Dispatcher : public ListenerLists<Msg, const Param&> {
 public:
  void Dispatch(KeyArg<Msg> msgId, const Param& param = {}) {
    this->Deliver(FailurePolicy::LoneReachesSender, msgId, param);
  }

  void Dispose() { this->Clear(); }
};

/// A synchronous bus as the singleton `T`.
template <class T, class Msg, class Param>
class BaseDispatcher : public Singleton<T>, public Dispatcher<Msg, Param> {
 public:
  void Dispose() override {
    Singleton<T>::Dispose();
    Dispatcher<Msg, Param>::Dispose();
  }
};

}  // namespace Keltrin
