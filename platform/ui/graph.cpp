/*
 * Paints a filled rectangle, then its frame, then an optional scene object, so the object ends up
 * on top. The object hangs under a holder that is created with the first object given, and that
 * parent link is the test of ownership. Drawing, replacing and disposal ask Content(), which
 * compares the parent anew, so an object moved elsewhere drops out by itself.
 */
#include "platform/ui/graph.h"

#include "platform/render/drawing.h"
#include "platform/ui/stage.h"

namespace Gui {
namespace {

constexpr std::string_view kHolderName = "GraphContent";

}  // namespace

void Graph::DrawRect(Vec2 size, float lineWidth, Color lineColor, Color fillColor) {
  SetSize(size);
  SetLine(lineWidth, lineColor);
  SetColor(fillColor);
}

void Graph::SetLine(float width, Color color) {
  m_lineWidth = width;
  m_lineColor = color;
}

Handle<SceneObject> Graph::Content() const {
  return m_content && m_holder && m_content->Parent() == m_holder ? m_content : nullptr;
}

void Graph::SetContent(const Handle<SceneObject>& object) {
  if (Content()) m_content->SetParent(nullptr, false);
  // Another graph's holder bears the same name. An object that has moved there keeps its held
  // mark, which clearing would take from its new graph.
  const bool isInOtherGraph = m_content && m_content->Parent() && m_content->Parent()->name == kHolderName;
  if (m_content && !isInOtherGraph) Drawing::SetHeldByUI(*m_content, false);

  m_content = object;
  if (!object) return;
  if (!m_holder) m_holder = SceneObject::Create(std::string(kHolderName), Stage::Object());
  object->SetParent(m_holder, false);
  object->SetLocalPosition({0, 0, 0});
  Drawing::SetHeldByUI(*object, true);
}

void Graph::Draw(const Canvas& canvas) const {
  if (GetColor().a > 0 && cornerRadius > 0) {
    canvas.list.AddRoundedRect(Area(), cornerRadius, canvas.toScreen, canvas.PaintWith(GetColor()));
  } else if (GetColor().a > 0) {
    canvas.list.AddRect(Area(), canvas.toScreen, canvas.PaintWith(GetColor()));
  }
  if (m_lineWidth > 0) {
    canvas.list.AddRoundedFrame(Area(), cornerRadius, m_lineWidth, canvas.toScreen,
                                canvas.PaintWith(m_lineColor));
  }
  if (const Handle<SceneObject> content = Content()) {
    // Puts the object's origin at the centre with y pointing up. In a 200 by 100 graph the
    // object's point (1, 0.5) lands at (200, 0), the top right corner.
    const Affine unitsToLocal = Affine::From(Size() / 2.0f, 0, {kPixelsPerUnit, -kPixelsPerUnit});
    Drawing::DrawSubtree(canvas.list, *content, canvas.toScreen * unitsToLocal,
                         canvas.PaintWith(Color::White()));
  }
}

Hit Graph::HitTestLocal(Vec2 point) {
  Hit hit = Element::HitTestLocal(point);
  hit.isControl = hit.isControl && BlocksTouches();
  return hit;
}

void Graph::OnDispose() {
  // Content that has moved away is let go first; content still under the holder goes down with it.
  if (!Content()) SetContent(nullptr);
  if (m_holder) m_holder->Destroy();
}

}  // namespace Gui
