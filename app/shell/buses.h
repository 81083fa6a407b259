/*
 * Gives five dispatchers a short sender each, so that callers need not fetch the singleton
 * themselves. The payload may be left out, in which case an empty one is sent; a temporary payload
 * lives until the call returns.
 */
#pragma once

#include "app/shell/messages.h"
#include "framework/core/dispatchers.h"

namespace ProjectApp {

// Sending on each of the game's buses.
inline void SendApp(MsgId id, const Payload& payload = {}) {
  AppDispatcher::Instance().Dispatch(id, payload);
}
inline void SendCtrl(MsgId id, const Payload& payload = {}) {
  CtrlDispatcher::Instance().Dispatch(id, payload);
}
inline void SendUI(MsgId id, const Payload& payload = {}) {
  UICtrlDispatcher::Instance().Dispatch(id, payload);
}
inline void SendModel(MsgId id, const Payload& payload = {}) {
  ModelDispatcher::Instance().Dispatch(id, payload);
}
inline void SendGame(MsgId id, const Payload& payload = {}) {
  GamePlayDispatcher::Instance().Dispatch(id, payload);
}

}  // namespace ProjectApp
