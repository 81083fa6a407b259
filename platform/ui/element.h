#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace Platform {
class DrawList;
struct Paint;
}  // namespace Platform

/// The UI toolkit. Lengths are design pixels with y down, and angles are degrees clockwise.
namespace Gui {

using namespace Platform;

class Component;
class Element;
class Group;

/// Where and how an element is drawn: what it inherits from its ancestors, with its own part applied.
struct Canvas {
  DrawList& list;
  Affine toScreen;
  float alpha = 1;
  bool isGrayed = false;

  Paint PaintWith(Color tint) const;
};

/// How an element follows a change of its parent's size, as fractions of that change.
struct Anchor {
  Vec2 move{0, 0};
  Vec2 stretch{0, 0};
};

/// What lies under a point.
struct Hit {
  Element* element = nullptr;
  bool isControl = false;  ///< Wins over decorations of the same screen that are drawn above it.
};

/// The base of everything on a screen: a rectangle that is placed, drawn and touched.
///
/// Its parent owns it, or the toolkit while it has none, until `Dispose`. Everyone else holds a `Handle`.
class Element : public Trackable {
 public:
  /// "button", "text field" and so on.
  virtual std::string_view Kind() const { return "element"; }

  /// Ends this element and all that is in it. Harmless when repeated, and inside its own handlers.
  void Dispose();

  Handle<Component> Parent() const;
  /// Takes it off the screen but keeps it for later use.
  void RemoveFromParent();
  /// True for the element itself too.
  bool IsInside(const Element& ancestor) const;

  /// In the parent: of the top-left corner, or of the pivot when that is the origin.
  Vec2 Position() const { return m_position; }
  void SetPosition(Vec2 position) { m_position = position; }
  void SetX(float x) { m_position.x = x; }
  /// A displacement on top of the position, for transitions.
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset) { m_offset = offset; }

  Vec2 Size() const { return m_size; }
  float Width() const { return m_size.x; }
  float Height() const { return m_size.y; }
  void SetSize(Vec2 size);

  Vec2 Scale() const { return m_scale; }
  void SetScale(Vec2 scale) { m_scale = scale; }
  float Rotation() const { return m_rotation; }
  void SetRotation(float degrees) { m_rotation = degrees; }
  /// What it scales and turns around, in fractions of the size; the centre at first.
  void SetPivot(Vec2 pivot, bool isOrigin = false);

  void SetAnchor(Anchor anchor) { m_anchor = anchor; }
  /// How far the anchor has moved and stretched it since it was laid out.
  Vec2 AnchorShift() const { return m_anchorShift; }
  Vec2 AnchorGrowth() const { return m_anchorGrowth; }

  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { m_alpha = alpha; }
  /// The tint of a picture, the fill of a graph, the ink of a text. It does not pass to children.
  Color GetColor() const { return m_color; }
  void SetColor(Color color);

  bool IsVisible() const { return m_isVisible; }
  void SetVisible(bool isVisible) { m_isVisible = isVisible; }
  /// For the layout's `show` condition, which leaves `SetVisible` to the code.
  void SetOnPage(bool isOnPage) { m_isOnPage = isOnPage; }
  Handle<Group> GetGroup() const;
  void SetGroup(Handle<Group> group);
  /// Hidden neither by itself, nor by a page, nor by its group.
  bool IsShown() const;
  /// Shown, and so is every ancestor up to the stage's root.
  bool IsOnScreen() const;

  bool IsGrayed() const { return m_isGrayed; }
  void SetGrayed(bool isGrayed) { m_isGrayed = isGrayed; }
  /// When false, touches go through it and its children.
  void SetTouchable(bool isTouchable) { m_isTouchable = isTouchable; }
  /// Makes its whole rectangle take touches although nothing listens to it.
  void SetBlocksTouches(bool blocks) { m_blocksTouches = blocks; }
  bool BlocksTouches() const { return m_blocksTouches; }
  /// A disabled element is grey, and swallows its touches without a click.
  bool IsEnabled() const { return m_isEnabled; }
  void SetEnabled(bool isEnabled);

  /// Local points count from the top-left corner; root points are design pixels on the screen.
  Vec2 LocalToRoot(Vec2 point = {0, 0}) const;
  Vec2 RootToLocal(Vec2 point) const;
  /// Screen points are screen pixels from the top left.
  Vec2 LocalToScreen(Vec2 point) const;
  Vec2 ScreenToLocal(Vec2 point) const;

  /// Draws it if it is shown; `outer` maps its parent's content to the screen.
  void Render(const Canvas& outer) const;
  /// `point` is in the coordinates of its parent's content.
  Hit HitTest(Vec2 point);

  std::string name;
  /// A press and release on it or on something in it. The argument, which a listener may leave out, is the
  /// element that the listener was added to.
  Event<Element&> onClick;

 protected:
  virtual void Draw(const Canvas&) const {}
  virtual Hit HitTestLocal(Vec2 point);
  /// Whether it keeps touches from the screens beneath by being seen.
  virtual bool HasInk() const { return false; }
  virtual bool IsControl() const { return m_blocksTouches || !onClick.IsEmpty(); }

  virtual void OnResized(Vec2 /*change*/) {}
  virtual void OnColorChanged() {}
  virtual void OnEnabledChanged() {}
  /// Runs while handles to the element are already null.
  virtual void OnDispose() {}
  /// The pointer went down on it, or stopped being down on it.
  virtual void OnPressed(bool /*isPressed*/) {}
  /// Just before `onClick`.
  virtual void OnClicked() {}

  Rect Area() const { return {0, 0, m_size.x, m_size.y}; }

 private:
  friend class Component;
  friend class Pointer;
  template <class T>
  friend Handle<T> Create();
  friend void DisposeDetached();

  static void KeepDetached(Owned<Element> element);
  /// Takes it from whoever owns it.
  Owned<Element> Release();
  void FollowParent(Vec2 change);
  Affine ToParent() const;
  Affine ToRoot() const;

  Component* m_parent = nullptr;
  Handle<Element> m_group;
  Vec2 m_position{0, 0};
  Vec2 m_offset{0, 0};
  Vec2 m_size{0, 0};
  Vec2 m_scale{1, 1};
  Vec2 m_pivot{0.5f, 0.5f};
  float m_rotation = 0;
  float m_alpha = 1;
  Color m_color;
  Anchor m_anchor;
  Vec2 m_anchorShift{0, 0};
  Vec2 m_anchorGrowth{0, 0};
  bool m_isPivotOrigin = false;
  bool m_isVisible = true;
  bool m_isOnPage = true;
  bool m_isGrayed = false;
  bool m_isTouchable = true;
  bool m_blocksTouches = false;
  bool m_isEnabled = true;
};

/// Draws nothing. Its visibility and alpha apply to the siblings that name it as their group.
class Group : public Element {
 public:
  std::string_view Kind() const override { return "group"; }
};

/// Makes an element without a parent: `Gui::Create<Gui::Graph>()`.
template <class T>
Handle<T> Create() {
  const Owned<T> element = Make<T>();
  Element::KeepDetached(element);
  return element;
}

/// Disposes every element that has no parent, the stage's root among them.
void DisposeDetached();

}  // namespace Gui
