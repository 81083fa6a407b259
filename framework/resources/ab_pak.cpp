/*
 * Derives a bundle's name from an asset's path. `GetABPak` cuts off the top folder, finds its rule
 * in `PakTypeDic`, lets the function for that rule build the name and appends the extension. Only
 * the `OneShared` rule needs a second table, `OneSharedPakDic`; the others work from the path
 * itself.
 */
#include "framework/resources/ab_pak.h"

#include <stdexcept>

#include "framework/core/app_const.h"

namespace Keltrin {
namespace {

constexpr char kStaticSharedPak[] = "shared/staticshared";
constexpr char kEffectLibSharedPak[] = "shared/effectlibshared";

// The key must match exactly, slash and case included: "Prefab/" finds its rule, while "Prefab"
// and "prefab/" throw.
template <class T>
const T& RuleFor(const std::map<std::string, T>& rules, const std::string& topFolder) {
  const auto rule = rules.find(topFolder);
  if (rule == rules.end())
    throw std::invalid_argument("No packing rule covers the folder \"" + topFolder + "\"");
  return rule->second;
}

}  // namespace

void ABPakConst::Init() {
  PakTypeDic = GetABAssetDic();
  OneSharedPakDic = GetOneSharedPakDic();
}

std::map<std::string, ABBuildPakType> ABPakConst::GetABAssetDic() {
  using enum ABBuildPakType;
  // A folder listed as `OneShared` also needs an entry in `GetOneSharedPakDic`; without it
  // `GetABOneSharedPak` throws for its assets.
  return {
      {Anim, Multi_Group},           {Atlas, Multi_Group},
      {Audio, Alone_ObjPath},        {Data, Multi_Group},
      {Effect, Alone_SecFolderPath}, {Frames, Alone_SecFolderPath},
      {DynamicFont, Single_Group},   {Module, Multi_Group},
      {Prefab, Multi_Group},         {Skeleton, Alone_SecFolderPath},
      {Sprite, Alone_ObjPath},       {Texture, Alone_ObjPath},
      {Video, Alone_ObjPath},        {Shader, OneShared},
      {Material, OneShared},         {StaticFont, OneShared},
      {EffectLib, OneShared},
  };
}

std::map<std::string, std::string> ABPakConst::GetOneSharedPakDic() {
  return {{Shader, kStaticSharedPak},
          {Material, kStaticSharedPak},
          {StaticFont, kStaticSharedPak},
          {EffectLib, kEffectLibSharedPak}};
}

namespace ABPakUtil {

std::string GetABPak(const std::string& assetPath) {
  const std::string folder = GetAssetConstPath(assetPath);
  std::string name;
  switch (GetABBuildPakType(folder)) {
    case ABBuildPakType::OneShared: name = GetABOneSharedPak(folder, assetPath); break;
    case ABBuildPakType::Single_Group: name = GetABSingleGroupPak(folder, assetPath); break;
    case ABBuildPakType::Multi_Group: name = GetABMultiGroupPak(folder, assetPath); break;
    case ABBuildPakType::Alone_ObjPath: name = GetABAloneObjPathPak(folder, assetPath); break;
    case ABBuildPakType::Alone_SecFolderPath: name = GetABAloneSecFolderPathPak(folder, assetPath); break;
  }
  return name + AppConst::ABExtName;
}

std::string GetAssetConstPath(const std::string& assetPath) {
  // Without a "/" `find` returns npos, and adding 1 wraps it to 0, so the result is empty and the
  // rule lookup throws.
  return assetPath.substr(0, assetPath.find('/') + 1);
}

ABBuildPakType GetABBuildPakType(const std::string& assetConstPath) {
  return RuleFor(ABPakConst::PakTypeDic, assetConstPath);
}

std::string GetABOneSharedPak(const std::string& assetConstPath, const std::string&) {
  return RuleFor(ABPakConst::OneSharedPakDic, assetConstPath);
}

std::string GetABSingleGroupPak(const std::string& assetConstPath, const std::string&) {
  // "DynamicFont/" becomes "DynamicFont/DynamicFont": the folder with its slash, then its bare
  // name.
  return assetConstPath + assetConstPath.substr(0, assetConstPath.find('/'));
}

std::string GetABMultiGroupPak(const std::string& assetConstPath, const std::string& assetPath) {
  // The search starts just behind the top folder. In "Module/UI/MainPanel" it starts at 7 and
  // finds the slash at 9, which leaves "Module/UI"; assets in deeper folders get the same bundle.
  // "Module/MainPanel" has no second slash and throws.
  const size_t secondSlash = assetPath.find('/', assetConstPath.size());
  if (secondSlash == std::string::npos)
    throw std::invalid_argument(assetPath + " lies in no second-level folder");
  return assetPath.substr(0, secondSlash);
}

std::string GetABAloneObjPathPak(const std::string&, const std::string& assetPath) { return assetPath; }

std::string GetABAloneSecFolderPathPak(const std::string&, const std::string& assetPath) { return assetPath; }

}  // namespace ABPakUtil
}  // namespace Keltrin
