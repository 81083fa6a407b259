/*
 * Derives a screen's package, component and own name from C++ class names.
 */
#include "framework/presentation/screen.h"

namespace Keltrin {
namespace {

/// Takes the last name off a qualified one.
std::string PopName(std::string& qualified) {
  constexpr std::string_view kScope = "::";
  const std::size_t scope = qualified.rfind(kScope);
  // An unscoped name is taken whole and leaves an empty string, so the next call returns an empty
  // name.
  if (scope == std::string::npos) return std::exchange(qualified, {});
  std::string last = qualified.substr(scope + kScope.size());
  qualified.resize(scope);
  return last;
}

}  // namespace

void DescribeByComponentClass(UIInfo& info, const std::type_info& componentClass) {
  std::string qualified = TypeName(componentClass);
  // Each call shortens the string, so the order matters: `UI::C505_tips::com_tips` yields
  // com_tips, then C505_tips.
  info.assetName = PopName(qualified);
  info.packageName = PopName(qualified);
}

std::string NameByScreenClass(const std::type_info& screenClass) {
  constexpr std::string_view kSuffix = "Realize";
  std::string name = ShortTypeName(screenClass);
  if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
  return name;
}

}  // namespace Keltrin
