#include "framework/resources/g_object_pool.h"

#include <algorithm>

#include "platform/assets/object_template.h"

namespace Keltrin {

void GObjectPool::Init(Handle<DynamicAssetLoader> loader, const std::string& path,
                       Handle<SceneObject> releaseRoot, Handle<SceneObject> getRoot) {
  Init(loader->SyncLoadPrefab(path), releaseRoot, getRoot);
}

void GObjectPool::Init(Asset<ObjectTemplate> prefab, Handle<SceneObject> releaseRoot,
                       Handle<SceneObject> getRoot) {
  Init(prefab ? prefab->Prototype() : nullptr, releaseRoot, getRoot);
  m_template = std::move(prefab);
}

void GObjectPool::Init(Handle<SceneObject> prefab, Handle<SceneObject> releaseRoot,
                       Handle<SceneObject> getRoot) {
  m_objects.clear();
  m_prefab = prefab;
  m_prefabRoot = prefab ? prefab->Parent() : nullptr;
  m_releaseRoot = releaseRoot;
  m_getRoot = getRoot;
}

Handle<SceneObject> GObjectPool::Get() {
  std::erase(m_objects, nullptr);  // Those that were destroyed along with a parent.
  const auto free =
      std::ranges::find_if(m_objects, [](Handle<SceneObject> copy) { return !copy->IsActive(); });
  const Handle<SceneObject> object =
      free != m_objects.end() ? *free : m_objects.emplace_back(m_prefab->Clone());
  if (const Handle<SceneObject> root = m_getRoot ? m_getRoot : m_prefabRoot) object->SetParent(root, false);
  object->SetActive(true);
  return object;
}

void GObjectPool::Release(Handle<SceneObject> object) {
  if (!Contains(object)) return;
  if (m_releaseRoot) object->SetParent(m_releaseRoot, false);
  object->SetActive(false);
}

void GObjectPool::ReleaseAll() {
  // By index: deactivating runs hooks, which may use this pool.
  for (size_t i = 0; i < m_objects.size(); ++i) {
    if (m_objects[i] && m_objects[i]->IsActive()) Release(m_objects[i]);
  }
}

bool GObjectPool::Contains(Handle<SceneObject> object) const {
  return object && std::ranges::find(m_objects, object) != m_objects.end();
}

void GObjectPool::ClearNotActive() {
  const std::vector<Handle<SceneObject>> newestFirst(m_objects.rbegin(), m_objects.rend());
  for (const Handle<SceneObject>& object : newestFirst) {
    if (object && !object->IsActive()) DelObj(object);
  }
  std::erase(m_objects, nullptr);
}

void GObjectPool::DelObj(Handle<SceneObject> object) {
  if (object) object->Destroy();
}

void GObjectPool::Clear() {
  for (const Handle<SceneObject>& object : std::exchange(m_objects, {})) DelObj(object);
}

void GObjectPool::Dispose() {
  Clear();
  m_prefab = nullptr;
  m_template = nullptr;
}

void GObjectsPool::InitRoot(Handle<SceneObject> releaseRoot, Handle<SceneObject> getRoot) {
  m_releaseRoot = releaseRoot;
  m_getRoot = getRoot;
}

Handle<SceneObject> GObjectsPool::Get(const std::string& path) {
  if (!m_pools.contains(path)) RegisterNew(path);
  return m_pools.at(path).Get();
}

void GObjectsPool::RegisterNew(const std::string& path) {
  if (m_pools.contains(path)) throw std::invalid_argument(path + " already has a pool");
  GObjectPool pool;
  pool.Init(m_loader, path, m_releaseRoot, m_getRoot);
  m_pools.AppendNew(path, std::move(pool));
}

void GObjectsPool::Release(const std::string& path, Handle<SceneObject> object) {
  if (const auto pool = m_pools.find(path); pool != m_pools.end()) pool->second.Release(object);
}

void GObjectsPool::Release(Handle<SceneObject> object) {
  for (auto& [path, pool] : m_pools) {
    if (pool.Contains(object)) return pool.Release(object);
  }
}

void GObjectsPool::ReleaseAll() {
  for (auto& [path, pool] : m_pools) pool.ReleaseAll();
}

void GObjectsPool::ClearPool(const std::string& path) {
  if (!m_pools.contains(path)) return;
  m_pools.at(path).Clear();
  m_pools.erase(path);
}

void GObjectsPool::Clear() {
  for (auto& [path, pool] : std::exchange(m_pools, {})) pool.Clear();
}

}  // namespace Keltrin
