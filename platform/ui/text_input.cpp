/*
 * Edits UTF-8 text at a caret that is stored as the number of bytes behind it. Type and Press work
 * out the new text and caret, store the distance from the end, then pass the text to SetText. The
 * stage's focus decides what Draw adds to the text: a blinking caret with it, the prompt without
 * it if the text is empty.
 */
#include "platform/ui/text_input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/input/input.h"
#include "platform/render/text_layout.h"
#include "platform/ui/stage.h"

namespace Gui {
namespace {

constexpr float kPromptAlpha = 0.45f;
constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

// UTF-8 continuation bytes look like 10xxxxxx: of 0xC3 0xA9, the first starts a character and the
// second does not.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }
// The cast matters where char is signed: bytes above 0x7F would be negative and count as control
// characters.
bool IsControlCharacter(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F'; }

// In "aé", three bytes long, offset 3 steps back over the continuation byte at 2 and stops at 1.
// Offset 0 stays.
std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
  while (offset > 0 && !StartsCharacter(text[--offset])) {
  }
  return offset;
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
  while (offset < text.size() && ++offset < text.size() && !StartsCharacter(text[offset])) {
  }
  return offset;
}

}  // namespace

TextInput::TextInput() : m_prompt(std::make_unique<TextLayout>()) {}
TextInput::~TextInput() = default;

void TextInput::SetPrompt(std::string_view prompt) { m_prompt->SetText(prompt); }

// If the text has become shorter than the stored distance, the caret goes to the start; if it
// lands inside a character, it moves on to the next one.
std::size_t TextInput::Caret() const {
  // Code may have replaced the text since the caret was placed.
  std::size_t caret = Text().size() - std::min(m_bytesAfterCaret, Text().size());
  while (caret < Text().size() && !StartsCharacter(Text()[caret])) ++caret;
  return caret;
}

void TextInput::Type(std::string_view typed) {
  // The limit counts characters, not bytes, and includes those already there.
  auto length = std::ranges::count_if(Text(), StartsCharacter);
  std::string accepted;
  for (const char byte : typed) {
    if (IsControlCharacter(byte)) continue;
    // Stopping here, not skipping, keeps the continuation bytes of a refused character out too.
    if (StartsCharacter(byte) && ++length > maxLength) break;
    accepted += byte;
  }
  const std::size_t caret = Caret();
  // Insertion leaves the bytes behind the caret alone, so the caret ends up after the new text:
  // "abcd" at 2 with "xy" added puts it at 4.
  m_bytesAfterCaret = Text().size() - caret;
  SetText(std::string(Text()).insert(caret, accepted));
}

bool TextInput::Press(Key key) {
  std::string text = Text();
  std::size_t caret = Caret();
  const std::size_t previous = PreviousCharacter(text, caret);
  const std::size_t next = NextCharacter(text, caret);
  switch (key) {
    case Key::Backspace:
      // At the start `previous` equals `caret`, and nothing is erased.
      text.erase(previous, caret - previous);
      caret = previous;
      break;
    case Key::Delete: text.erase(caret, next - caret); break;
    case Key::Left: caret = previous; break;
    case Key::Right: caret = next; break;
    case Key::LineStart: caret = 0; break;
    case Key::LineEnd: caret = text.size(); break;
    case Key::Enter:
    case Key::Back: Stage::SetFocus(nullptr); break;
    default: return false;
  }
  m_bytesAfterCaret = text.size() - caret;
  SetText(text);
  return true;
}

void TextInput::OnClicked() {
  m_bytesAfterCaret = 0;
  Stage::SetFocus(this);
}

void TextInput::Draw(const Canvas& canvas) const {
  TextField::Draw(canvas);
  if (Stage::Focus().Get() == this) {
    // The caret shows in the first half of each second; the text is already drawn by now.
    if (std::fmod(Clock::UnscaledTime(), kBlinkSeconds) > kBlinkSeconds / 2) return;
    Rect caret = Lines().CaretAt(Caret());
    caret.width = kCaretWidth;
    canvas.list.AddRect(caret, canvas.toScreen, canvas.PaintWith(GetColor()));
  } else if (Text().empty()) {
    // Style and box are copied at each draw, so the prompt keeps up with later changes to the
    // field.
    m_prompt->SetStyle(Style());
    m_prompt->SetBox(Size());
    m_prompt->Draw(canvas.list, canvas.toScreen, canvas.PaintWith(Color::White().WithAlpha(kPromptAlpha)));
  }
}

}  // namespace Gui
