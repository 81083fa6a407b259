#pragma once

#include "app/prelude.h"
#include "framework/core/base_mgr.h"

namespace ProjectApp {

/// Finds the pictures of the common UI packages by name.
class CommonLoadMgr : public BaseMgr<CommonLoadMgr> {
 public:
  /// The "ui://" address; empty when neither package has the item.
  std::string LoadGameFguiUrl(std::string_view name) const;
  /// The default flag for a country that has none.
  std::string GetFlag(std::string_view country) const;
};

}  // namespace ProjectApp
