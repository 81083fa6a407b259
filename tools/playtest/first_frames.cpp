/*
 * Catches sample texts that a player sees on a screen's first frame before the game replaces them.
 * Each call of Check first judges the fields noted by earlier calls, then notes the layout texts
 * of screens that have newly appeared. That order gives a new field at least until the next call
 * to be filled.
 */
#include "tools/playtest/first_frames.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "framework/presentation/ui_mgr.h"
#include "platform/ui/component.h"
#include "platform/ui/inspect.h"

namespace Playtest {

namespace {

/// A text without letters or digits, such as "-" or "?", says that nothing is known yet; it is no sample.
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || (c & 0x80) != 0; }

}  // namespace

void FirstFrames::Check() {
  std::erase_if(m_watched, [&](const Watched& watched) {
    if (!watched.screen || !watched.field) return true;
    // Not filled yet, so it stays on watch; a label stays until its screen or field is gone.
    if (watched.field->IsLayoutText()) return false;
    // A field filled with the very text of its layout showed nothing wrong, and is dropped without
    // a finding.
    if (watched.field->Text() != watched.text) {
      findings.push_back(fmt::format("{} showed the layout's \"{}\" on its first frame, before \"{}\"",
                                     watched.path, watched.text, watched.field->Text()));
    }
    return true;
  });
  std::erase_if(m_seen, [](const Handle<BaseUI>& screen) { return !screen; });
  // Before the game has made its manager there are no screens to look at.
  if (!UIMgr::Existing()) return;

  for (const Handle<BaseUI>& screen : UIMgr::Instance().GetExistDynamicUIs()) {
    if (!screen->baseUI || !screen->baseUI->IsOnScreen() || std::ranges::count(m_seen, screen) > 0) continue;
    m_seen.push_back(screen);
    for (const auto& [path, text] : Gui::VisibleTexts(screen->baseUI)) {
      const Handle<Gui::TextField> field = Gui::FindByPath(screen->baseUI, path).As<Gui::TextField>();
      if (field && field->IsLayoutText() && std::ranges::any_of(text, IsAlnum))
        m_watched.push_back({screen, field, screen->uiName + "/" + path, text});
    }
  }
}

}  // namespace Playtest
