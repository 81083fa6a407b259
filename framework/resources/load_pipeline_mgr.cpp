/*
 * Loads a table of assets by running one routine that starts the loads in batches, while a counter
 * of finished loads decides when the table is done. Each finished asset goes into `ResMgr`'s
 * static cache before it is counted against the total. Preloads and the permanent load share the
 * routine and the batch size but have their own counters and callbacks. A preload's loader stays
 * in `m_preLoaderDic` under its id until `UnloadPreLoad` takes it out.
 */
#include "framework/resources/load_pipeline_mgr.h"

#include "framework/core/app.h"
#include "framework/resources/res_mgr.h"
#include "framework/util/log_util.h"

namespace Keltrin {

void LoadPipelineMgr::Init() {
  BaseMgr::Init();
  // `StartLoadsPaced` divides by this number, so it must not be zero.
  m_frameMaxLoadCount = AppUtil::GetPreMaxLoadCount();
}

void LoadPipelineMgr::Dispose() {
  BaseMgr::Dispose();
  m_preLoaderDic.clear();
}

void LoadPipelineMgr::PreLoad(int preLoadId, Handle<AssetLoader> loader, const AssetTable& assets,
                              VoidPreLoadDelegate onPreLoadCB, Action onPreLoadComplete) {
  // Both refusals come before any member is written, so the preload that is running keeps its
  // callbacks and totals.
  if (m_isPreLoading) return LogUtil::LogError("[LoadPipelineMgr]Error:PreLoading Now");
  if (m_preLoaderDic.contains(preLoadId)) {
    return LogUtil::LogErrorFormat("[LoadPipelineMgr]Error:Repeat PreLoad {0}", preLoadId);
  }
  LogUtil::LogFormat("[LoadPipelineMgr]PreLoad: {0}", preLoadId);
  m_onPreLoadComplete = std::move(onPreLoadComplete);
  // With no assets there would be no completion to bring the counter to its total, so the end is
  // called here. The callback is stored above because `AllPreLoadComplete` takes it from the
  // member.
  if (assets.empty()) return AllPreLoadComplete();

  m_currPreLoadId = preLoadId;
  m_isPreLoading = true;
  m_preLoadAssetDict = assets;
  m_totalPreLoadCount = int(assets.size());
  m_onPreLoadCB = std::move(onPreLoadCB);
  m_preLoaderDic[preLoadId] = loader;
  StartRoutine(*this, OnStartPreLoad(loader));
}

void LoadPipelineMgr::UnloadPreLoad(int preLoadId) {
  // Taking the entry out first frees the id even if its handle is null. An unknown id gives an
  // empty node and nothing happens.
  const auto entry = m_preLoaderDic.extract(preLoadId);
  if (!entry || !entry.mapped()) return;
  entry.mapped()->ClearCache();
  entry.mapped()->Release();
}

Routine LoadPipelineMgr::OnStartPreLoad(Handle<AssetLoader> loader) {
  return StartLoadsPaced(loader, m_preLoadAssetDict, &LoadPipelineMgr::OnOncePreLoadComplete);
}

void LoadPipelineMgr::OnOncePreLoadComplete(const std::string& path, const AnyAsset& asset) {
  // Raised before the progress report, so a table of three reports 1/3, 2/3 and 3/3, and then
  // completes.
  ++m_preLoadCompleteCount;
  ResMgr::Instance().AddCache(path, asset);
  if (m_onPreLoadCB) m_onPreLoadCB(m_preLoadCompleteCount, m_totalPreLoadCount);
  if (m_preLoadCompleteCount == m_totalPreLoadCount) AllPreLoadComplete();
}

void LoadPipelineMgr::AllPreLoadComplete() {
  LogUtil::LogFormat("[LoadPipelineMgr]AllPreLoadComplete: {0}", m_currPreLoadId);
  // The flag and the counter are reset before the callback runs, because the callback may call
  // `PreLoad` again: a set flag would refuse it. The exchange empties the member first, so a
  // callback stored by that new call is kept.
  m_isPreLoading = false;
  m_preLoadCompleteCount = 0;
  std::exchange(m_onPreLoadComplete, nullptr)();
}

void LoadPipelineMgr::LoadPermanentAssets(const AssetTable& assets, Action onAllLoadPermanentComplete) {
  LogUtil::Log("[LoadPipelineMgr]LoadPermanentAssets");
  m_onAllLoadPermanentComplete = std::move(onAllLoadPermanentComplete);
  m_totalLoadPermanentCount = int(assets.size());
  if (assets.empty()) return AllLoadPermanentComplete();
  StartRoutine(*this, OnStartLoadPermanent(assets));
}

Routine LoadPipelineMgr::OnStartLoadPermanent(AssetTable assets) {
  return StartLoadsPaced(&ResMgr::Instance().Loader(), std::move(assets),
                         &LoadPipelineMgr::OnOnceLoadPermanentComplete);
}

void LoadPipelineMgr::OnOnceLoadPermanentComplete(const std::string& path, const AnyAsset& asset) {
  ++m_loadPermanentCompleteCount;
  ResMgr::Instance().AddCache(path, asset);
  if (m_loadPermanentCompleteCount == m_totalLoadPermanentCount) AllLoadPermanentComplete();
}

void LoadPipelineMgr::AllLoadPermanentComplete() {
  LogUtil::Log("[LoadPipelineMgr]AllLoadPermanentComplete");
  m_loadPermanentCompleteCount = 0;
  std::exchange(m_onAllLoadPermanentComplete, nullptr)();
}

// The table is a copy: the routine spans frames, and a completion may already start the next preload.
Routine LoadPipelineMgr::StartLoadsPaced(Handle<AssetLoader> loader, AssetTable assets,
                                         OnceComplete onceComplete) {
  co_await Wait::EndOfFrame();
  int started = 0;
  for (const auto& [path, type] : assets) {
    // Counts loads started, not finished, so a batch does not wait for the one before it. With a
    // limit of 5 and 12 assets it waits before assets 0, 5 and 10, giving batches of 5, 5 and 2.
    if (started++ % m_frameMaxLoadCount == 0) co_await Wait::EndOfFrame();
    // The path is captured by copy, since the callback can run after the routine and its table
    // have gone.
    const auto onLoaded = [this, onceComplete, path](const AnyAsset& asset) {
      (this->*onceComplete)(path, asset);
    };
    // The last argument asks for an asynchronous load, whatever the default mode is.
    loader->LoadTypeAsset(path, type, {this, onLoaded}, false);
  }
}

}  // namespace Keltrin
