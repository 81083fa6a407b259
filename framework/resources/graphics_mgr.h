#pragma once

#include <map>

#include "framework/core/base_mgr.h"
#include "platform/assets/assets.h"

namespace Keltrin {

/// Keeps the permanent shaders, materials and fonts at hand. Asking for a path that the permanent table does
/// not hold as that kind throws.
class GraphicsMgr : public BaseMgr<GraphicsMgr> {
 public:
  /// Once the permanent assets are loaded. A shader is only a blend mode, so there is nothing to warm up.
  void InitPermanentGraphics();
  void Dispose() override;

  Asset<Shader> GetShader(const std::string& path) const { return m_shaderCacheDict.at(path); }
  Asset<Material> GetMaterial(const std::string& path) const { return m_materialCacheDict.at(path); }
  Asset<Font> GetFont(const std::string& path) const { return m_fontCacheDict.at(path); }

 private:
  std::map<std::string, Asset<Shader>> m_shaderCacheDict;
  std::map<std::string, Asset<Material>> m_materialCacheDict;
  std::map<std::string, Asset<Font>> m_fontCacheDict;
};

}  // namespace Keltrin
