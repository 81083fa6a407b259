#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ui/component.h"

namespace Platform {
class AudioClip;
class Font;
class SceneObject;
}  // namespace Platform

namespace Gui {

class TextInput;

/// What applies to all of the UI.
struct Config {
  std::shared_ptr<const AudioClip> buttonSound;
  float soundVolume = 1;
  /// Texts made from now on use the font of this name, or the platform's default when `fonts` lacks it.
  std::string defaultFont;
  std::map<std::string, std::shared_ptr<const Font>> fonts;
  bool playsAutoTransitions = true;  ///< Off, components stay in the pose in which they were written.
};

/// Where the UI meets the platform: it draws the root above the cameras, hands it the pointer and the keys
/// before the world gets them, and runs its animations. It sets itself up on first use.
namespace Stage {

Config& Settings();

/// The component that covers the screen, in design pixels.
Handle<Component> Root();
/// The stage's place in the scene; the effects that graphs hold live under it.
Handle<SceneObject> Object();

/// Scales the UI so that a design of this size fits the screen; the root takes up what is left over.
void SetDesignSize(Vec2 size);
/// Screen pixels to a design pixel.
float ContentScale();

/// The element that a touch at this point would reach, in screen pixels from the top left; null for none.
Handle<Element> HitTest(Vec2 screenPoint);
/// Whether the UI took the touch of this frame, or, without a touch, lies under the pointer.
bool IsTouchOnUI();

/// The input that typing goes to, or null.
Handle<TextInput> Focus();
void SetFocus(const Handle<TextInput>& input);

/// Called each frame with its unscaled seconds; whatever moves listens while it does.
Event<float>& Ticks();

void Draw(DrawList& list);

/// Disposes every element and forgets the packages and settings. Shutting down does it too.
void Reset();

}  // namespace Stage
}  // namespace Gui
