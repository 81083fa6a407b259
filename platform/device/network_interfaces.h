#pragma once

#include <string>
#include <vector>

namespace Platform {

/// Each network interface's hardware address as upper-case hex digits, in the system's order; empty for an
/// interface that has none, such as the loopback.
std::vector<std::string> HardwareAddresses();

}  // namespace Platform
