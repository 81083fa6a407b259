/*
 * Builds tweens from an element's getter and setter. TweenProperty sets the shared clock and ease,
 * and the other functions choose the property; they dereference their handle at once, so it must
 * hold an element.
 */
#include "platform/ui/tweens.h"

namespace Gui {
namespace {

template <class Target, class T>
Tween TweenProperty(Target& target, T (Target::*read)() const, void (Target::*write)(T), T to,
                    float seconds) {
  // The start is passed as a function, not a value, so that it can be read when the tween begins.
  // The target also goes in as the tween's owner.
  return Tweens::To(&target, [&target, read] { return (target.*read)(); }, to, seconds, {&target, write})
      .SetClock(TweenClock::Unscaled)
      .SetEase(Ease::OutQuad);
}

}  // namespace

Tween TweenMove(const Handle<Element>& element, Vec2 to, float seconds) {
  return TweenProperty(*element, &Element::Position, &Element::SetPosition, to, seconds);
}

Tween TweenScale(const Handle<Element>& element, Vec2 to, float seconds) {
  return TweenProperty(*element, &Element::Scale, &Element::SetScale, to, seconds);
}

Tween TweenRotate(const Handle<Element>& element, float toDegrees, float seconds) {
  return TweenProperty(*element, &Element::Rotation, &Element::SetRotation, toDegrees, seconds);
}

Tween TweenFade(const Handle<Element>& element, float toAlpha, float seconds) {
  return TweenProperty(*element, &Element::Alpha, &Element::SetAlpha, toAlpha, seconds);
}

Tween TweenValue(const Handle<ProgressBar>& bar, double to, float seconds) {
  // Ended first, so that two tweens never pull the bar's value in different directions.
  bar->m_valueTween.Kill();
  // The later SetEase replaces the shared OutQuad.
  bar->m_valueTween =
      TweenProperty(*bar, &ProgressBar::Value, &ProgressBar::SetValue, to, seconds).SetEase(Ease::Linear);
  return bar->m_valueTween;
}

}  // namespace Gui
