#pragma once

#include "framework/resources/res_mgr.h"
#include "framework/util/path_util.h"
#include "platform/assets/asset_bundle.h"

namespace Keltrin {

/// Opens the packaged bundles that begin at a byte offset inside their files. It is an offset, not a cipher.
/// A file that cannot be read throws.
struct ABDecryptUtil {
  static std::string outputPath() { return PathUtil::StreamingAssetsPath() + "Pak/"; }
  static std::string mapJsonPath() { return outputPath() + "ETextureMap.bytes"; }
  static std::string manifestPath() { return outputPath() + "Pak"; }

  /// The bundle follows as many bytes as `hashcode` has; what they hold is not read.
  static std::shared_ptr<AssetBundle> LoadOffsetAssetBundle(const std::string& abName,
                                                            std::string_view hashcode);
  /// For a map file that is a bundle at byte 111.
  static ABDecryptMap GetABDecryptMap();
  /// For a map file that is plain JSON; it answers in the next frame.
  static Routine m_GetABDecryptMap(Delegate<const ABDecryptMap&> cb);
  static AssetBundleManifest LoadAssetBundleManifest() { return AssetBundleManifest::Load(manifestPath()); }
};

}  // namespace Keltrin
