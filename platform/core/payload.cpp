/*
 * Words the error for a payload read as the wrong type; an empty `std::any` reports `void`, hence
 * "nothing".
 */
#include "platform/core/payload.h"

#include <stdexcept>

#include "platform/core/type_name.h"

namespace Platform {

void ThrowWrongPayload(const std::type_info& held, const std::type_info& wanted) {
  const std::string what = held == typeid(void) ? "nothing" : TypeName(held);
  throw std::invalid_argument("The payload holds " + what + ", not " + TypeName(wanted));
}

}  // namespace Platform
