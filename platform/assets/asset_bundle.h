#pragma once

#include <cstdint>
#include <map>

#include "platform/assets/asset_source.h"

namespace Platform {

class ZipReader;

/// A zip archive of cooked files, as `cooker --bundles` writes it. From `Open` to `Close` it stands in front
/// of the other sources of `Assets`, so that what it holds can refer to what other open bundles hold.
class AssetBundle : public AssetSource {
 public:
  /// The archive begins `offset` bytes into the file. Throws when it cannot be read.
  static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& file, std::uint64_t offset = 0);
  explicit AssetBundle(std::shared_ptr<const ZipReader> archive);

  /// Assets that were taken from it stay valid. With `forgetLoaded`, `Assets` no longer hands them out.
  void Close(bool forgetLoaded);

  /// The path to ask `Assets` for, given an asset's bare name, its path or its file; nothing if it is not
  /// here.
  std::optional<std::string> PathOf(std::string_view assetName) const;

  std::optional<std::string> Read(std::string_view file) const override;
  /// Fonts and videos, which must be real files, are unpacked into the data folder.
  std::optional<std::filesystem::path> Locate(std::string_view file) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::vector<std::string> AssetPaths() const;

  std::shared_ptr<const ZipReader> m_archive;
  std::map<std::string, std::size_t, std::less<>> m_entries;  ///< File name to index in the archive.
};

/// Which bundles there are, and which others each one needs.
class AssetBundleManifest {
 public:
  static constexpr char kAssetName[] = "AssetBundleManifest";

  /// Reads it out of the manifest bundle. Throws when it is missing or malformed, or bundles need each other.
  static AssetBundleManifest Load(const std::filesystem::path& bundleFile);

  std::vector<std::string> AllBundles() const;
  /// Those that it needs directly or through others, each before any that needs it.
  std::vector<std::string> AllDependencies(const std::string& bundle) const;

 private:
  void Collect(const std::string& bundle, std::vector<std::string>& trail,
               std::vector<std::string>& found) const;

  std::map<std::string, std::vector<std::string>> m_needs;
};

// What a bundle needs of `Assets`.

/// Puts the source in front, and forgets what was loaded at those paths.
void MountAssetSource(std::shared_ptr<const AssetSource> source, const std::vector<std::string>& stalePaths);
void UnmountAssetSource(const AssetSource& source, const std::vector<std::string>& stalePaths);

}  // namespace Platform
