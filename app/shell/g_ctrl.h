#pragma once

#include "app/prelude.h"
#include "framework/core/base_g_ctrl.h"
#include "framework/core/dispatchers.h"

// Controllers of list rows and panels. A derived class says `using GCtrl::GCtrl;` and is built with
// `Make<Row>(component)`, which runs its hooks.
namespace ProjectApp {

/// Controls a component of class `T` that shows one `W`; for rows that may show nothing, `W` is a pointer or
/// an optional.
template <class T, class W>
class BaseGCtrl : public Trackable, public Subscriber {
 public:
  /// Without a component, `Init` does not run.
  BaseGCtrl() = default;
  explicit BaseGCtrl(Handle<Gui::Element> component) : gComponent(component), ui(AsComponent<T>(component)) {}

  void OnMade() {
    if (ui) Init();
  }
  virtual void Init() { AddListener(); }
  virtual void Dispose() {
    RemoveListener();
    StopListening();
  }
  virtual void SetData(W newData) {
    data = std::move(newData);
    OnRefreshUI();
  }

  Handle<Gui::Element> gComponent;
  Handle<T> ui;
  W data{};

 protected:
  virtual void OnRefreshUI() {}
  virtual void AddListener() {}
  virtual void RemoveListener() {}
};

/// Controls a component of class `T` and talks on the controller buses. It listens until it is dropped or its
/// owner calls `RemoveListener`. Name a `Data` type to spare the row the unpacking of a payload.
template <class T, class Data = Payload>
class GCtrl : public Trackable, public Subscriber {
 public:
  explicit GCtrl(Handle<Gui::Element> component) : ui(AsComponent<T>(component)) {}

  void OnMade() {
    OnBind();
    InitUI();
  }
  virtual void SetData(Data data) {
    mData = std::move(data);
    OnFreshView();
  }
  virtual void RemoveListener() { StopListening(); }

  Handle<T> ui;
  Data mData{};

 protected:
  virtual void OnBind() {}
  virtual void InitUI() { AddListener(); }
  virtual void AddListener() {}
  virtual void OnFreshView() {}

  Handle<UICtrlDispatcher> uiCtrlDispatcher = &UICtrlDispatcher::Instance();
  Handle<CtrlDispatcher> ctrlDispatcher = &CtrlDispatcher::Instance();
};

}  // namespace ProjectApp
