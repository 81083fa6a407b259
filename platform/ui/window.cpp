/*
 * Keeps windows in ascending sorting order under the stage's root, re-inserting one when its order
 * changes while it shows.
 */
#include "platform/ui/window.h"

#include "platform/ui/stage.h"

namespace Gui {

void Window::SetSortingOrder(int order) {
  m_sortingOrder = order;
  if (IsShowing()) Show();
}

void Window::Show() {
  // Taken out first, so the index found below counts the other children alone.
  RemoveFromParent();
  const Handle<Component> root = Stage::Root();
  int index = 0;
  for (; index < root->ChildCount(); ++index) {
    const Handle<Window> other = root->GetChildAt(index).As<Window>();
    if (other && other->m_sortingOrder > m_sortingOrder) break;
  }
  root->AddChildAt(this, index);
}

}  // namespace Gui
