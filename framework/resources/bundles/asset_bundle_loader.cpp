/*
 * Takes assets out of bundles along two paths, one immediate and one spread over frames. Both
 * check the name against the manifest, open the dependencies, then the bundle itself, and raise
 * its count for each asset taken. The open bundles, the waiting requests and the names being
 * opened for others all live in the manager, which is how the two paths see each other's progress.
 * That state can change during any wait, so the routines look it up again afterwards.
 */
#include "framework/resources/bundles/asset_bundle_loader.h"

#include <algorithm>

#include "framework/util/log_util.h"
#include "platform/core/log.h"

namespace Keltrin {

void AssetBundleLoader::LoadAsset(const std::string& abName, ResLoadRequest request, const AssetKind& kind) {
  const std::optional<std::string> name = m_mgr->GetCheckABName(abName);
  std::string assetName = std::exchange(request.assetPath, {});
  ABLoadRequest loadReq{std::move(request), name.value_or(""), std::move(assetName), kind};
  if (!name) {
    // A refused name is answered on the spot, even when the request did not ask for sync mode.
    loadReq.OnLoaded({});
  } else if (loadReq.isSyncMode) {
    loadReq.OnLoaded(kind.fromLoaded(SyncGetAssetBundle(*name, loadReq.assetName, kind)));
  } else {
    // Only the request that creates the entry starts a routine. Three requests made in a row for
    // one closed bundle give one routine, one opening and three answers; a request that comes
    // while those answers are given still joins the same list.
    const auto [waiting, isFirst] = m_mgr->m_requests.try_emplace(*name);
    waiting->second.push_back(std::move(loadReq));
    if (isFirst) StartRoutine(OnGetAssetBundle(*name));
  }
}

AnyAsset AssetBundleLoader::SyncLoadAsset(const std::string& abName, const std::string& assetName,
                                          const AssetKind& kind) {
  const std::optional<std::string> name = m_mgr->GetCheckABName(abName);
  return name ? kind.fromLoaded(SyncGetAssetBundle(*name, assetName, kind)) : AnyAsset();
}

AnyAsset AssetBundleLoader::SyncGetAssetBundle(const std::string& abName, const std::string& assetName,
                                               const AssetKind& kind) {
  // This is also null for an open bundle with a closed dependency. The load then opens just what
  // is closed, since `OpenAndStore` leaves an open bundle alone.
  if (!m_mgr->GetLoadedAssetBundle(abName)) SyncLoadAssetBundle(abName);
  if (const Handle<AssetBundleItem> item = m_mgr->GetLoadedAssetBundle(abName))
    return Take(*item, assetName, kind);
  LogUtil::LogError("[AssetBundleLoader]SyncGetAssetBundle Error: " + abName);
  return {};
}

void AssetBundleLoader::SyncLoadAssetBundle(const std::string& abName) {
  SyncLoadAssetBundleDependencies(abName);
  OpenAndStore(abName);
}

void AssetBundleLoader::SyncLoadAssetBundleDependencies(const std::string& abName) {
  // Each dependency is opened with its own dependencies before it is counted. If A lists B and C,
  // and B lists C, then C ends with a count of 2, one from B and one from A, and closes only when
  // both have let go.
  for (const std::string& dependency : m_mgr->GetABAllDependencies(abName)) {
    if (!m_mgr->FindOpen(dependency)) SyncLoadAssetBundle(dependency);
    Depend(abName, dependency);
  }
}

std::shared_ptr<AssetBundle> AssetBundleLoader::SyncLoadSingleAB(const std::string& abName) const {
  std::shared_ptr<AssetBundle> bundle;
  Guarded([&] { bundle = AssetBundle::Open(m_mgr->GetFullLoadPath(abName)); });
  return bundle;
}

AnyAsset AssetBundleLoader::SyncLoadAssetFormAB(const AssetBundle& bundle, const std::string& assetName,
                                                const AssetKind& kind) {
  AnyAsset asset;
  Guarded([&] {
    // A name that the bundle does not hold leaves the asset empty without throwing; the callers
    // report it through `CheckAsset`.
    if (const std::optional<std::string> path = bundle.PathOf(assetName)) asset = kind.read(*path);
  });
  return asset;
}

AnyAsset AssetBundleLoader::SyncLoadAssetFormAB(const std::string& abName, const std::string& assetName,
                                                const AssetKind& kind) const {
  const std::shared_ptr<AssetBundle> bundle = SyncLoadSingleAB(abName);
  AnyAsset asset = bundle ? SyncLoadAssetFormAB(*bundle, assetName, kind) : AnyAsset();
  CheckAsset(asset, abName, assetName);
  return asset;
}

void AssetBundleLoader::CheckAsset(const AnyAsset& asset, const std::string& abName,
                                   const std::string& assetName) {
  if (!asset) LogUtil::LogErrorFormat("[AssetBundleLoader]Loaded Asset Is Null:{0}->{1}", abName, assetName);
}

Routine AssetBundleLoader::OnGetAssetBundle(std::string abName) {
  if (!m_mgr->GetLoadedAssetBundle(abName)) {
    // One that is being opened because another bundle needs it is awaited rather than opened a second time.
    if (m_mgr->m_loadDepABReqList.contains(abName)) {
      while (m_mgr->m_loadDepABReqList.contains(abName)) co_await Wait::EndOfFrame();
    } else {
      co_await OnLoadAssetBundle(abName);
    }
  }
  if (!m_mgr->GetLoadedAssetBundle(abName)) {
    // The waiting requests are still answered, with nothing, as for a missing asset: a caller that counts its
    // answers, as a preload does, would otherwise wait for ever.
    LogUtil::LogError("[AssetBundleLoader]OnGetAssetBundle Error: Dependency Incomplete " + abName);
  }
  // Disposing the manager during the waits above empties the list, and then nobody is left to
  // answer.
  if (!m_mgr->m_requests.contains(abName)) {
    LogUtil::LogError("[AssetBundleLoader]OnGetAssetBundle Error: LoadReqs Is Null " + abName);
    co_return;
  }
  // An answer may add requests to the list, or close the bundle.
  for (std::size_t i = 0; i < m_mgr->m_requests.at(abName).size(); ++i) {
    // At most one request is answered in a frame, so ten requests take at least ten frames.
    co_await Wait::NextFrame();
    // This must be a copy: the answer may append to the same list, which can move its elements
    // while the request is still in use.
    const ABLoadRequest request = m_mgr->m_requests.at(abName)[i];
    const Handle<AssetBundleItem> item = m_mgr->GetLoadedAssetBundle(abName);
    const AssetKind& kind = request.inLoadType;
    // The guard keeps a callback that throws from ending the routine, which would leave the
    // requests behind it unanswered.
    Guarded(
        [&] { request.OnLoaded(item ? kind.fromLoaded(Take(*item, request.assetName, kind)) : AnyAsset()); });
  }
  // The entry goes only after the last answer. While it exists `IsUnused` is false, so counting
  // cannot close the bundle between two answers, and no second routine starts for it.
  m_mgr->m_requests.erase(abName);
}

Routine AssetBundleLoader::OnLoadAssetBundle(std::string abName) {
  co_await OnLoadAssetBundleDependencies(abName);
  co_await Wait::NextFrame();
  OpenAndStore(abName);
}

Routine AssetBundleLoader::OnLoadDepAssetBundle(std::string abName) {
  co_await OnLoadAssetBundle(abName);
  // This is reached after a failed opening too, since `SyncLoadSingleAB` turns the failure into
  // null. Routines that wait for the name to leave the list depend on that.
  m_mgr->m_loadDepABReqList.erase(abName);
}

Routine AssetBundleLoader::OnLoadAssetBundleDependencies(std::string abName) {
  const std::vector<std::string> dependencies = m_mgr->GetABAllDependencies(abName);
  for (const std::string& dependency : dependencies) {
    // A bundle can be on its way for either of two reasons: it was requested itself, or another
    // bundle needs it.
    const auto isBeingOpened = [&] {
      return m_mgr->m_requests.contains(dependency) || m_mgr->m_loadDepABReqList.contains(dependency);
    };
    if (!m_mgr->FindOpen(dependency) && !isBeingOpened()) {
      // The name is listed before the first wait, so that a routine running in the meantime waits
      // for this opening and does not start its own.
      m_mgr->m_loadDepABReqList.insert(dependency);
      co_await OnLoadDepAssetBundle(dependency);
    }
    // Another routine is opening it. The wait also ends when that opening fails, which would otherwise hold
    // this bundle for ever.
    while (!m_mgr->FindOpen(dependency) && isBeingOpened()) co_await Wait::EndOfFrame();
    Depend(abName, dependency);
  }
}

// One pair is counted once however often the load runs. A second pass for the same pair leaves the
// count at 1; at 2 it would never come down to 0, because closing `abName` gives back just one.
void AssetBundleLoader::Depend(const std::string& abName, const std::string& dependency) {
  const Handle<AssetBundleItem> item = m_mgr->FindOpen(dependency);
  // A dependency that failed to open is not counted. The bundle that needs it may still be opened,
  // but `GetLoadedAssetBundle` goes on answering null for it.
  if (!item) return;
  std::vector<std::string>& counted = m_mgr->m_dependencies[abName];
  const bool isRecorded = std::ranges::count(counted, dependency) > 0;
  if (!isRecorded) counted.push_back(dependency);
  // A recorded one without a count was closed on its own and has just been opened again.
  if (!isRecorded || item->Referenced == 0) item->AddReferenced();
}

void AssetBundleLoader::OpenAndStore(const std::string& abName) {
  // A synchronous load may have opened the bundle while a routine waited. Replacing the item here
  // would lose its count.
  if (m_mgr->FindOpen(abName)) return;
  if (std::shared_ptr<AssetBundle> bundle = SyncLoadSingleAB(abName)) {
    m_mgr->m_open[abName] =
        Make<AssetBundleItem>(abName, std::move(bundle), m_mgr->IsStaticAssetBundle(abName));
  } else {
    // The dependencies were counted before this file was tried, so their counts are given back
    // here, and those that nothing else uses close.
    m_mgr->UnloadABAllDependencies(abName, false);
  }
}

AnyAsset AssetBundleLoader::Take(AssetBundleItem& item, const std::string& assetName, const AssetKind& kind) {
  AnyAsset asset = SyncLoadAssetFormAB(*item.GetAssetBundle(), assetName, kind);
  CheckAsset(asset, item.abName, assetName);
  // An empty asset counts as well, so each take is matched by one `UnloadAsset`, whatever was
  // found.
  item.AddReferenced();
  return asset;
}

}  // namespace Keltrin
