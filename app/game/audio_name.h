#pragma once

#include <string>

namespace ProjectApp {

/// The sounds that the game's screens play, each by the name of its clip.
enum class E_AudioName {
  dakaiditu = 0,           ///< The map opens.
  jiesuan = 1,             ///< A payment of the catch floats up.
  jiesuoxinchangjing = 2,  ///< A new place can be reached.
  shouhuiyuxian = 3,       ///< Coins fly to the counter.
  yangchengshengji = 6,    ///< An upgrade is bought.
};

/// The name of its clip among the sounds.
inline std::string ToString(E_AudioName name) {
  switch (name) {
    case E_AudioName::dakaiditu: return "dakaiditu";
    case E_AudioName::jiesuan: return "jiesuan";
    case E_AudioName::jiesuoxinchangjing: return "jiesuoxinchangjing";
    case E_AudioName::shouhuiyuxian: return "shouhuiyuxian";
    case E_AudioName::yangchengshengji: return "yangchengshengji";
  }
  return {};
}

}  // namespace ProjectApp
