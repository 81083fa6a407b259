/*
 * Each setter stores its value and calls Refresh, which looks up the children "bar" and "title"
 * anew and updates whichever of them exist.
 */
#include "platform/ui/progress_bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/text_field.h"

namespace Gui {

void ProgressBar::SetValue(double value) {
  m_value = value;
  Refresh();
}

void ProgressBar::SetMax(double max) {
  m_max = max;
  Refresh();
}

void ProgressBar::SetDirection(FillDirection direction) {
  m_direction = direction;
  Refresh();
}

void ProgressBar::SetLabel(Label label) {
  m_label = label;
  Refresh();
}

float ProgressBar::Fraction() const {
  // A maximum of 0 or less gives 0 and is never divided by; 150 of 100 gives 1.
  return m_max > 0 && m_value > 0 ? static_cast<float>(std::min(m_value / m_max, 1.0)) : 0;
}

void ProgressBar::Refresh() {
  if (const auto bar = FindDescendant("bar").As<Image>()) bar->SetFill(m_direction, Fraction());
  const auto title = FindDescendant("title").As<TextField>();
  if (!title) return;
  switch (m_label) {
    // Leaves the title's present text alone.
    case Label::None: break;
    case Label::Percent: title->SetText(fmt::format("{}%", std::lround(Fraction() * 100))); break;
    case Label::Value: title->SetText(fmt::format("{:.0f}", m_value)); break;
    // Uses the raw value: 150 of 100 reads "150/100", while Percent reads "100%".
    case Label::ValueAndMax: title->SetText(fmt::format("{:.0f}/{:.0f}", m_value, m_max)); break;
  }
}

}  // namespace Gui
