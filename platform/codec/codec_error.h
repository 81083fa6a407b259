#pragma once

#include <stdexcept>

namespace Platform {

/// Input that a codec refuses; the message says what was wrong with it. In this folder, as in the rest of the
/// platform, raw bytes travel in `std::string` and `std::string_view`. Any thread may use the codecs.
class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Platform
