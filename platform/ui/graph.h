#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/element.h"

namespace Gui {

/// A filled rectangle, clear until it is given a colour, which can also show a scene object such as a
/// particle effect. It is a backdrop: even with a click listener it yields to the controls of its screen.
class Graph : public Element {
 public:
  Graph() { SetColor(Color::Clear()); }
  std::string_view Kind() const override { return "graph"; }

  void DrawRect(Vec2 size, float lineWidth, Color lineColor, Color fillColor);
  void SetLine(float width, Color color);

  /// Draws the object at the graph's centre, 100 pixels to its unit, and keeps it from the world's cameras.
  /// The graph destroys the object when it is disposed. Null gives the present one back to the
  /// cameras. An object that has been given another parent is no longer the graph's.
  void SetContent(const Handle<SceneObject>& object);
  Handle<SceneObject> Content() const;

  float cornerRadius = 0;

 protected:
  void Draw(const Canvas& canvas) const override;
  Hit HitTestLocal(Vec2 point) override;
  bool HasInk() const override { return GetColor().a > 0; }
  void OnDispose() override;

 private:
  float m_lineWidth = 0;
  Color m_lineColor;
  Handle<SceneObject> m_holder;   ///< The content's parent, under the stage's object.
  Handle<SceneObject> m_content;  ///< Its owner may since have moved it elsewhere.
};

}  // namespace Gui
