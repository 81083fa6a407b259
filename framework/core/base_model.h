#pragma once

#include "framework/core/dispatchers.h"
#include "framework/core/subscriber.h"
#include "framework/util/prefs_util.h"

namespace Keltrin {

/// The state of one feature, with an optional record in the stored settings. Build it with `Make`, which
/// runs `AddListener` and `OnInit`, and register it with `ModuleMgr`.
class BaseModel : public Trackable, public Subscriber {
 public:
  /// Empty until the model is registered.
  std::string modelName;

  void OnMade();
  void Dispose();
  /// Disposes the model and initialises it again.
  void Reset();
  void ReadData() { OnReadData(); }

  /// "M_<model>_<user id>" unless a custom key was set. The first call fixes it, and throws before the login.
  const std::string& GetLocalStorageKey();
  /// Makes the key "<model>_<suffix>", the same for every user.
  void SetCustomLocalStorageKey(std::string_view customSuffixKey);
  bool HasLocalStorage() { return PrefsUtil::HasKey(GetLocalStorageKey()); }
  void DeleteLocalStorage() { PrefsUtil::DeleteKey(GetLocalStorageKey()); }

  /// A model that keeps a record overrides this with a call of `BaseModel::WriteLocalStorage(record)`.
  virtual void WriteLocalStorage() {}

  template <class Record>
  void WriteLocalStorage(const Record& storageData) {
    PrefsUtil::WriteObject(GetLocalStorageKey(), storageData);
  }

  template <class Record>
  std::optional<Record> ReadLocalStorage() {
    return PrefsUtil::ReadObject<Record>(GetLocalStorageKey());
  }

 protected:
  virtual void OnInit() {}
  virtual void OnDispose() {}
  /// Every configuration table has been read.
  virtual void OnReadData() {}
  virtual void AddListener() {}
  /// Only for what was not subscribed with `Listen`.
  virtual void RemoveListener() {}

  Handle<ModelDispatcher> modelDispatcher = &ModelDispatcher::Instance();

 private:
  std::string m_localStorageKey;
};

}  // namespace Keltrin
