#pragma once

#include "framework/core/base_mgr.h"

namespace Keltrin {

/// The first manager. It switches the framework's log on or off, logs what device this is, and creates the
/// console and the performance overlay when `AppConst` asks for them.
class AssistDebugMgr : public BaseMonoMgr<AssistDebugMgr> {
 public:
  void Init() override;

  static void EnableDebugLog();
  static void PrintDeviceInfo();
  /// Each call that the switches allow creates one more.
  void SetAssistConsole();
  void SetAssistAppProfiler();

 private:
  void AssistSetting();
};

/// A manager without duties, for a developer's experiments.
class TestMgr : public BaseMonoMgr<TestMgr> {};

}  // namespace Keltrin
