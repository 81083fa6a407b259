#include "framework/resources/graphics_mgr.h"

#include "framework/resources/res_mgr.h"

namespace Keltrin {

void GraphicsMgr::InitPermanentGraphics() {
  ResMgr& mgr = ResMgr::Instance();
  for (const auto& [path, type] : mgr.GetPermanentAssets()) {
    if (type == UAssetType::Shader) m_shaderCacheDict[path] = mgr.GetInCache<Shader>(path);
    if (type == UAssetType::Material) m_materialCacheDict[path] = mgr.GetInCache<Material>(path);
    if (type == UAssetType::Font) m_fontCacheDict[path] = mgr.GetInCache<Font>(path);
  }
}

void GraphicsMgr::Dispose() {
  BaseMgr::Dispose();
  m_shaderCacheDict.clear();
  m_materialCacheDict.clear();
  m_fontCacheDict.clear();
}

}  // namespace Keltrin
