#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct Sprite;

/// Somewhere that cooked files come from. Files are named from its root, with extension: "Audio/splash.wav".
class AssetSource {
 public:
  using Pictures = std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>;

  virtual ~AssetSource() = default;

  virtual std::optional<std::string> Read(std::string_view file) const = 0;
  /// Where the file lies on disk, for readers that open it later or by themselves; nothing if it is no plain
  /// file.
  virtual std::optional<std::filesystem::path> Locate(std::string_view file) const = 0;
  /// The names directly in a folder; those of folders end in "/".
  virtual std::vector<std::string> List(std::string_view folder) const = 0;

  /// Every picture of this source by asset path, from the index that the cooker wrote.
  const Pictures& GetPictures() const;

 private:
  mutable std::optional<Pictures> m_pictures;
};

/// A folder that the cooker wrote. No name reaches outside it.
class FolderSource : public AssetSource {
 public:
  explicit FolderSource(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  std::optional<std::string> Read(std::string_view file) const override;
  std::optional<std::filesystem::path> Locate(std::string_view file) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::filesystem::path m_folder;
};

}  // namespace Platform
