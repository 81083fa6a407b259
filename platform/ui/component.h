#pragma once

#include <span>
#include <vector>

#include "platform/ui/controller.h"
#include "platform/ui/element.h"
#include "platform/ui/transition.h"

namespace Gui {

struct Layout;

/// An element that holds others, with the controllers and transitions of its layout.
///
/// Children have an index, by which code binds them, and a drawing order. A layout sets the two apart; a
/// child added later is drawn just above the one before it in the index. An index out of range throws.
class Component : public Element {
 public:
  std::string_view Kind() const override { return "component"; }

  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Handle<Element> GetChildAt(int index) const;
  /// The first child of that name, or null.
  Handle<Element> GetChild(std::string_view childName) const;
  /// As `GetChild`, then within each child in turn.
  Handle<Element> FindDescendant(std::string_view descendantName) const;
  /// -1 when it is not a child.
  int GetChildIndex(const Handle<Element>& child) const;

  /// Takes the element from its former parent and puts it on top.
  void AddChild(const Handle<Element>& child);
  /// Index 0 is beneath all others; an index past the end means the end.
  void AddChildAt(const Handle<Element>& child, int index);
  /// Renumbers the children, all of which `order` must hold, without changing how they are drawn.
  void SetChildIndices(std::span<const Handle<Element>> order);

  int ControllerCount() const { return static_cast<int>(m_controllers.size()); }
  Handle<Controller> GetControllerAt(int index) const;
  Handle<Controller> GetController(std::string_view controllerName) const;
  void AddController(Owned<Controller> controller);

  int TransitionCount() const { return static_cast<int>(m_transitions.size()); }
  Handle<Transition> GetTransitionAt(int index) const;
  void AddTransition(Owned<Transition> transition);

  /// Sets the text of the descendant named "title"; throws without one.
  void SetTitle(std::string_view title);

  void SetClipsChildren(bool clips) { m_clipsChildren = clips; }

  /// Builds the children, controllers and transitions. Runs once, right after construction; a class with
  /// fields calls the base and then fetches them.
  virtual void ConstructFromLayout(const Layout& layout);

 protected:
  void Draw(const Canvas& canvas) const override;
  Hit HitTestLocal(Vec2 point) override;
  void OnResized(Vec2 change) override;
  void OnDispose() override;
  virtual void OnChildResized() {}
  /// True where each child is a screen of its own, whose decorations cover the controls of those beneath.
  virtual bool HoldsScreens() const { return false; }

  /// Moves all children at once, for scrolling.
  void SetContentOffset(Vec2 offset) { m_contentOffset = offset; }

 private:
  friend class Element;

  Owned<Element> ReleaseChild(Element& child);

  std::vector<Owned<Element>> m_children;
  std::vector<Element*> m_drawOrder;  ///< The same elements, bottom first.
  std::vector<Owned<Controller>> m_controllers;
  std::vector<Owned<Transition>> m_transitions;
  Vec2 m_contentOffset{0, 0};
  bool m_clipsChildren = false;
};

}  // namespace Gui
