#pragma once

#include <filesystem>

namespace Cooker {

/// Packs a cooked folder into what an asset server offers for one platform: the bundles that the packing
/// rules name, the manifest bundle, which is named like `platformFolder` itself, and the file list
/// "abfiles.txt". Assets in a top folder without a rule are left out. Throws when something cannot be read or
/// written.
void PackBundles(const std::filesystem::path& cookedFolder, const std::filesystem::path& platformFolder);

}  // namespace Cooker
