#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/element.h"

namespace Gui {

/// A named choice of one page among several. A layout ties the look of its elements to the pages.
class Controller : public Trackable {
 public:
  Controller(std::string name, std::vector<std::string> pages);

  const std::vector<std::string>& Pages() const { return m_pages; }
  int PageCount() const { return static_cast<int>(m_pages.size()); }
  /// -1 when there is no such page.
  int IndexOf(std::string_view page) const;

  int SelectedIndex() const { return m_selected; }
  const std::string& SelectedPage() const { return m_pages[m_selected]; }
  /// Throws for a page that does not exist.
  void SetSelectedIndex(int index);
  /// An unknown name selects the first page.
  void SetSelectedPage(std::string_view page);

  const std::string name;
  /// After the page has changed, by code or by a tab button.
  Event<> onChanged;
  /// The layout's own listeners, which run first and which `onChanged.Set` leaves alone.
  Event<> layoutEffects;

 private:
  std::vector<std::string> m_pages;
  int m_selected = 0;
};

}  // namespace Gui
