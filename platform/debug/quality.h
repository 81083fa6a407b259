#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Platform {

/// The graphics quality that was asked for. It is kept for those who read it back: the renderer draws
/// flat pictures, which look the same at every level.
class Quality {
 public:
  static constexpr std::array<std::string_view, 3> kLevelNames{"Low", "Medium", "High"};
  static constexpr int kHighest = kLevelNames.size() - 1;

  static int Level() { return s_level; }
  /// A level beyond either end means that end.
  static void SetLevel(int level) { s_level = std::clamp(level, 0, kHighest); }

 private:
  static inline int s_level = kHighest;
};

}  // namespace Platform
