/*
 * Turns the compiler's mangled names into readable ones, falling back to the raw name when
 * demangling fails.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with `malloc`, so `free` must release the result.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = TypeName(type);
  // Template arguments go first, as they may hold colons: `A::B<C::D>` gives `B`.
  name = name.substr(0, name.find('<'));
  const std::size_t colon = name.rfind(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace Platform
