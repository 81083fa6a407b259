#pragma once

#include "framework/prelude.h"
#include "platform/input/collider.h"
#include "platform/input/event_system.h"

namespace Keltrin {

using VoidDataDelegate = Delegate<const PointerData&>;
using VoidBaseDataDelegate = Delegate<const PointerData&>;
using VoidGameObjectDelegate = Delegate<Handle<SceneObject>>;

/// A scene object, given as itself or as one of its components.
struct ObjectOrComponent {
  ObjectOrComponent(Handle<SceneObject> go) : object(*go) {}
  ObjectOrComponent(const Component& component) : object(component.Object()) {}
  SceneObject& object;
};

/// A receiver that an object carries at most once.
template <class Self>
class SingleReceiver : public PointerReceiver {
 public:
  /// The one on the object, added when it has none.
  static Handle<Self> Get(ObjectOrComponent go) { return go.object.GetOrAddComponent<Self>(); }
};

/// What the three listeners share: the ways to put one, with a collider, on an object.
template <class Self>
class BasePointerListener : public SingleReceiver<Self> {
 public:
  static Handle<Self> GetForm2D(ObjectOrComponent go, bool isAutoCreateCollider) {
    if (isAutoCreateCollider) go.object.GetOrAddComponent<BoxCollider2D>();
    return Self::Get(go);
  }
  static Handle<Self> GetForm3D(ObjectOrComponent go, bool isAutoCreateCollider) {
    if (isAutoCreateCollider) go.object.GetOrAddComponent<BoxCollider3D>();
    return Self::Get(go);
  }

  /// The collider that this listener added; it adds one when it has none.
  Handle<BoxCollider2D> GetBoxCollider2D() { return Own(m_boxCollider2D); }
  Handle<BoxCollider3D> GetBoxCollider() { return Own(m_boxCollider); }

 private:
  template <class T>
  Handle<T> Own(Handle<T>& collider) {
    if (!collider) collider = this->Object().template AddComponent<T>();
    return collider;
  }

  Handle<BoxCollider2D> m_boxCollider2D;
  Handle<BoxCollider3D> m_boxCollider;
};

struct ClickDelegates {
  VoidDataDelegate onPointerEnter, onPointerExit, onClickDown, onClickUp, onClick;
  VoidDataDelegate onDblClick;         ///< Before `onClick` of the second click.
  VoidGameObjectDelegate onLongPress;  ///< While it is set, a long press is no click.
  VoidDataDelegate onLongPressUp;
};

/// Makes a world object clickable: game code assigns the delegates that it wants.
class ClickListener : public BasePointerListener<ClickListener>, public ClickDelegates {
 public:
  bool Takes(PointerNotice notice) const override;
  void OnPointer(PointerNotice notice, const PointerData& data) override;
  void InvokeOnClick(const PointerData& data) const { onClick(data); }
  void ClearAllEvent() { static_cast<ClickDelegates&>(*this) = {}; }

  float longPressDuration = 1;  ///< Seconds of game time.
  bool isPointerDown = false;
  bool isLongPressTriggered = false;  ///< Holds until the next press or exit.
  double pointerDownTime = 0;

 private:
  void OnUpdate() override;
};

struct DragDelegates {
  VoidDataDelegate onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag, onDrop;
  VoidDataDelegate onClickDown, onClickUp, onClick;
  VoidBaseDataDelegate onUpdateSelect;

  /// Null for a notice that has no delegate here.
  const VoidDataDelegate* For(PointerNotice notice) const;
};

struct EventDelegates : DragDelegates {
  VoidDataDelegate onPointerEnter, onPointerExit, onScroll;
  VoidBaseDataDelegate onSubmit, onSelect, onDeselect;

  const VoidDataDelegate* For(PointerNotice notice) const;
};

/// A listener that only calls the delegate of each notice.
template <class Self, class Delegates>
class PlainPointerListener : public BasePointerListener<Self>, public Delegates {
 public:
  bool Takes(PointerNotice notice) const override { return this->For(notice) != nullptr; }
  void OnPointer(PointerNotice notice, const PointerData& data) override {
    if (const VoidDataDelegate* delegate = this->For(notice)) (*delegate)(data);
  }
  void ClearAllEvent() { static_cast<Delegates&>(*this) = {}; }
};

/// Makes a world object draggable.
class DragListener : public PlainPointerListener<DragListener, DragDelegates> {};

/// Hears every pointer and selection notice of a world object.
class EventListener : public PlainPointerListener<EventListener, EventDelegates> {};

}  // namespace Keltrin
