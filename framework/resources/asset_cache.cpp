/*
 * Pairs a map for lookup with a list that keeps the order of storing. `Add`, `Remove` and `Clear`
 * change both, so they hold the same paths.
 */
#include "framework/resources/asset_cache.h"

#include <stdexcept>

namespace Keltrin {

const AnyAsset* AssetCache::Find(const std::string& path) const {
  const auto found = m_entries.find(path);
  return found == m_entries.end() ? nullptr : &found->second;
}

const AnyAsset& AssetCache::At(const std::string& path) const {
  const AnyAsset* entry = Find(path);
  if (!entry) throw std::out_of_range("The asset " + path + " is not cached");
  return *entry;
}

void AssetCache::Add(const std::string& path, AnyAsset asset) {
  // `second` is false for a path already stored, which keeps it from being listed twice.
  if (m_entries.try_emplace(path, std::move(asset)).second) m_paths.push_back(path);
}

bool AssetCache::Remove(const std::string& path) {
  std::erase(m_paths, path);
  return m_entries.erase(path) > 0;
}

void AssetCache::Clear() {
  m_entries.clear();
  m_paths.clear();
}

}  // namespace Keltrin
