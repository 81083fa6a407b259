/*
 * Keeps the children of a component in two lists: one owns them in index order, the other points
 * to the same elements in drawing order. Adding and releasing a child must change both lists and
 * the child's parent pointer together. Drawing walks the second list from the bottom up and hit
 * testing from the top down, while resizing and disposal go through the owning list.
 */
#include "platform/ui/component.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/render/draw_list.h"
#include "platform/ui/layout/builder.h"
#include "platform/ui/text_field.h"

namespace Gui {
namespace {

template <class T>
Handle<T> At(const std::vector<Owned<T>>& items, int index, const Component& owner, std::string_view what) {
  if (index < 0 || index >= static_cast<int>(items.size())) {
    throw std::out_of_range(fmt::format("\"{}\" has no {} at index {}", owner.name, what, index));
  }
  return items[index];
}

template <class T>
Handle<T> Named(const std::vector<Owned<T>>& items, std::string_view name) {
  const auto found = std::ranges::find_if(items, [&](const Owned<T>& item) { return item->name == name; });
  return found == items.end() ? Handle<T>() : Handle<T>(*found);
}

}  // namespace

Handle<Element> Component::GetChildAt(int index) const { return At(m_children, index, *this, "child"); }
Handle<Element> Component::GetChild(std::string_view childName) const { return Named(m_children, childName); }

// All direct children are tried before any is entered, so a near match wins over a deeper one that
// sits in an earlier child.
Handle<Element> Component::FindDescendant(std::string_view descendantName) const {
  if (const Handle<Element> child = GetChild(descendantName)) return child;
  for (const Owned<Element>& child : m_children) {
    const auto* inner = dynamic_cast<const Component*>(child.get());
    if (const Handle<Element> found = inner ? inner->FindDescendant(descendantName) : nullptr) return found;
  }
  return {};
}

int Component::GetChildIndex(const Handle<Element>& child) const {
  for (int index = 0; index < ChildCount(); ++index) {
    if (m_children[index].get() == child.Get()) return index;
  }
  return -1;
}

void Component::AddChild(const Handle<Element>& child) { AddChildAt(child, ChildCount()); }

void Component::AddChildAt(const Handle<Element>& child, int index) {
  // Also stops handlers that run during disposal from refilling the list that OnDispose is
  // emptying.
  if (!IsAlive()) throw std::logic_error(fmt::format("\"{}\" is disposed and takes no children", name));
  if (index < 0) throw std::out_of_range(fmt::format("\"{}\" has no child index {}", name, index));
  // True when this component is the child or lies somewhere inside it; adding it would close a
  // loop of parents. The check precedes Release, so a refused child stays where it was.
  if (IsInside(*child)) throw std::invalid_argument(fmt::format("\"{}\" cannot hold itself", child->name));
  Owned<Element> owned = child->Release();
  if (!owned) throw std::invalid_argument("An element must be made by Gui::Create");

  // Clamped only after Release, which shortens the list if the child was already here: with three
  // children, AddChild on one of them passes 3, and 2 is now the end.
  index = std::min(index, ChildCount());
  auto above = m_drawOrder.end();
  if (index == 0) {
    above = m_drawOrder.begin();
  } else if (index < ChildCount()) {
    // Follows the neighbour in the index, wherever that is drawn. With index order A, B, C drawn
    // as C, A, B, a child added at index 1 gives C, A, new, B.
    above = std::ranges::find(m_drawOrder, m_children[index - 1].get()) + 1;
  }
  m_drawOrder.insert(above, owned.get());
  owned->m_parent = this;
  m_children.insert(m_children.begin() + index, std::move(owned));
}

// The element must be a child of this component, since an index of -1 would point before the list.
// The caller becomes its owner.
Owned<Element> Component::ReleaseChild(Element& child) {
  const auto place = m_children.begin() + GetChildIndex(&child);
  Owned<Element> owned = std::move(*place);
  m_children.erase(place);
  std::erase(m_drawOrder, &child);
  child.m_parent = nullptr;
  return owned;
}

void Component::SetChildIndices(std::span<const Handle<Element>> order) {
  // An element missing from `order` ranks after all the listed ones, and the stable sort keeps
  // such elements in their former sequence.
  std::ranges::stable_sort(m_children, {}, [&](const Owned<Element>& child) {
    return std::ranges::find(order, Handle<Element>(child)) - order.begin();
  });
}

Handle<Controller> Component::GetControllerAt(int index) const {
  return At(m_controllers, index, *this, "controller");
}
Handle<Controller> Component::GetController(std::string_view controllerName) const {
  return Named(m_controllers, controllerName);
}
void Component::AddController(Owned<Controller> controller) {
  m_controllers.push_back(std::move(controller));
}

Handle<Transition> Component::GetTransitionAt(int index) const {
  return At(m_transitions, index, *this, "transition");
}
void Component::AddTransition(Owned<Transition> transition) {
  m_transitions.push_back(std::move(transition));
}

void Component::SetTitle(std::string_view title) {
  const Handle<TextField> field = FindDescendant("title").As<TextField>();
  if (!field) throw std::runtime_error(fmt::format("\"{}\" has no text named \"title\"", name));
  field->SetText(title);
}

void Component::ConstructFromLayout(const Layout& layout) { BuildFromLayout(*this, layout); }

void Component::Draw(const Canvas& canvas) const {
  Canvas content = canvas;
  content.toScreen.origin = canvas.toScreen.Apply(m_contentOffset);
  // The clip uses the unshifted transform, so the window stays in place while the content scrolls
  // beneath it.
  if (m_clipsChildren) canvas.list.PushClip(canvas.toScreen.Apply(Area()));
  for (const Element* child : m_drawOrder) child->Render(content);
  if (m_clipsChildren) canvas.list.PopClip();
}

Hit Component::HitTestLocal(Vec2 point) {
  if (m_clipsChildren && !Area().Contains(point)) return {};
  Element* decoration = nullptr;
  for (auto child = m_drawOrder.rbegin(); child != m_drawOrder.rend(); ++child) {
    const Hit hit = (*child)->HitTest(point - m_contentOffset);
    // A control wins even under a decoration drawn above it. Where children are screens, the
    // topmost one hit takes the touch whatever it is, so nothing beneath it is reached.
    if (hit.isControl || (hit.element && HoldsScreens())) return {hit.element, true};
    if (!decoration) decoration = hit.element;
  }
  // Inside a control, a decoration such as a button's picture counts as part of it: the hit names
  // the picture but is marked as a control.
  if (IsControl() && Area().Contains(point)) return {decoration ? decoration : this, true};
  return {decoration, false};
}

void Component::OnResized(Vec2 change) {
  for (const Owned<Element>& child : m_children) child->FollowParent(change);
}

// Each child takes itself out of the list through Release, which is what ends the loop.
void Component::OnDispose() {
  while (!m_children.empty()) m_children.back()->Dispose();
  m_controllers.clear();
  m_transitions.clear();
}

}  // namespace Gui
