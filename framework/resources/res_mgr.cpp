/*
 * Passes loads on to `ResourcesLoader`, holds the static and dynamic caches, and runs the start-up
 * of the permanent assets. `InitPermanentAssets` gives its table to `LoadPipelineMgr`, which loads
 * through `Loader()` and stores the results with `AddCache`, then calls back to
 * `OnPermanentAssetsLoaded`. The table must be set before that, since an empty one completes at
 * once.
 */
#include "framework/resources/res_mgr.h"

#include "framework/core/dispatchers.h"
#include "framework/core/messages.h"
#include "framework/presentation/audio_mgr.h"
#include "framework/resources/ab_pak.h"
#include "framework/resources/graphics_mgr.h"
#include "framework/resources/load_pipeline_mgr.h"
#include "framework/resources/resources_loader.h"
#include "framework/util/log_util.h"
#include "platform/assets/asset_source.h"
#include "platform/ui/package.h"

namespace Keltrin {

void ResMgr::Dispose() {
  BaseMgr::Dispose();
  DisposeLoader();
  m_cache.Clear();
  m_dynamicCache.Clear();
}

void ResMgr::InitAssets() { AppDispatcher::Instance().Dispatch(AppMsg::System_AssetsInitComplete); }

void ResMgr::InitPermanentAssets() {
  LoadPipelineMgr::Instance().LoadPermanentAssets(m_permanentAssetDict,
                                                  {this, &ResMgr::OnPermanentAssetsLoaded});
}

// Graphics and audio are set up before the message goes out, so its listeners run after both.
void ResMgr::OnPermanentAssetsLoaded() {
  GraphicsMgr::Instance().InitPermanentGraphics();
  AudioMgr::Instance().InitPermanentAudioClip();
  AppDispatcher::Instance().Dispatch(AppMsg::System_PermanentAssetsInitComplete);
}

// Made on first use, and made anew after `DisposeLoader`, so don't keep the reference across that
// call.
AssetLoader& ResMgr::Loader() {
  if (!m_loader) m_loader = Make<AssetLoader>();
  return *m_loader;
}

void ResMgr::DisposeLoader() {
  if (m_loader) std::exchange(m_loader, nullptr)->Dispose();
}

void ResMgr::LoadAsset(ResLoadRequest request, const AssetKind& kind) {
  ResourcesLoader::Instance().LoadAsset(std::move(request), kind);
}

AnyAsset ResMgr::SyncLoadAsset(const std::string& path, const AssetKind& kind) {
  return ResourcesLoader::Instance().SyncLoadAsset(path, kind);
}

void ResMgr::AddFguiPackage(const std::string& path) { Gui::Package::Add(path); }

void ResMgr::AddFguiPackage(std::shared_ptr<const AssetSource> bundle) {
  // The bundle is registered first, because the packages below are added by path alone.
  Assets::AddSource(bundle);
  for (const std::string& name : bundle->List("UI")) {
    // Only names with a trailing slash are taken, as folders: "A000_common/" becomes
    // "UI/A000_common".
    if (name.ends_with('/')) AddFguiPackage("UI/" + name.substr(0, name.size() - 1));
  }
}

void ResMgr::DelCache(const std::string& path) {
  if (!m_cache.Remove(path)) LogUtil::LogError("[ResMgr]Del Cache Asset Is Null:" + path);
}

void ResMgr::DelDynamicCache(const std::string& path) {
  if (!m_dynamicCache.Remove(path)) LogUtil::LogError("[ResMgr]Del Dynamic Asset Cache Is Null:" + path);
}

Routine ResMgr::GCAssets(bool isSystemGC) {
  if (isSystemGC) co_await Wait::NextFrame();
  Assets::UnloadUnused();
}

ResMgr::PakAndAssetName ResMgr::GetPakAndAssetName(const std::string& path) {
  // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is the name.
  // "UI/Icons/a" gives "a", and a path that ends in a slash gives an empty name.
  return {GetABPakName(path), path.substr(path.rfind('/') + 1)};
}

std::string ResMgr::GetABPakName(const std::string& path) { return ABPakUtil::GetABPak(path); }

}  // namespace Keltrin
