#include "framework/core/base_model.h"

#include <stdexcept>

#include "framework/core/app.h"

namespace Keltrin {

void BaseModel::OnMade() {
  AddListener();
  OnInit();
}

void BaseModel::Dispose() {
  RemoveListener();
  StopListening();
  OnDispose();
}

void BaseModel::Reset() {
  Dispose();
  OnMade();
}

const std::string& BaseModel::GetLocalStorageKey() {
  if (m_localStorageKey.empty()) {
    if (!App::UserInfo) throw std::logic_error(modelName + " has no stored record before the login");
    m_localStorageKey = "M_" + modelName + "_" + App::UserInfo->userId;
  }
  return m_localStorageKey;
}

void BaseModel::SetCustomLocalStorageKey(std::string_view customSuffixKey) {
  m_localStorageKey = modelName + "_" + std::string(customSuffixKey);
}

}  // namespace Keltrin
