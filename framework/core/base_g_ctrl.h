#pragma once

#include <stdexcept>

#include "framework/core/subscriber.h"
#include "platform/core/type_name.h"
#include "platform/ui/element.h"

namespace Keltrin {

/// The element as the component class `T`; throws when it is of another class or has gone.
template <class T>
Handle<T> AsComponent(const Handle<Gui::Element>& element) {
  if (const Handle<T> component = element.As<T>()) return component;
  throw std::logic_error(element->name + " is not a " + ShortTypeName(typeid(T)));
}

/// Controls one list row or part of a screen, whose component class is `T`. Build it with `Make`.
template <class T>
class BaseGCtrl : public Trackable, public Subscriber {
 public:
  explicit BaseGCtrl(Handle<Gui::Element> component) : gComponent(component), ui(AsComponent<T>(component)) {}

  void OnMade() { Init(); }
  virtual void Init() { AddListener(); }
  virtual void Dispose() {
    RemoveListener();
    StopListening();
  }
  virtual void SetData(Payload newData) {
    data = std::move(newData);
    OnRefreshUI();
  }

  Handle<Gui::Element> gComponent;
  Handle<T> ui;
  Payload data;

 protected:
  virtual void OnRefreshUI() {}
  virtual void AddListener() {}
  virtual void RemoveListener() {}
};

}  // namespace Keltrin
