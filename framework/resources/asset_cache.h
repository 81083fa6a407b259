#pragma once

#include <unordered_map>

#include "framework/prelude.h"
#include "platform/assets/assets.h"

namespace Keltrin {

/// Loaded assets by path. The first entry stored under a path stays, even the empty one of a failed load.
class AssetCache {
 public:
  /// Null when the path has no entry.
  const AnyAsset* Find(const std::string& path) const;
  /// Throws when the path has no entry.
  const AnyAsset& At(const std::string& path) const;

  void Add(const std::string& path, AnyAsset asset);
  /// False when there was nothing to remove.
  bool Remove(const std::string& path);
  void Clear();

  /// Oldest first.
  const std::vector<std::string>& Paths() const { return m_paths; }

 private:
  std::unordered_map<std::string, AnyAsset> m_entries;
  std::vector<std::string> m_paths;
};

}  // namespace Keltrin
