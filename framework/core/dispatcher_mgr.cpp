/*
 * Clears a fixed list of dispatchers when this manager is disposed; a new bus must be added to
 * that list to be emptied too.
 */
#include "framework/core/dispatcher_mgr.h"

#include "framework/core/dispatchers.h"
#include "framework/core/red_dot_dispatcher.h"
#include "framework/net/ws_net_dispatcher.h"

namespace Keltrin {
namespace {

// Visits the buses in the order given and passes over those for which Existing() is null.
template <class... Buses>
void ClearExisting() {
  ((Buses::Existing() ? Buses::Existing()->Clear() : void()), ...);
}

}  // namespace

void DispatcherMgr::Dispose() {
  BaseMgr::Dispose();
  ClearAllDispatcher();
}

void DispatcherMgr::ClearAllDispatcher() {
  ClearExisting<AppDispatcher, ChannelDispatcher, CtrlDispatcher, GamePlayDispatcher, MainThreadDispatcher,
                ModelDispatcher, RedDotDispatcher, UICtrlDispatcher, WSNetDispatcher>();
}

}  // namespace Keltrin
