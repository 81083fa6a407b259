/*
 * Follows one touch from press to release and passes wheel, keys and text on to lists and the
 * focused input. A press records the hit element and its ancestors in m_pressed. A move beyond the
 * threshold may turn the touch into a drag, which empties m_pressed, and that is what keeps the
 * release from clicking.
 */
#include "platform/ui/pointer.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/stage.h"
#include "platform/ui/text_input.h"

namespace Gui {
namespace {

constexpr float kDragThreshold = 16;  ///< Design pixels.
constexpr int kAnyAxis = -1;

/// The element and its ancestors, innermost first; nothing when one of them is disabled.
std::vector<Handle<Element>> ClickPath(Handle<Element> element) {
  std::vector<Handle<Element>> path;
  for (; element; element = element->Parent()) {
    if (!element->IsEnabled()) return {};
    path.push_back(element);
  }
  return path;
}

}  // namespace

Handle<List> Pointer::ScrollableAround(Handle<Element> element, int axis) {
  for (; element; element = element->Parent()) {
    const Handle<List> list = element.As<List>();
    if (list && list->CanScroll() && (axis == kAnyAxis || list->Axis() == axis)) return list;
  }
  return {};
}

void Pointer::SetPressed(bool isPressed) {
  for (const Handle<Element>& element : m_pressed) {
    if (element) element->OnPressed(isPressed);
  }
  if (!isPressed) m_pressed.clear();
}

bool Pointer::OnPointerDown(const PointerEvent& event) {
  // Elements still pressed must hear of their release before m_pressed is overwritten; a drag that
  // is still open is ended likewise.
  SetPressed(false);
  if (m_dragged) m_dragged->Steer().EndDrag();
  m_dragged = nullptr;
  m_touched = Stage::HitTest(event.position);
  m_lastPoint = event.position;
  if (m_touched.Get() != Stage::Focus().Get()) Stage::SetFocus(nullptr);
  m_pressed = ClickPath(m_touched);
  SetPressed(true);
  return static_cast<bool>(m_touched);
}

void Pointer::OnPointerMove(const PointerEvent& event) {
  if (!m_dragged) {
    // The threshold is in design pixels: at a content scale of 2 the finger must travel 32 screen
    // pixels.
    const Vec2 way = glm::abs(event.position - m_lastPoint) / Stage::ContentScale();
    if (std::max(way.x, way.y) < kDragThreshold) return;
    m_dragged = ScrollableAround(m_touched, way.x > way.y ? 0 : 1);
    // With no list to scroll that way the touch remains a possible click, and later moves try
    // again from the same press point.
    if (!m_dragged) return;
    SetPressed(false);
    m_dragged->Steer().BeginDrag();
  }
  // Old point minus new, so moving the finger up or left raises the scroll position. The first
  // step includes the way travelled before the drag began.
  const Vec2 way = m_dragged->ScreenToLocal(m_lastPoint) - m_dragged->ScreenToLocal(event.position);
  m_dragged->Steer().DragBy(way[m_dragged->Axis()]);
  m_lastPoint = event.position;
}

void Pointer::OnPointerUp(const PointerEvent& event) {
  if (m_dragged) m_dragged->Steer().EndDrag();
  m_dragged = nullptr;

  // The click goes to whatever holds both the press and the release.
  std::vector<Handle<Element>> clicked = ClickPath(Stage::HitTest(event.position));
  // Pressing a button's icon and releasing on its label clicks the button and its ancestors, but
  // neither icon nor label. This must run before SetPressed(false), which empties m_pressed.
  std::erase_if(clicked, [&](const Handle<Element>& element) {
    return std::ranges::find(m_pressed, element) == m_pressed.end();
  });
  SetPressed(false);
  for (const Handle<Element>& element : clicked) {
    // The handle is tested again before each call, as a click handler may dispose elements.
    if (element) element->OnClicked();
    if (element) element->onClick(*element);
  }
}

bool Pointer::OnPointerHover(const PointerEvent& event) {
  return static_cast<bool>(Stage::HitTest(event.position));
}

bool Pointer::OnWheel(Vec2 position, float notches) {
  const Handle<Element> hit = Stage::HitTest(position);
  // The sign is turned, so positive notches lead back towards the start of the list.
  if (const Handle<List> list = ScrollableAround(hit, kAnyAxis)) list->Steer().Nudge(-notches);
  return static_cast<bool>(hit);
}

bool Pointer::OnKey(Key key) { return Stage::Focus() && Stage::Focus()->Press(key); }

bool Pointer::OnText(const std::string& text) {
  const Handle<TextInput> input = Stage::Focus();
  if (input) input->Type(text);
  return static_cast<bool>(input);
}

}  // namespace Gui
