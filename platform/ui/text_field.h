#pragma once

#include <memory>
#include <string>

#include "platform/ui/element.h"

namespace Platform {
class TextLayout;
struct TextStyle;
}  // namespace Platform

namespace Gui {

/// A text. Once it has been given a size the text shrinks to fit that; until then the size follows the text.
class TextField : public Element {
 public:
  TextField();
  ~TextField() override;
  std::string_view Kind() const override { return "text field"; }

  /// As it was set, with any markup.
  const std::string& Text() const { return m_text; }
  void SetText(std::string_view text);
  /// Whether the text is the one that the layout gave it, or one of its pages, and nothing else has set it.
  bool IsLayoutText() const { return m_isLayoutText; }
  /// For the layout alone.
  void SetLayoutText(std::string_view text);
  /// As the player reads it.
  const std::string& PlainText() const;

  const TextStyle& Style() const;
  void SetStyle(const TextStyle& style);
  /// Whether "[color=#RRGGBB]...[/color]" colours the text or is shown as it stands.
  bool ReadsMarkup() const { return m_readsMarkup; }
  void SetReadsMarkup(bool readsMarkup);

 protected:
  void Draw(const Canvas& canvas) const override;
  bool HasInk() const override { return !m_text.empty(); }
  void OnResized(Vec2 change) override;
  void OnColorChanged() override;

  const TextLayout& Lines() const { return *m_layout; }

 private:
  void Refresh();

  std::string m_text;
  std::unique_ptr<TextLayout> m_layout;
  bool m_readsMarkup = false;
  bool m_followsText = true;
  bool m_isFollowing = false;  ///< The resize under way is its own.
  bool m_isLayoutText = false;
};

/// A text field that wraps its lines and reads markup.
class RichTextField : public TextField {
 public:
  RichTextField();
  std::string_view Kind() const override { return "rich text field"; }
};

}  // namespace Gui
