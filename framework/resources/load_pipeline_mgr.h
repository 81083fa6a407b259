#pragma once

#include <map>

#include "framework/core/base_mgr.h"
#include "framework/resources/asset_loader.h"

namespace Keltrin {

/// Told the number of assets loaded so far, and their total.
using VoidPreLoadDelegate = Delegate<int, int>;

/// Loads whole tables of assets into the static cache, a few a frame: the permanent assets once at start-up,
/// and each logical scene's preload table. A missing asset still counts; an entry of the kind `Generic` never
/// does.
class LoadPipelineMgr : public BaseMgr<LoadPipelineMgr> {
 public:
  void Init() override;
  void Dispose() override;

  /// Refused, with an error line and no callback, while another preload runs or while the id is still loaded.
  /// An empty table completes within the call and does not take up the id.
  void PreLoad(int preLoadId, Handle<AssetLoader> loader, const AssetTable& assets,
               VoidPreLoadDelegate onPreLoadCB, Action onPreLoadComplete);
  /// Takes what that preload's loader has loaded out of the static cache, and frees the id.
  void UnloadPreLoad(int preLoadId);
  int GetCurrPreLoadId() const { return m_currPreLoadId; }

  void LoadPermanentAssets(const AssetTable& assets, Action onAllLoadPermanentComplete);

 private:
  using OnceComplete = void (LoadPipelineMgr::*)(const std::string& path, const AnyAsset& asset);

  /// The paced routine over the running preload's table, with that preload's loader.
  Routine OnStartPreLoad(Handle<AssetLoader> loader);
  /// Counts one asset of the running preload into the static cache, reports progress, and completes.
  void OnOncePreLoadComplete(const std::string& path, const AnyAsset& asset);
  void AllPreLoadComplete();

  /// The paced routine over the permanent table, with `ResMgr`'s own loader.
  Routine OnStartLoadPermanent(AssetTable assets);
  void OnOnceLoadPermanentComplete(const std::string& path, const AnyAsset& asset);
  void AllLoadPermanentComplete();

  /// Starts a table's loads, `m_frameMaxLoadCount` between two ends of frame, and reports each asset to
  /// `onceComplete` when it has come.
  Routine StartLoadsPaced(Handle<AssetLoader> loader, AssetTable assets, OnceComplete onceComplete);

  std::map<int, Handle<AssetLoader>> m_preLoaderDic;
  bool m_isPreLoading = false;
  AssetTable m_preLoadAssetDict;
  int m_totalPreLoadCount = 0;
  int m_preLoadCompleteCount = 0;
  int m_frameMaxLoadCount = 1;  ///< Loads started between two waits; set by `Init`.
  VoidPreLoadDelegate m_onPreLoadCB;
  Action m_onPreLoadComplete;
  int m_currPreLoadId = 0;
  int m_loadPermanentCompleteCount = 0;
  int m_totalLoadPermanentCount = 0;
  Action m_onAllLoadPermanentComplete;
};

}  // namespace Keltrin
