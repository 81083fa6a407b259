/*
 * Wraps angles into one turn, passing infinities and NaN through, and replaces a colour's alpha.
 */
#include "framework/presentation/transform_extend.h"

#include "platform/ui/element.h"

namespace Keltrin::TransformExtend {

float ToLocalAngleRange(float angle) {
  constexpr float kTurn = 360;
  if (!std::isfinite(angle)) return angle;
  const float rest = std::fmod(angle, kTurn);
  // Whole turns land on either end: 720 gives 360, while -360 gives 0.
  if (rest == 0) return angle > 0 ? kTurn : 0;
  return rest < 0 ? rest + kTurn : rest;
}

void SetColorAlpha(Gui::Element& graphic, float a) { graphic.SetColor(graphic.GetColor().WithAlpha(a)); }

}  // namespace Keltrin::TransformExtend
