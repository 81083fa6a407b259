#pragma once

#include "framework/core/dispatchers.h"
#include "framework/core/subscriber.h"

namespace Keltrin {

/// The logic of one feature: it talks to the server and, through the buses, to other features. Build it with
/// `Make`, which runs `Init`, and register it with `ModuleMgr`.
class BaseCtrl : public Trackable, public Subscriber {
 public:
  /// With its feature switched off, a controller runs none of its hooks and so never hears a message.
  explicit BaseCtrl(bool isSwitchedOn = true) : m_isSwitchedOn(isSwitchedOn) {}

  /// Empty until the controller is registered.
  std::string ctrlName;

  void OnMade() { Init(); }
  /// `Assignment`, `AddListener`, `AddServerListener`, `OnInit`.
  virtual void Init();
  /// `RemoveListener`, `RemoveServerListener`, `OnDispose`.
  virtual void Dispose();

 protected:
  /// Takes the buses.
  virtual void Assignment();
  virtual void OnInit() {}
  virtual void OnDispose() {}
  virtual void AddListener() {}
  virtual void AddServerListener() {}
  /// These two are only for what was not subscribed with `Listen` or `ListenToServer`.
  virtual void RemoveListener() {}
  virtual void RemoveServerListener() {}

  Handle<CtrlDispatcher> ctrlDispatcher;
  Handle<ModelDispatcher> modelDispatcher;
  Handle<WSNetDispatcher> wsNetDispatcher;

 private:
  bool m_isSwitchedOn;
};

/// A controller that opens and closes one screen. Most derive from `ScreenCtrl`, which supplies both.
class BaseUICtrl : public BaseCtrl {
 public:
  using BaseCtrl::BaseCtrl;

  virtual void OpenUI(const Payload& args = {}) = 0;
  virtual void CloseUI(const Payload& args = {}) = 0;

 protected:
  void Assignment() override;

  Handle<UICtrlDispatcher> uiCtrlDispatcher;
};

}  // namespace Keltrin
