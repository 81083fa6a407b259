/*
 * Tells the system's model, the player's lasting id, and the state of network and graphics. The
 * last two are process-wide objects returned by reference, which callers may change. `Identifier`
 * works in the data folder, so that must be opened first, or the id goes into a temporary folder
 * and is lost at exit.
 */
#include "platform/device/device_info.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/codec/crypto.h"
#include "platform/core/immortal.h"
#include "platform/core/log.h"
#include "platform/device/data_folder.h"
#include "platform/device/file.h"

namespace Platform::DeviceInfo {

std::string Model() {
  utsname system{};
  return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : "Unknown";
}

std::string Identifier() {
  constexpr size_t kDigitCount = 32;
  const auto file = DataFolder::Path() / "device-id";

  std::string id = File::Exists(file) ? File::Read(file).substr(0, kDigitCount) : "";
  // Only lower-case digits pass, as they are written below; an id in capitals counts as damaged.
  if (id.size() == kDigitCount && id.find_first_not_of("0123456789abcdef") == id.npos) return id;

  if (File::Exists(file)) {
    File::Write(file.string() + ".damaged", File::Read(file));
    Log::Error("The device id in " + file.string() +
               " is damaged, so a new player begins. The old player stays on the server: restore the file to "
               "go on with them.");
  }
  id.clear();
  // Sixteen bytes give two digits each. The zero in front matters: 10 must become "0a", or the id
  // would be too short at the next read.
  for (const unsigned char byte : Crypto::RandomBytes(kDigitCount / 2)) id += fmt::format("{:02x}", byte);
  File::Write(file, id + "\n");
  return id;
}

NetworkReachability& Reachability() {
  static NetworkReachability reachability = NetworkReachability::LocalArea;
  return reachability;
}

GraphicsDevice& Graphics() { return Immortal<GraphicsDevice>(); }

}  // namespace Platform::DeviceInfo
