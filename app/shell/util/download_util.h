#pragma once

#include <map>

#include "app/prelude.h"
#include "framework/core/singleton.h"
#include "platform/render/sprite.h"

namespace ProjectApp {

/// Downloads pictures, once however many callers wait for one. A failure is logged and nobody is called back.
class DownloadUtil : public Singleton<DownloadUtil> {
 public:
  using Callback = Delegate<const std::shared_ptr<const Sprite>&>;

  /// Calls back at once for a picture that was cached.
  void DownloadImage(const std::string& url, Callback callback, bool isCache);

 private:
  Routine Download(std::string url, bool isCache);

  std::map<std::string, std::shared_ptr<const Sprite>> m_cacheDic;
  std::map<std::string, std::vector<Callback>> m_downLoadingDic;
};

}  // namespace ProjectApp
