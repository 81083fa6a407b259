#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/net/net_const.h"

/// Conversions between this machine's byte order and the network's, which is big-endian.
namespace Keltrin::NetEndianUtil {

inline void HostToNetworkOrder(std::span<std::uint8_t> bytes) {
  if (NetConst::IsLittleEndian) std::ranges::reverse(bytes);
}

template <std::integral T>
T HostToNetworkOrder(T host) {
  auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(host);
  HostToNetworkOrder(bytes);
  return std::bit_cast<T>(bytes);
}

inline void NetworkToHostOrder(std::span<std::uint8_t> bytes) { HostToNetworkOrder(bytes); }

template <std::integral T>
T NetworkToHostOrder(T network) {
  return HostToNetworkOrder(network);
}

}  // namespace Keltrin::NetEndianUtil

namespace Keltrin::NetUtil {

inline std::uint32_t GetVerificationCode() { return 0; }

/// The hardware address of every network interface that has one.
std::vector<std::string> GetMacList();
/// The first of them, or else the device identifier.
std::string GetToServerdMac();

}  // namespace Keltrin::NetUtil
