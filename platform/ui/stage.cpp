/*
 * Holds the single state of the UI and connects it to input, drawing and the frame loop. The first
 * call of Root creates the root component and registers the pointer, the overlay and the layout
 * step. Settle then keeps the root's size and the focus up to date, and Draw renders the root
 * scaled from design to screen pixels. Reset undoes the registrations of input and drawing and
 * clears the state.
 */
#include "platform/ui/stage.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/device/display.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/ui/package.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text_input.h"

namespace Gui::Stage {
namespace {

class RootComponent : public Component {
 protected:
  bool HoldsScreens() const override { return true; }
};

struct State {
  Config config;
  Handle<Component> root;
  Handle<SceneObject> object;
  Handle<TextInput> focus;
  bool isTyping = false;  ///< The stage has turned text entry on.
  Vec2 designSize{Display::kDefaultWidth, Display::kDefaultHeight};
  Event<float> ticks;
  // Input is given this member's address in Root, so the state must stay where it is until Reset
  // takes the handler away.
  Pointer pointer;
};

State& Current() { return Immortal<State>(); }

void Animate() { Current().ticks(Clock::UnscaledDeltaTime()); }

/// Follows the screen's size, and takes the focus from an input that is no longer there to be seen.
void Settle() {
  State& state = Current();
  if (state.root) state.root->SetSize(glm::round(Display::Size() / ContentScale()));
  if (!state.focus || !state.focus->IsOnScreen()) SetFocus(nullptr);
}

}  // namespace

Config& Settings() { return Current().config; }

Handle<Component> Root() {
  State& state = Current();
  if (state.root) return state.root;
  state.root = Create<RootComponent>();
  state.root->name = "Root";
  Input::SetHandler(InputLayer::UI, &state.pointer);
  Drawing::SetOverlay(Overlay::UI, &Draw);
  FrameLoop::AddStep(Phase::Layout, &Settle);
  // Sizes the root at once instead of at the next layout step; state.root has to be set by then,
  // as Settle reads it.
  Settle();
  return state.root;
}

Handle<SceneObject> Object() {
  Handle<SceneObject>& object = Current().object;
  if (!object) {
    object = SceneObject::Create("Stage");
    object->layer = Layers::kUI;
    object->survivesSceneLoads = true;
  }
  return object;
}

void SetDesignSize(Vec2 size) {
  Current().designSize = size;
  Settle();
}

float ContentScale() {
  const Vec2 fit = Display::Size() / Current().designSize;
  // The smaller ratio lets the whole design fit. A 2000x1000 screen and a 1000x800 design give 2
  // and 1.25, so the scale is 1.25 and Settle makes the root 1600x800.
  return std::min(fit.x, fit.y);
}

Handle<Element> HitTest(Vec2 screenPoint) { return Root()->HitTest(screenPoint / ContentScale()).element; }

bool IsTouchOnUI() {
  // During a touch its owner decides, wherever the finger is now; the hit test serves only when
  // there is none.
  if (Input::FirstTouch()) return Input::TouchOwner() == InputLayer::UI;
  return static_cast<bool>(HitTest(Input::PointerPosition()));
}

Handle<TextInput> Focus() { return Current().focus; }

void SetFocus(const Handle<TextInput>& input) {
  State& state = Current();
  state.focus = input;
  const bool isTyping = static_cast<bool>(input);
  // Input is told only of a change, so moving the focus between two inputs leaves text entry on,
  // and Settle can clear an empty focus repeatedly without effect.
  if (std::exchange(state.isTyping, isTyping) != isTyping) Input::SetTextEntry(isTyping);
}

Event<float>& Ticks() {
  FrameLoop::AddStep(Phase::Animation, &Animate);
  return Current().ticks;
}

void Draw(DrawList& list) {
  // Reads the state rather than calling Root, so that drawing never sets the stage up.
  if (const Handle<Component> root = Current().root) {
    root->Render({list, Affine::From({0, 0}, 0, Vec2(ContentScale()))});
  }
}

void Reset() {
  // Comes before the state is cleared, since isTyping is what tells SetFocus that text entry has
  // to be turned off.
  SetFocus(nullptr);
  DisposeDetached();
  Package::RemoveAll();
  if (Current().object) Current().object->Destroy();
  Input::SetHandler(InputLayer::UI, nullptr);
  Drawing::SetOverlay(Overlay::UI, nullptr);
  // With the root gone from the state, the next call of Root sets everything up again.
  Current() = {};
}

}  // namespace Gui::Stage
