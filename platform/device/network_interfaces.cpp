#include "platform/device/network_interfaces.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <algorithm>
#include <memory>

namespace Platform {

std::vector<std::string> HardwareAddresses() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

  std::vector<std::string> addresses;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
    const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    const bool isLoopback = entry->ifa_flags & IFF_LOOPBACK;
    const std::size_t length = isLoopback ? 0 : std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr);
    addresses.push_back(fmt::format("{:02X}", fmt::join(link.sll_addr, link.sll_addr + length, "")));
  }
  return addresses;
}

}  // namespace Platform
