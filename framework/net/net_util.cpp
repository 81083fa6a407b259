/*
 * Lists the machine's hardware addresses without the empty ones, and picks the first, or the
 * device identifier, as the one to report.
 */
#include "framework/net/net_util.h"

#include "framework/util/device_const.h"
#include "platform/device/network_interfaces.h"

namespace Keltrin::NetUtil {

std::vector<std::string> GetMacList() {
  std::vector<std::string> addresses = Platform::HardwareAddresses();
  std::erase(addresses, std::string());
  return addresses;
}

std::string GetToServerdMac() {
  const std::vector<std::string> addresses = GetMacList();
  return addresses.empty() ? DeviceConst::DeviceIdentifier() : addresses.front();
}

}  // namespace Keltrin::NetUtil
