#pragma once

#include <climits>
#include <functional>

#include "framework/prelude.h"
#include "platform/scene/scene_object.h"

namespace Keltrin {

/// Places a component's object in one expression, and ends as the component again:
///   Handle<Hook> hook = ComponentChainExtend(made).DOSetParent(boat, false).LocalScale(2);
template <std::derived_from<Component> T>
class ComponentChainExtend {
  using Chain = const ComponentChainExtend&;

 public:
  explicit ComponentChainExtend(Handle<T> component) : m_component(component) {}

  operator Handle<T>() const { return m_component; }

  Chain Position(Vec3 position) const { return Apply(&SceneObject::SetPosition, position); }
  Chain LocalPosition(Vec3 position) const { return Apply(&SceneObject::SetLocalPosition, position); }
  Chain LocalScale(Vec3 scale) const { return Apply(&SceneObject::SetLocalScale, scale); }
  Chain LocalScale(float xyz) const { return LocalScale(Vec3(xyz)); }
  Chain Rotation(Quat rotation) const { return Apply(&SceneObject::SetRotation, rotation); }
  Chain LocalRotation(Quat localRotation) const {
    return Apply(&SceneObject::SetLocalRotation, localRotation);
  }
  Chain DOSetPositionAndRotation(Vec3 position, Quat rotation) const {
    return Position(position).Rotation(rotation);
  }

  Chain DOSetParent(Handle<SceneObject> parent, bool worldPositionStays) const {
    return Apply(&SceneObject::SetParent, parent, worldPositionStays);
  }
  Chain DOSetSiblingIndex(int index) const { return Apply(&SceneObject::SetSiblingIndex, index); }
  Chain DOSetAsFirstSibling() const { return DOSetSiblingIndex(0); }
  Chain DOSetAsLastSibling() const { return DOSetSiblingIndex(INT_MAX); }

 private:
  template <class Setter, class... Args>
  Chain Apply(Setter setter, Args... args) const {
    std::invoke(setter, m_component->Object(), args...);
    return *this;
  }

  Handle<T> m_component;
};

}  // namespace Keltrin
