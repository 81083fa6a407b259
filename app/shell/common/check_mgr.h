#pragma once

#include "app/prelude.h"
#include "framework/core/base_mgr.h"

namespace ProjectApp {

/// Checks what the player types.
class CheckMgr : public BaseMgr<CheckMgr> {
 public:
  /// Anything but a blank text or one with an "@".
  bool CheckPhone(std::string_view text) const;
  bool IsEmail(std::string_view text) const;
};

}  // namespace ProjectApp
