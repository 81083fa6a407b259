/*
 * Reads an asset, logs it if it is null, and converts it with the kind's `fromLoaded`. A
 * synchronous request is answered within the call, any other one from a routine in the next frame.
 * Both go through `Read`, so a failed read still leads to an answer, which is null.
 */
#include "framework/resources/resources_loader.h"

#include "framework/resources/res_mgr.h"
#include "framework/util/log_util.h"
#include "platform/core/log.h"

namespace Keltrin {

void ResourcesLoader::LoadAsset(ResLoadRequest request, const AssetKind& kind) {
  if (request.isSyncMode) {
    request.OnLoaded(SyncLoadAsset(request.assetPath, kind));
  } else {
    StartRoutine(AsyncLoad(std::move(request), kind));
  }
}

AnyAsset ResourcesLoader::SyncLoadAsset(const std::string& path, const AssetKind& kind) {
  return kind.fromLoaded(Read(path, kind));
}

void ResourcesLoader::CheckAsset(const AnyAsset& asset, const std::string& path) {
  if (!asset) LogUtil::LogErrorFormat("[ResourcesLoader]Load Asset Is Null:{0}", path);
}

AnyAsset ResourcesLoader::Read(const std::string& path, const AssetKind& kind) {
  // A broken file counts as a missing one: whoever is counting callbacks must still get theirs.
  AnyAsset asset;
  Guarded([&] { asset = kind.read(path); });
  // Checks what was read, not what is made of it: a template without a picture passes here, and
  // the sprite load gives null with no log line.
  CheckAsset(asset, path);
  return asset;
}

// The kind is taken by value because `Load<T>` passes a temporary, which is gone by the next
// frame.
Routine ResourcesLoader::AsyncLoad(ResLoadRequest request, AssetKind kind) {
  co_await Wait::NextFrame();
  request.OnLoaded(kind.fromLoaded(Read(request.assetPath, kind)));
}

std::pair<std::shared_ptr<const AssetSource>, std::string> ResourcesLoader::FindInTextureBundle(
    const std::string& path) {
  const ResMgr& mgr = ResMgr::Instance();
  if (!mgr.textureDecryptAB) throw std::logic_error("There is no texture bundle");
  // Returns shared ownership, so the bundle stays alive while the caller reads from it.
  return {mgr.textureDecryptAB, mgr.textureDecryptABMap.pathMapDict.at(path)};
}

}  // namespace Keltrin
