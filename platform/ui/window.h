#pragma once

#include "platform/ui/component.h"

namespace Gui {

/// A layer directly under the stage's root, at its origin. Each of its children is a screen.
class Window : public Component {
 public:
  std::string_view Kind() const override { return "window"; }

  /// A higher order draws above a lower one.
  void SetSortingOrder(int order);

  /// Puts it on the stage, above the windows of the same order.
  void Show();
  bool IsShowing() const { return static_cast<bool>(Parent()); }

 protected:
  bool HoldsScreens() const override { return true; }

 private:
  int m_sortingOrder = 0;
};

}  // namespace Gui
