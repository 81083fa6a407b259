#pragma once

#include "framework/util/sealed_text.h"

namespace Fuzz {

/// Without the game around it, the framework has no key. Any will do that the seeds and their fuzzer share.
inline void UseThrowawayKey() {
  Keltrin::EncryptConst::AES_Key = std::string(16, 'k');
  Keltrin::EncryptConst::AES_IVector = std::string(16, 'v');
}

}  // namespace Fuzz
