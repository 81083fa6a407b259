#pragma once

#include <optional>

#include "platform/ui/component.h"

namespace Gui {

/// A component that shrinks while held and sounds when clicked. A toggle flips its selected state, and a tab
/// selects its page, before `onClick` runs.
class Button : public Component {
 public:
  Button();
  std::string_view Kind() const override { return "button"; }

  bool IsSelected() const { return m_selected->SelectedIndex() == 1; }
  void SetSelected(bool isSelected) { m_selected->SetSelectedIndex(isSelected ? 1 : 0); }

  /// From now on a click selects that page, and the button is selected exactly while the page is.
  void MakeTab(const Handle<Controller>& controller, int page);

  /// For the layout's conditions: each is on page 1 while the button is so.
  Handle<Controller> SelectedState() const { return m_selected; }
  Handle<Controller> DisabledState() const { return m_disabled; }

  bool isToggle = false;
  bool isSilent = false;
  float downEffectValue = 0.92f;       ///< Its scale while held.
  std::optional<float> ownDownEffect;  ///< Set by a layout; holds over `downEffectValue`.

 protected:
  void Draw(const Canvas& canvas) const override;
  bool IsControl() const override { return true; }
  void OnEnabledChanged() override;
  void OnPressed(bool isPressed) override { m_isPressed = isPressed; }
  void OnClicked() override;

 private:
  Owned<Controller> m_selected;
  Owned<Controller> m_disabled;
  Handle<Controller> m_tabController;
  int m_tabPage = 0;
  bool m_isPressed = false;
};

}  // namespace Gui
