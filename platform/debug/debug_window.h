#pragma once

#include <functional>
#include <memory>

#include "platform/debug/debug_overlay.h"
#include "platform/input/input.h"

namespace Platform {

/// A window of immediate-mode widgets for developers: a derived class states its content anew in every
/// frame. The title bar drags it, and touches on it reach nothing behind. Lengths are in points, of which
/// the screen is 720 wide.
class DebugWindow : public DebugOverlay, private InputHandler {
 public:
  /// A widget of the last frame.
  struct Widget {
    std::string text;
    Rect area;  ///< Screen pixels.
    Color color;
  };

  DebugWindow(std::string title, Rect rect);
  ~DebugWindow() override;

  /// What the last frame showed, in order; rows that are scrolled away are left out.
  const std::vector<Widget>& Widgets() const { return m_widgets; }

  Rect windowRect;  ///< Follows each drag, and is kept on the screen.

 protected:
  using Content = std::function<void()>;

  virtual void OnGui() = 0;

  // For `OnGui`. Each widget starts a new line, unless `SameLine` came before it.

  void Label(std::string_view text, Color color = {});
  /// A label that breaks at the edge of its box.
  void Paragraph(std::string_view text);
  /// True when it was clicked. A side of 0 fits the text.
  bool Button(std::string_view text, Vec2 size = {0, 0}, Color color = {});
  /// Returns the state after the player's click.
  bool Toggle(std::string_view text, bool isOn, Color color = {});
  void SameLine();
  /// A framed area that scrolls. A height of 0 takes the rest of the window, a negative one leaves that much.
  void Box(float height, const Content& content);
  /// Calls `row` for those of `count` rows of equal height that are in view.
  void Rows(int count, const std::function<void(int)>& row);

  void OnEnable() override;
  void OnDisable() override;

 private:
  class Backend;

  void OnLateUpdate() override;
  void Draw(DrawList& list) const override;

  bool OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override { Hovers(event.position); }
  void OnPointerUp(const PointerEvent& event) override;
  bool OnPointerHover(const PointerEvent& event) override { return Hovers(event.position); }
  bool OnWheel(Vec2 position, float notches) override;
  /// Moves the pointer there, and says whether that is on the window.
  bool Hovers(Vec2 screenPosition);

  /// Runs `add`, which adds one widget with the given label, and notes what it showed.
  bool AddWidget(std::string_view text, Color color, const std::function<bool(const char* label)>& add);

  std::string m_title;
  std::unique_ptr<Backend> m_backend;
  std::vector<Widget> m_widgets;
  int m_nextId = 0;  ///< Widgets are told apart by their order, so that a text may change under a press.
};

}  // namespace Platform
