#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Platform {

class AssetSource;
class AudioClip;
class Font;
class ObjectTemplate;
class Texture;
class XmlDocument;
struct Material;
struct Shader;
struct Sprite;

/// A loaded asset, shared by all who asked for it; null when there is none.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The content of a ".json", ".txt" or ".bytes" file.
struct TextAsset {
  std::string text;  ///< The file's bytes as they are; not necessarily UTF-8.
};

/// An ".mp4" file, which the video player opens by itself.
struct VideoClip {
  std::filesystem::path file;
};

/// Selects the ReadAsset overload of a type. A type becomes loadable by declaring one beside itself; it
/// returns null when the source holds no such asset at the path and throws when the file is broken.
template <class T>
using AssetTag = std::type_identity<std::remove_const_t<T>>;

/// A loaded asset of whatever type, or nothing.
class AnyAsset {
 public:
  AnyAsset() = default;
  AnyAsset(std::nullptr_t) {}
  template <class T>
  AnyAsset(std::shared_ptr<T> asset) : m_asset(std::move(asset)), m_type(&typeid(AssetTag<T>)) {}

  explicit operator bool() const { return m_asset != nullptr; }
  bool operator==(const AnyAsset& other) const { return m_asset == other.m_asset; }

  /// Null when the asset is of another type.
  template <class T>
  Asset<T> As() const {
    return m_asset && *m_type == typeid(AssetTag<T>) ? std::static_pointer_cast<const T>(m_asset) : nullptr;
  }
  /// Whether anything besides this object keeps the asset alive.
  bool IsShared() const { return m_asset.use_count() > 1; }

 private:
  std::shared_ptr<const void> m_asset;
  const std::type_info* m_type = nullptr;
};

/// One picture, wherever in an atlas it lies.
Asset<Sprite> ReadAsset(AssetTag<Sprite>, const AssetSource& source, const std::string& path);
/// The whole image that holds a picture; the picture itself only when it was cooked alone.
Asset<Texture> ReadAsset(AssetTag<Texture>, const AssetSource& source, const std::string& path);
Asset<TextAsset> ReadAsset(AssetTag<TextAsset>, const AssetSource& source, const std::string& path);
Asset<Font> ReadAsset(AssetTag<Font>, const AssetSource& source, const std::string& path);
Asset<Material> ReadAsset(AssetTag<Material>, const AssetSource& source, const std::string& path);
Asset<Shader> ReadAsset(AssetTag<Shader>, const AssetSource& source, const std::string& path);
Asset<VideoClip> ReadAsset(AssetTag<VideoClip>, const AssetSource& source, const std::string& path);
Asset<AudioClip> ReadAsset(AssetTag<AudioClip>, const AssetSource& source, const std::string& path);
/// Where there is no ".object.xml" but a picture, an object that shows the picture.
Asset<ObjectTemplate> ReadAsset(AssetTag<ObjectTemplate>, const AssetSource& source, const std::string& path);
/// The file `path` + ".xml": "UI/A000_common/package", or "Skeleton/boat.skeleton".
Asset<XmlDocument> ReadAsset(AssetTag<XmlDocument>, const AssetSource& source, const std::string& path);

/// The cooked assets, addressed by "/"-separated paths without extension ("Audio/bgm_MainScene").
///
/// They are read from the folder "assets" beside the executable, whatever the working folder is, and
/// from any source added in front of it. An asset is read once and shared until it is unloaded.
class Assets {
 public:
  /// Null when the path holds no asset of that type; throws when its file is broken.
  template <class T>
  static Asset<T> Load(std::string_view path) {
    if (const AnyAsset* loaded = FindLoaded(typeid(AssetTag<T>), path)) return loaded->As<T>();
    for (const auto& source : Sources()) {
      if (Asset<T> asset = ReadAsset(AssetTag<T>{}, *source, std::string(path))) {
        Remember(typeid(AssetTag<T>), path, asset);
        return asset;
      }
    }
    return nullptr;
  }

  /// As Load, but a missing asset throws.
  template <class T>
  static Asset<T> Require(std::string_view path) {
    Asset<T> asset = Load<T>(path);
    if (!asset) ThrowMissing(path);
    return asset;
  }

  /// Whatever the path holds; a picture comes as its template.
  static AnyAsset LoadAny(std::string_view path);

  /// Forgets one asset: its holders keep it, the next Load reads it again.
  static void Unload(const AnyAsset& asset);
  /// Frees every asset that nothing else refers to.
  static void UnloadUnused();

  /// The names of the files directly in `folder` that end in `extension`, sorted and without it:
  /// List("UI/G001_main", ".xml") gives "com_main", "package"...
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
  static std::vector<std::string> ListFolders(std::string_view folder);

  /// The bytes of a cooked file, named with its extension.
  static std::optional<std::string> ReadFile(std::string_view file);

  /// Puts a source in front of the others. Assets that are already loaded are forgotten.
  static void AddSource(std::shared_ptr<const AssetSource> source);
  static void AddFolder(const std::filesystem::path& cookedFolder);
  /// Drops the added sources and every loaded asset.
  static void Reset();

  /// The cooked folder beside the executable.
  static const std::filesystem::path& Folder();
  /// Files that ship as they are and are opened by name, such as videos.
  static std::filesystem::path StreamingFolder();

 private:
  static const std::vector<std::shared_ptr<const AssetSource>>& Sources();
  static const AnyAsset* FindLoaded(const std::type_info& type, std::string_view path);
  static void Remember(const std::type_info& type, std::string_view path, AnyAsset asset);
  [[noreturn]] static void ThrowMissing(std::string_view path);
};

}  // namespace Platform
