#pragma once

#include <bit>
#include <string>

namespace Keltrin {

/// The addresses of the game's servers.
struct NetConst {
  static constexpr bool IsLittleEndian = std::endian::native == std::endian::little;

  /// Set by the application at start-up; one left empty is taken from the project identity record.
  static inline std::string WebSocketReleaseUrl;
  static inline std::string WebSocketTestUrl;

  /// These three are empty until `AfterInit`.
  static inline std::string WebSocketUrl;
  static inline std::string AssetsWebUrl;
  static inline std::string LoginWebUrl;

  /// Chooses the addresses for `AppConst::ChannelType`.
  static void AfterInit();

  /// Asks the device channel anew each time.
  static bool IsNetAvailable();
};

}  // namespace Keltrin
