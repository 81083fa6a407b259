#pragma once

#include "framework/core/app_const.h"
#include "framework/core/singleton.h"

namespace Keltrin {

/// The life cycle that `GlobalMgr` runs. Each hook runs on every manager before the next runs on any.
class IMgr {
 public:
  virtual ~IMgr() = default;

  virtual void Init() {}
  virtual void StartUp() {}
  virtual void DisposeBefore() {}
  virtual void Dispose() = 0;
};

/// A manager that is a plain object. An override of `Dispose` calls this one, which forgets the instance.
template <class T>
class BaseMgr : public Singleton<T>, public IMgr {
 public:
  void Dispose() override { Singleton<T>::Dispose(); }
};

/// A manager that is a component below "[Manager]", and so has per-frame hooks and can run routines.
template <class T>
class BaseMonoMgr : public SingletonMono<T>, public IMgr {
 public:
  void Dispose() override {}

 protected:
  std::string_view ParentRootName() const override { return AppObjConst::ManagerGoName; }
};

}  // namespace Keltrin
