/*
 * Resolves picture names to package addresses, with a fallback for names that are not found.
 */
#include "app/shell/common/common_load_mgr.h"

#include "app/shell/common/common_const.h"
#include "framework/util/text_format.h"
#include "platform/ui/package.h"

namespace ProjectApp {

// `A001_commonModule` is asked first, so its item wins when both packages have the name.
std::string CommonLoadMgr::LoadGameFguiUrl(std::string_view name) const {
  const std::string url = Gui::Package::GetItemUrl("A001_commonModule", name);
  return url.empty() ? Gui::Package::GetItemUrl("A000_common", name) : url;
}

std::string CommonLoadMgr::GetFlag(std::string_view country) const {
  const std::string url = LoadGameFguiUrl(CommonConst::defaultCountry_prefix + TextFormat::ToLower(country));
  return url.empty() ? LoadGameFguiUrl(CommonConst::defaultCountry) : url;
}

}  // namespace ProjectApp
