#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"

namespace Platform {

enum class PointerNotice {
  Enter,
  Exit,
  Down,
  Up,
  Click,  ///< After `Up`, when the release is on the pressed object and nothing was dragged.
  PotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,  ///< To the object under a drag that ends.
  Scroll,
  Select,  ///< A press selects its object, and deselects the one before.
  Deselect,
  UpdateSelected,  ///< Every frame while selected.
  Submit,          ///< The Enter key, to the selected object.
};

/// What comes with a notice.
struct PointerData {
  Vec2 position{0, 0};  ///< Screen pixels from the bottom left.
  Vec2 delta{0, 0};
  float scroll = 0;
  int clickCount = 0;             ///< 2 for the second click of a double click.
  Handle<SceneObject> hitObject;  ///< Foremost under the pointer now.
  Handle<SceneObject> enteredObject;
  Handle<SceneObject> rawPressObject;  ///< What the press hit.
  Handle<SceneObject> pressObject;     ///< That object or the ancestor which took the press.
  Handle<SceneObject> dragObject;
};

/// A component that hears the pointer on its object's colliders. A notice that no component of the object
/// takes goes on to the parent.
class PointerReceiver : public Component {
 public:
  virtual bool Takes(PointerNotice notice) const = 0;
  virtual void OnPointer(PointerNotice notice, const PointerData& data) = 0;
};

/// On a camera's object: lets the pointer reach what that camera shows, while enabled.
class Raycaster : public Component {
 public:
  /// Appends the objects at a screen point, foremost first.
  virtual void Cast(Vec2 screenPoint, std::vector<Handle<SceneObject>>& hits) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void CastColliders(bool is2D, Vec2 screenPoint, std::vector<Handle<SceneObject>>& hits) const;
};

class Raycaster2D : public Raycaster {
 public:
  void Cast(Vec2 screenPoint, std::vector<Handle<SceneObject>>& hits) const override;
};

class Raycaster3D : public Raycaster {
 public:
  void Cast(Vec2 screenPoint, std::vector<Handle<SceneObject>>& hits) const override;
};

/// Hits the sprites on this object and below it by their bounds; they need no collider.
class GraphicRaycaster : public Raycaster {
 public:
  void Cast(Vec2 screenPoint, std::vector<Handle<SceneObject>>& hits) const override;
};

/// While one runs, world objects get pointer notices from the `PointerInputModule` on its object.
class EventSystem : public Component {
 public:
  /// The objects that all running ray casters find at a screen point, foremost first.
  static std::vector<Handle<SceneObject>> RaycastAll(Vec2 screenPoint);
  /// Gives the notice to the receivers on this object alone.
  static void Send(Handle<SceneObject> object, PointerNotice notice, const PointerData& data);
  /// The object, or its nearest ancestor, that takes the notice; null if none does.
  static Handle<SceneObject> FindTaker(Handle<SceneObject> object, PointerNotice notice);

  void CloneOnto(SceneObject& copy) const override { copy.AddComponent<EventSystem>(); }
};

/// Turns the touches that the UI leaves into notices for world objects.
class PointerInputModule : public Component, private InputHandler {
 public:
  void CloneOnto(SceneObject& copy) const override { copy.AddComponent<PointerInputModule>(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  bool OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool OnPointerHover(const PointerEvent& event) override;
  bool OnWheel(Vec2 position, float notches) override;
  bool OnKey(Key key) override;

  bool IsOn() const;
  /// Moves the pointer, with the exit and enter notices that this causes.
  void Follow(const PointerEvent& event);
  void Send(Handle<SceneObject> object, PointerNotice notice) const;
  Handle<SceneObject> TakerUnderPointer(PointerNotice notice) const;
  Handle<SceneObject> PressTaker() const;

  PointerData m_data;
  Vec2 m_pressPosition{0, 0};
  bool m_isDragging = false;
  double m_lastPressTime = 0;
  Handle<SceneObject> m_lastPressed;
  Handle<SceneObject> m_selected;
};

}  // namespace Platform
