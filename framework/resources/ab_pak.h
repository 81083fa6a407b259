#pragma once

#include <map>
#include <string>

namespace Keltrin {

/// How the assets of one top folder are spread over bundles.
enum class ABBuildPakType {
  OneShared,     ///< One bundle, shared with other top folders.
  Single_Group,  ///< One bundle for the top folder.
  Multi_Group,   ///< One for each folder in it.
  Alone_ObjPath,
  Alone_SecFolderPath,  ///< Like `Alone_ObjPath`: one for each asset.
};

/// The packing rules, keyed by top folder with its "/".
struct ABPakConst {
  static constexpr char Anim[] = "Anim/";
  static constexpr char Atlas[] = "Atlas/";
  static constexpr char Audio[] = "Audio/";
  static constexpr char Data[] = "Data/";
  static constexpr char Effect[] = "Effect/";
  static constexpr char Frames[] = "Frames/";
  static constexpr char DynamicFont[] = "DynamicFont/";
  static constexpr char Module[] = "Module/";
  static constexpr char Prefab[] = "Prefab/";
  static constexpr char Skeleton[] = "Skeleton/";
  static constexpr char Sprite[] = "Sprite/";
  static constexpr char Texture[] = "Texture/";
  static constexpr char Video[] = "Video/";
  static constexpr char Shader[] = "Shader/";
  static constexpr char Material[] = "Material/";
  static constexpr char StaticFont[] = "StaticFont/";
  static constexpr char EffectLib[] = "EffectLib/";

  /// Fills the two tables; until then every lookup throws.
  static void Init();
  static std::map<std::string, ABBuildPakType> GetABAssetDic();
  static std::map<std::string, std::string> GetOneSharedPakDic();

  static inline std::map<std::string, ABBuildPakType> PakTypeDic;
  static inline std::map<std::string, std::string> OneSharedPakDic;
};

/// Tells from an asset's path alone which bundle holds it, for packing and loading alike. A path that no rule
/// covers throws std::invalid_argument.
namespace ABPakUtil {

/// The bundle's file name: "Module/UI/MainPanel" gives "Module/UI.bytes".
std::string GetABPak(const std::string& assetPath);
/// The top folder with its "/"; empty when there is none.
std::string GetAssetConstPath(const std::string& assetPath);
ABBuildPakType GetABBuildPakType(const std::string& assetConstPath);

// The bundle's name, without extension, under each rule.
std::string GetABOneSharedPak(const std::string& assetConstPath, const std::string& assetPath);
std::string GetABSingleGroupPak(const std::string& assetConstPath, const std::string& assetPath);
std::string GetABMultiGroupPak(const std::string& assetConstPath, const std::string& assetPath);
std::string GetABAloneObjPathPak(const std::string& assetConstPath, const std::string& assetPath);
std::string GetABAloneSecFolderPathPak(const std::string& assetConstPath, const std::string& assetPath);

}  // namespace ABPakUtil
}  // namespace Keltrin
