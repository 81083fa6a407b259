#pragma once

#include "framework/core/base_dispatcher.h"
#include "framework/core/base_main_thread_dispatcher.h"
#include "framework/core/messages.h"

namespace Keltrin {

/// A listener of any bus that is keyed by message id. Its method takes `const Payload&` or nothing.
using MsgListener = Delegate<const Payload&>;

// Nearly every file uses these, so they are compiled once.
extern template class ListenerTable<MsgId, MsgListener>;
extern template class ListenerLists<MsgId, const Payload&>;

/// Carries `AppMsg`.
class AppDispatcher : public BaseDispatcher<AppDispatcher, MsgId, Payload> {};

/// Carries the application's messages between controllers.
class CtrlDispatcher : public BaseDispatcher<CtrlDispatcher, MsgId, Payload> {};

/// Carries the application's messages to screen controllers; screens open and close on it.
class UICtrlDispatcher : public BaseDispatcher<UICtrlDispatcher, MsgId, Payload> {};

/// Carries the application's notices of changed models.
class ModelDispatcher : public BaseDispatcher<ModelDispatcher, MsgId, Payload> {};

/// Carries the game world's messages.
class GamePlayDispatcher : public BaseDispatcher<GamePlayDispatcher, MsgId, Payload> {};

/// Hands the device host's callbacks (`ChannelRawMsg`) over to the main thread.
class ChannelDispatcher : public BaseMainThreadDispatcher<ChannelDispatcher, MsgId, Payload> {};

/// Hands `MainThreadMsg` over to the main thread.
class MainThreadDispatcher : public BaseMainThreadDispatcher<MainThreadDispatcher, MsgId, Payload> {};

/// One change of a preference.
template <class T>
struct ChangeValue {
  T oldValue{};
  T newValue{};
};

/// Carries the changes of every preference of type `T`, keyed by the preference's name.
template <class T>
class PreferencesDispatcher : public BaseDispatcher<PreferencesDispatcher<T>, std::string, ChangeValue<T>> {
 public:
  /// The sender refills it for each change, so a listener must not keep a reference to it.
  ChangeValue<T> changeValue;
};

}  // namespace Keltrin
