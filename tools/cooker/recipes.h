#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/cooker/kitchen.h"

namespace Cooker {

/// Brings `outputFolder` up to date with `sourceFolder` and returns the faults found, each "file:line: what".
/// Anything else in the output and cache folders is deleted.
std::vector<std::string> Cook(const std::filesystem::path& sourceFolder,
                              const std::filesystem::path& outputFolder,
                              const std::filesystem::path& cacheFolder);

/// SVG pictures become the atlas pages "Pages/*.png" and their index "Pages/index.xml".
void CookPictures(Kitchen& kitchen, const std::vector<Source>& sources);

/// A ".sound" recipe becomes a WAV file.
void CookSound(Kitchen& kitchen, const Source& source);

/// Copies a JSON file after checking its syntax.
void CookJson(Kitchen& kitchen, const Source& source);

/// Seals the tuning tables into the packaged configuration document that the deployment settings name.
void CookConfiguration(Kitchen& kitchen, const std::vector<Source>& tables,
                       const std::filesystem::path& settingsFile);

}  // namespace Cooker
