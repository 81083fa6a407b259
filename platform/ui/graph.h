#pragma once

#include "platform/ui/element.h"

namespace Platform {
class SceneObject;
}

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
  /// The graph destroys the object when it is disposed. Null lets the present one go without destroying
  /// it, and so does giving the object another parent.
  void SetContent(const Handle<SceneObject>& object);
  Handle<SceneObject> Content() const;

  float cornerRadius = 0;

 protected:
  void Draw(const Canvas& canvas) const override;
  Hit HitTestLocal(Vec2 point) override;
  void OnDispose() override;

 private:
  float m_lineWidth = 0;
  Color m_lineColor;
  Handle<Trackable> m_holder;  ///< The scene object that is the content's parent.
};

}  // namespace Gui
