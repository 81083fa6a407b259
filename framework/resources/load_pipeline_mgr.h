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
  /// One table on its way into the cache.
  struct Batch {
    int totalCount = 0;
    int completeCount = 0;
    VoidPreLoadDelegate onProgress;
    Action onComplete;
  };

  Routine StartLoadsPaced(Batch& batch, Handle<AssetLoader> loader, AssetTable assets);
  void OnAssetLoaded(Batch& batch, const std::string& path, const AnyAsset& asset);
  void AllPreLoadComplete();
  void AllLoadPermanentComplete();

  int m_frameMaxLoadCount = 1;  ///< Loads started between two waits; set by `Init`.
  std::map<int, Handle<AssetLoader>> m_preLoaderDic;
  int m_currPreLoadId = 0;
  bool m_isPreLoading = false;
  Batch m_preLoad;
  Batch m_permanent;
  Action m_onPreLoadComplete;
  Action m_onAllLoadPermanentComplete;
};

}  // namespace Keltrin
