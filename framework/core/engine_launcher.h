#pragma once

#include "framework/core/singleton.h"

namespace Platform {
class EventSystem;
class PointerInputModule;
}  // namespace Platform

namespace KeltrinPlugin {

struct LauncherConst {
  /// Whether information lines are logged from the launch on.
  static inline bool IsEnabledDebugLog = true;
  /// Whether the launch sets up the on-screen log viewer. This build carries none, so there is nothing to set
  /// up.
  static inline bool IsShowLogViewer = true;
  /// How many circles drawn on the screen would open the log viewer; the device channel sets it for its type.
  static inline int ShowLogViewerCount = 10;
};

/// The component of "[Launcher]". Creating it runs the launch: logging, the event system, the app info
/// document and then the application's entry. A launch that fails logs one line and ends the program with 1.
class EngineLauncher : public SingletonMonoSimple<EngineLauncher> {
 public:
  /// Call before the component is created.
  static void SetEnterAppMainFunc(Action enterAppMain);

  /// Reads the app info document and enters the application: the launch without its set-up.
  static void StartLauncher();
  static void StartLauncherProcess() { StartLauncher(); }
  static void EnterAppMain();

 protected:
  void OnCreate() override;

 private:
  /// The event system, then the rest of the launch.
  void Init();
  static void ParseAppInfo();

  /// Enters the application; it is named before the launch object exists.
  static inline Action EnterAppMainFunc;
};

/// The component of "[EngineEventSystem]", which holds the objects that deliver pointer events.
class EngineEventSystem : public SingletonMonoSimple<EngineEventSystem> {
 public:
  Handle<SceneObject> eventObj;
  Handle<EventSystem> eventSystem;
  Handle<PointerInputModule> inputModule;

 protected:
  void OnCreate() override;
};

namespace PreApp {
void InitEngineEventSystem();
}

/// Reads the packaged app info document into `AppInfoConst`.
namespace AppInfoParser {
/// Throws when the document is missing, lacks a key or holds a value of another kind.
void InitAppInfoConst();
inline void Init() { InitAppInfoConst(); }
inline void InitDefine() { InitAppInfoConst(); }
}  // namespace AppInfoParser

}  // namespace KeltrinPlugin
