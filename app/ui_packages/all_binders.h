#pragma once

#include <string>
#include <vector>

namespace Gui {
class Package;
}

namespace UI {

/// Registers the component classes of every package. Must run before the first screen is built.
void BindAllPackages();

/// The URLs of the package's registered classes that none of its components has. Such a class is never made.
std::vector<std::string> UnmatchedUrls(const Gui::Package& package);

}  // namespace UI
