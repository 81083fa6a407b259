/*
 * Holds a list of page names, never empty, and the index of the selected one, and notifies
 * listeners when it changes. Selecting by name goes through selecting by index.
 */
#include "platform/ui/controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Gui {

Controller::Controller(std::string name, std::vector<std::string> pages)
    : name(std::move(name)), m_pages(std::move(pages)) {
  if (m_pages.empty()) throw std::invalid_argument(fmt::format("The controller {} has no pages", this->name));
}

int Controller::IndexOf(std::string_view page) const {
  const auto found = std::ranges::find(m_pages, page);
  return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

void Controller::SetSelectedIndex(int index) {
  if (index < 0 || index >= PageCount()) {
    throw std::out_of_range(fmt::format("The controller {} has no page {}", name, index));
  }
  // Selecting the current page again fires nothing, so a listener that repeats the selection does
  // not loop.
  if (index == m_selected) return;
  m_selected = index;
  // The new index is already stored, and the layout adapts before onChanged runs.
  layoutEffects();
  onChanged();
}

void Controller::SetSelectedPage(std::string_view page) { SetSelectedIndex(std::max(IndexOf(page), 0)); }

}  // namespace Gui
