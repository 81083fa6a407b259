#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/progress_bar.h"

// Tweens of elements. Each runs on unscaled time, eases out, starts from where the element is once any delay
// has passed, and ends with the element.
namespace Gui {

Tween TweenMove(const Handle<Element>& element, Vec2 to, float seconds);
Tween TweenScale(const Handle<Element>& element, Vec2 to, float seconds);
Tween TweenRotate(const Handle<Element>& element, float toDegrees, float seconds);
Tween TweenFade(const Handle<Element>& element, float toAlpha, float seconds);

/// Linear; it takes over from the bar's earlier value tween, whose callback is then dropped.
Tween TweenValue(const Handle<ProgressBar>& bar, double to, float seconds);

}  // namespace Gui
