/*
 * Opens bundles that start some way into their file, and reads the texture map either from such a
 * bundle or from plain JSON.
 */
#include "framework/resources/bundles/ab_decrypt_util.h"

#include "framework/util/serialize_util.h"
#include "platform/device/file.h"

namespace Keltrin {

std::shared_ptr<AssetBundle> ABDecryptUtil::LoadOffsetAssetBundle(const std::string& abName,
                                                                  std::string_view hashcode) {
  // Only the length matters: a `hashcode` of 32 characters opens the bundle at byte 32.
  return AssetBundle::Open(File::JoinInside(outputPath(), abName), hashcode.size());
}

ABDecryptMap ABDecryptUtil::GetABDecryptMap() {
  constexpr std::uint64_t kMapOffset = 111;
  const std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(mapJsonPath(), kMapOffset);
  bundle->Close(false);
  const std::optional<std::string> json = bundle->Read("assets/etexturemap.bytes");
  // A bundle without this entry throws here instead of passing for an empty map.
  if (!json) throw std::runtime_error(mapJsonPath() + " holds no texture map");
  return SerializeUtil::ToObject<ABDecryptMap>(*json);
}

Routine ABDecryptUtil::m_GetABDecryptMap(Delegate<const ABDecryptMap&> cb) {
  // The wait comes first, so `cb` never runs inside the call that started the routine.
  co_await Wait::NextFrame();
  cb(SerializeUtil::ToObject<ABDecryptMap>(File::Read(mapJsonPath())));
}

}  // namespace Keltrin
