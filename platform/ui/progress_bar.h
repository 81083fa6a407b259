#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/component.h"
#include "platform/ui/image.h"

namespace Gui {

/// Shows a value from 0 to a maximum by filling its descendant image "bar", and in words in its "title".
class ProgressBar : public Component {
 public:
  enum class Label { None, Percent, Value, ValueAndMax };

  std::string_view Kind() const override { return "progress bar"; }

  double Value() const { return m_value; }
  /// A value beyond the range is kept, and shows as an empty or a full bar.
  void SetValue(double value);
  double Max() const { return m_max; }
  void SetMax(double max);
  /// From 0 to 1.
  float Fraction() const;

  void SetDirection(FillDirection direction);
  void SetLabel(Label label);
  /// Brings the children up to date; the setters do it themselves.
  void Refresh();

 private:
  friend Tween TweenValue(const Handle<ProgressBar>& bar, double to, float seconds);

  Tween m_valueTween;
  double m_value = 0;
  double m_max = 100;
  FillDirection m_direction = FillDirection::Right;
  Label m_label = Label::None;
};

}  // namespace Gui
