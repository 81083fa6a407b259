/*
 * Sets up the debug aids while the manager starts. `Init` sets the log switch before anything
 * else, because the device report asks that switch whether to run, and the console and the
 * profiler announce themselves through the same log. The two aids come last, each on a scene
 * object of its own that is created with this manager's object, and each behind its own set of
 * `AppConst` switches.
 */
#include "framework/presentation/debug/assist_debug_mgr.h"

#include "framework/net/net_const.h"
#include "framework/presentation/camera_const.h"
#include "framework/presentation/debug/assist_app_console.h"
#include "framework/presentation/debug/assist_app_profiler.h"
#include "framework/util/log_util.h"
#include "framework/util/serialize_util.h"
#include "platform/device/display.h"

namespace Keltrin {

void AssistDebugMgr::Init() {
  BaseMonoMgr::Init();
  EnableDebugLog();
  PrintDeviceInfo();
  AssistSetting();
}

void AssistDebugMgr::EnableDebugLog() {
  // The log gets the JSON serializer together with its switch, so this has to run before the first
  // line that relies on either.
  LogUtil::EnableLog(AppConst::IsEnabledDebugLog, SerializeUtil::ToJson);
}

void AssistDebugMgr::PrintDeviceInfo() {
  // Leaves before the hardware and the battery are read, so a build without the log does not pay
  // for a report that nobody sees.
  if (!LogUtil::IsEnableLog()) return;
  const SystemReport::Hardware hardware = SystemReport::ReadHardware();
  const SystemReport::Battery battery = SystemReport::ReadBattery();
  LogUtil::LogFormat(
      "[AssistDebugMgr]DeviceInfo\n"
      "CPU硬件:{0}\n"
      "CPU核心数量:{1}\n"
      "CPU频率:{2}MHz\n"
      "GPU硬件:{3}\n"
      "GPU渲染模式:{4}\n"
      "系统内存:{5}MB\n"
      "屏幕分辨率:{6}x{7}\n"
      "是否是小端字节序:{8}\n"
      "电池电量:{9}\n"
      "电池状态:{10}",
      hardware.processorType, hardware.processorCount, hardware.processorMHz, hardware.graphicsName,
      hardware.graphicsType, hardware.systemMemoryMiB, Display::Width(), Display::Height(),
      NetConst::IsLittleEndian, battery.level, battery.status);
}

void AssistDebugMgr::AssistSetting() {
  SetAssistConsole();
  SetAssistAppProfiler();
}

void AssistDebugMgr::SetAssistConsole() {
  if (!AppConst::IsDebugMode || !AppConst::IsEnableAssistAppConsole) return;
  LogUtil::Log("[AssistDebugMgr]Init AssistConsole");
  SceneObject::Create("AssistConsole", &Object())->AddComponent<AssistAppConsole>();
}

void AssistDebugMgr::SetAssistAppProfiler() {
  // Needs `IsEnableGUI` on top of what the console asks for: with debug mode on but the GUI off,
  // the console can still appear while the profiler does not.
  if (!AppConst::IsDebugMode || !AppConst::IsEnableGUI || !AppConst::IsEnableAssistAppProfiler) return;
  LogUtil::Log("[AssistDebugMgr]Init AssistAppProfiler");
  const auto object = SceneObject::Create("AssistAppProfiler", &Object());
  // Set before the component is added, so that the profiler finds its object on the UI layer from
  // the start.
  object->layer = LayerMaskConst::UI;
  object->AddComponent<AssistAppProfiler>();
}

}  // namespace Keltrin
