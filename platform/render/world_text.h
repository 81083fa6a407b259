#pragma once

#include "platform/render/renderer.h"
#include "platform/render/text_layout.h"

namespace Platform {

/// A text in the world. Its style is in design pixels, and its alignments say which side of the text lies
/// on the object's origin.
class WorldText : public Renderer {
 public:
  WorldText() { StampBounds(); }

  const std::string& Text() const { return m_layout.Text(); }
  void SetText(std::string_view text) {
    if (text != Text()) StampBounds();
    m_layout.SetText(text);
  }
  const TextStyle& Style() const { return m_layout.Style(); }
  void SetStyle(const TextStyle& style) {
    if (!(style == Style())) StampBounds();
    m_layout.SetStyle(style);
  }

  Rect LocalBounds() const override;
  void Emit(DrawList& list, const Affine& toScreen, const Paint& paint) const override;
  void CloneOnto(SceneObject& copy) const override;

 private:
  TextLayout m_layout;
};

}  // namespace Platform
