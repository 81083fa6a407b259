/*
 * Keeps a button's selected and disabled states in two-page controllers, so a layout can react to
 * them like any other page. A click plays the sound, then selects the tab's page or flips the
 * toggle; a tab's own state follows its controller.
 */
#include "platform/ui/button.h"

#include "platform/audio/audio.h"
#include "platform/ui/stage.h"

namespace Gui {
namespace {

Owned<Controller> MakeSwitch(std::string name) {
  return Make<Controller>(std::move(name), std::vector<std::string>{"no", "yes"});
}

}  // namespace

Button::Button() : m_selected(MakeSwitch("selected")), m_disabled(MakeSwitch("disabled")) {}

void Button::MakeTab(const Handle<Controller>& controller, int page) {
  m_tabController = controller;
  m_tabPage = page;
  // Runs on every later page change, and once below to match the page already selected.
  const Action follow{this, [this] { SetSelected(m_tabController->SelectedIndex() == m_tabPage); }};
  controller->layoutEffects.Add(follow);
  follow();
}

void Button::Draw(const Canvas& canvas) const {
  if (!m_isPressed) return Component::Draw(canvas);
  const float scale = ownDownEffect.value_or(downEffectValue);
  Canvas pressed = canvas;
  // Shrinks around the centre: at scale 0.92 a width of 100 is drawn 92 wide, moved in by 4.
  pressed.toScreen = canvas.toScreen * Affine::From(Size() * (1 - scale) / 2.0f, 0, Vec2(scale));
  Component::Draw(pressed);
}

void Button::OnEnabledChanged() { m_disabled->SetSelectedIndex(IsEnabled() ? 0 : 1); }

void Button::OnClicked() {
  const Config& config = Stage::Settings();
  if (!isSilent && config.buttonSound && config.soundVolume > 0) {
    Audio::Play(config.buttonSound, config.soundVolume);
  }
  if (m_tabController) {
    m_tabController->SetSelectedIndex(m_tabPage);
  } else if (isToggle) {
    SetSelected(!IsSelected());
  }
}

}  // namespace Gui
