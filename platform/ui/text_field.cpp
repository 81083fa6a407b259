/*
 * Hands its text to a TextLayout for drawing, with colour tags turned into runs when markup is
 * read. Changes of text, style or markup end in Refresh, which refills the layout and, while the
 * size still follows the text, resizes the element. OnResized tells that resize from an outside
 * one by m_isFollowing; an outside one ends the following for good and gives the layout a box to
 * fit. Colour is kept both in the element and in the layout's style, and OnColorChanged carries it
 * from the first to the second.
 */
#include "platform/ui/text_field.h"

#include <charconv>
#include <optional>
#include <vector>

#include "platform/render/text_layout.h"
#include "platform/ui/stage.h"

namespace Gui {
namespace {

constexpr std::string_view kColorOpen = "[color=#";
constexpr std::string_view kColorClose = "[/color]";
constexpr std::size_t kColorDigits = 6;
// 8 + 6 + 1 = 15 bytes, the last being the closing bracket.
constexpr std::size_t kColorTagLength = kColorOpen.size() + kColorDigits + 1;

std::optional<Color> ColorTagAt(std::string_view text) {
  if (!text.starts_with(kColorOpen) || text.size() < kColorTagLength || text[kColorTagLength - 1] != ']')
    return {};
  const char* digits = text.data() + kColorOpen.size();
  std::uint32_t rgb = 0;
  // The parse must consume six digits: "12G456" stops after two and is no tag. Six hex digits
  // cannot overflow 32 bits.
  if (std::from_chars(digits, digits + kColorDigits, rgb, 16).ptr != digits + kColorDigits) return {};
  return Color::FromHex(rgb);
}

/// Anything that is not a well-formed tag stays in the text.
void SetMarkup(TextLayout& layout, std::string_view markup) {
  // Runs hold byte offsets into the stripped text, so "a[color=#FF0000]b[/color]c" becomes "abc"
  // with one run from 1 to 2.
  std::string plain;
  std::vector<TextRun> runs;
  // A stack of indices, not pointers, because `runs` may reallocate as it grows. A closing tag
  // ends the innermost open run.
  std::vector<std::size_t> openRuns;
  while (!markup.empty()) {
    if (const std::optional<Color> color = ColorTagAt(markup)) {
      openRuns.push_back(runs.size());
      runs.push_back({.begin = plain.size(), .color = color});
      markup.remove_prefix(kColorTagLength);
    } else if (!openRuns.empty() && markup.starts_with(kColorClose)) {
      runs[openRuns.back()].end = plain.size();
      openRuns.pop_back();
      markup.remove_prefix(kColorClose.size());
    } else {
      plain += markup.front();
      markup.remove_prefix(1);
    }
  }
  // Tags left open colour the text to its end.
  for (const std::size_t run : openRuns) runs[run].end = plain.size();
  layout.SetText(plain, runs);
}

}  // namespace

TextField::TextField() : m_layout(std::make_unique<TextLayout>()) {
  const Config& config = Stage::Settings();
  TextStyle style;
  if (const auto font = config.fonts.find(config.defaultFont); font != config.fonts.end())
    style.font = font->second;
  style.align = TextAlign::Center;
  style.verticalAlign = TextVerticalAlign::Middle;
  style.shrinkToFit = true;
  m_layout->SetStyle(style);
}

TextField::~TextField() = default;

void TextField::SetText(std::string_view text) {
  // Cleared before the comparison, so that setting the same text again still counts as a change of
  // source.
  m_isLayoutText = false;
  if (text == m_text) return;
  m_text = text;
  Refresh();
}

void TextField::SetLayoutText(std::string_view text) {
  SetText(text);
  // Must follow SetText, which clears the flag.
  m_isLayoutText = true;
}

const std::string& TextField::PlainText() const { return m_layout->Text(); }
const TextStyle& TextField::Style() const { return m_layout->Style(); }

void TextField::SetStyle(const TextStyle& style) {
  m_layout->SetStyle(style);
  // Brings the element's own colour into line; otherwise the next colour change would start from a
  // stale one.
  SetColor(style.color);
  Refresh();
}

void TextField::SetReadsMarkup(bool readsMarkup) {
  m_readsMarkup = readsMarkup;
  Refresh();
}

void TextField::Refresh() {
  if (m_readsMarkup) {
    SetMarkup(*m_layout, m_text);
  } else {
    m_layout->SetText(m_text);
  }
  if (!m_followsText) return;
  m_isFollowing = true;
  // OnResized must find the flag set, or this resize would pass for an outside one and stop the
  // following.
  SetSize(m_text.empty() ? Vec2(0) : m_layout->Size());
  m_isFollowing = false;
}

void TextField::OnResized(Vec2) {
  if (m_isFollowing) return;
  m_followsText = false;
  m_layout->SetBox(Size());
}

void TextField::OnColorChanged() {
  TextStyle style = Style();
  style.color = GetColor();
  m_layout->SetStyle(style);
}

void TextField::Draw(const Canvas& canvas) const {
  if (m_text.empty()) return;
  // Without a box the lines are aligned around the origin.
  const Vec2 corner = m_followsText ? m_layout->Bounds().Min() : Vec2(0);
  // Subtracting the corner moves the top left of the text to the element's origin. The text's
  // colour is already in the layout's style, hence white here.
  m_layout->Draw(canvas.list, canvas.toScreen * Affine::From(-corner), canvas.PaintWith(Color::White()));
}

RichTextField::RichTextField() {
  TextStyle style = Style();
  style.wrap = true;
  SetStyle(style);
  SetReadsMarkup(true);
}

}  // namespace Gui
