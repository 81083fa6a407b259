#pragma once

#include "app/shell/messages.h"
#include "framework/core/base_ctrl.h"

namespace ProjectApp {

/// Once the save record is loaded: counts the start, notices a new local day and a new login day, and tells
/// the game of them when it starts.
class PreferencesDataReadyCtrl : public BaseCtrl {
  void AddListener() override;
  void PreferenceDataReady();
  void InspectionNewDay();
  void SendCtrlMsg();

  std::vector<MsgId> m_msgList;
};

}  // namespace ProjectApp
