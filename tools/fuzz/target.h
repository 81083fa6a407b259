#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Fuzz {

/// Each program defines it. An exception that escapes is a finding.
void Try(const std::string& input);

inline void Require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Broken: %s\n", promise);
  std::abort();
}

}  // namespace Fuzz

// NOLINTNEXTLINE(misc-definitions-in-headers): one file of each program includes this.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Try(std::string(data, data + size));
  return 0;
}
