#include "framework/resources/load_pipeline_mgr.h"

#include "framework/core/app.h"
#include "framework/resources/res_mgr.h"
#include "framework/util/log_util.h"

namespace Keltrin {

void LoadPipelineMgr::Init() {
  BaseMgr::Init();
  m_frameMaxLoadCount = AppUtil::GetPreMaxLoadCount();
}

void LoadPipelineMgr::Dispose() {
  BaseMgr::Dispose();
  m_preLoaderDic.clear();
}

void LoadPipelineMgr::PreLoad(int preLoadId, Handle<AssetLoader> loader, const AssetTable& assets,
                              VoidPreLoadDelegate onPreLoadCB, Action onPreLoadComplete) {
  if (m_isPreLoading) return LogUtil::LogError("[LoadPipelineMgr]Error:PreLoading Now");
  if (m_preLoaderDic.contains(preLoadId)) {
    return LogUtil::LogErrorFormat("[LoadPipelineMgr]Error:Repeat PreLoad {0}", preLoadId);
  }
  LogUtil::LogFormat("[LoadPipelineMgr]PreLoad: {0}", preLoadId);
  m_onPreLoadComplete = std::move(onPreLoadComplete);
  if (assets.empty()) return AllPreLoadComplete();

  m_currPreLoadId = preLoadId;
  m_isPreLoading = true;
  m_preLoaderDic[preLoadId] = loader;
  m_preLoad = {.totalCount = int(assets.size()),
               .onProgress = std::move(onPreLoadCB),
               .onComplete = {this, &LoadPipelineMgr::AllPreLoadComplete}};
  StartRoutine(*this, StartLoadsPaced(m_preLoad, loader, assets));
}

void LoadPipelineMgr::UnloadPreLoad(int preLoadId) {
  const auto entry = m_preLoaderDic.extract(preLoadId);
  if (!entry || !entry.mapped()) return;
  entry.mapped()->ClearCache();
  entry.mapped()->Release();
}

void LoadPipelineMgr::LoadPermanentAssets(const AssetTable& assets, Action onAllLoadPermanentComplete) {
  LogUtil::Log("[LoadPipelineMgr]LoadPermanentAssets");
  m_onAllLoadPermanentComplete = std::move(onAllLoadPermanentComplete);
  if (assets.empty()) return AllLoadPermanentComplete();

  m_permanent = {.totalCount = int(assets.size()),
                 .onComplete = {this, &LoadPipelineMgr::AllLoadPermanentComplete}};
  StartRoutine(*this, StartLoadsPaced(m_permanent, &ResMgr::Instance().Loader(), assets));
}

// `batch` is a member, and the routine ends with this manager.
Routine LoadPipelineMgr::StartLoadsPaced(Batch& batch, Handle<AssetLoader> loader, AssetTable assets) {
  co_await Wait::EndOfFrame();
  int started = 0;
  for (const auto& entry : assets) {
    if (started++ % m_frameMaxLoadCount == 0) co_await Wait::EndOfFrame();
    const auto onLoaded = [this, &batch, path = entry.first](const AnyAsset& asset) {
      OnAssetLoaded(batch, path, asset);
    };
    loader->LoadTypeAsset(entry.first, entry.second, {this, onLoaded}, false);
  }
}

void LoadPipelineMgr::OnAssetLoaded(Batch& batch, const std::string& path, const AnyAsset& asset) {
  ++batch.completeCount;
  ResMgr::Instance().AddCache(path, asset);
  batch.onProgress(batch.completeCount, batch.totalCount);
  if (batch.completeCount == batch.totalCount) batch.onComplete();
}

void LoadPipelineMgr::AllPreLoadComplete() {
  LogUtil::LogFormat("[LoadPipelineMgr]AllPreLoadComplete: {0}", m_currPreLoadId);
  m_isPreLoading = false;
  std::exchange(m_onPreLoadComplete, nullptr)();
}

void LoadPipelineMgr::AllLoadPermanentComplete() {
  LogUtil::Log("[LoadPipelineMgr]AllLoadPermanentComplete");
  std::exchange(m_onAllLoadPermanentComplete, nullptr)();
}

}  // namespace Keltrin
