#pragma once

#include "platform/ui/text_field.h"

namespace Platform {
enum class Key;
}

namespace Gui {

/// One line that the player types into, once a tap has given it the stage's focus.
class TextInput : public TextField {
 public:
  TextInput();
  ~TextInput() override;
  std::string_view Kind() const override { return "text input"; }

  /// Shown faintly while it is empty.
  void SetPrompt(std::string_view prompt);

  /// Inserts at the caret what fits, leaving out control characters.
  void Type(std::string_view typed);
  /// Edits or moves the caret; false for a key that means nothing here.
  bool Press(Key key);

  int maxLength = 128;  ///< Characters that can be typed.

 protected:
  void Draw(const Canvas& canvas) const override;
  bool IsControl() const override { return true; }
  void OnClicked() override;

 private:
  std::size_t Caret() const;

  std::unique_ptr<TextLayout> m_prompt;
  std::size_t m_bytesAfterCaret = 0;
};

}  // namespace Gui
