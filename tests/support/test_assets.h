#pragma once

#include "platform/assets/assets.h"

namespace Testing {

/// Puts what was cooked from tests/fixtures/assets/ in front of the game's own assets.
inline void UseTestAssets() {
  Platform::Assets::AddFolder(Platform::Assets::Folder().parent_path() / "test-assets");
}

}  // namespace Testing
