#pragma once

#include <string>
#include <vector>

/// What the game hands to the desktop around its window. A run without a window only records it.
namespace Platform::Desktop {

/// Hands an "http:" or "https:" address to the system's browser, without a shell and without waiting. Any
/// other address is logged and refused.
void OpenWebPage(const std::string& url);
const std::vector<std::string>& OpenedWebPages();

void SetClipboardText(const std::string& text);
/// The text that the game last put there.
const std::string& ClipboardText();

/// Lets the window under the pointer fill the desktop, or gives it its frame back. `Display` notes which.
void ToggleFullScreen();

}  // namespace Platform::Desktop
