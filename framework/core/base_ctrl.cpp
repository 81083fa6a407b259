#include "framework/core/base_ctrl.h"

#include "framework/net/ws_net_dispatcher.h"

namespace Keltrin {

void BaseCtrl::Init() {
  if (!m_isSwitchedOn) return;
  Assignment();
  AddListener();
  AddServerListener();
  OnInit();
}

void BaseCtrl::Dispose() {
  if (!m_isSwitchedOn) return;
  RemoveListener();
  RemoveServerListener();
  StopListening();
  OnDispose();
}

void BaseCtrl::Assignment() {
  ctrlDispatcher = &CtrlDispatcher::Instance();
  modelDispatcher = &ModelDispatcher::Instance();
  wsNetDispatcher = &WSNetDispatcher::Instance();
}

void BaseUICtrl::Assignment() {
  BaseCtrl::Assignment();
  uiCtrlDispatcher = &UICtrlDispatcher::Instance();
}

}  // namespace Keltrin
