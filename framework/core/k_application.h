#pragma once

#include "framework/prelude.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Keltrin {

/// The base of the application object, which lives on "[Application]". It turns focus, pause, quit and the
/// hardware keys into bus messages, and closes the modules and managers on a quit or a restart.
class KApplication : public Component {
 public:
  static inline bool IsAppQuit = false;
  /// Raised as a restart begins, while everything still stands.
  static inline Event<> onBeforeRestart;
  /// Stays set after the first restart.
  bool IsRestart = false;
  int RestartCount = 0;
  bool IsAppFocus = false;
  bool IsAppPause = false;
  /// The server timestamp at which the focus was last lost.
  std::int64_t LastFocusFlaseTime = 0;

  /// Runs once. An override calls this first.
  virtual void Init();
  /// Runs at launch and after each restart. An override calls this first, then registers and starts
  /// everything.
  virtual void Enable();
  /// Tears down all but the launch and application objects over the next frames, then enables again.
  /// A request during those frames is ignored.
  virtual void Restart();
  virtual void Quit();
  virtual void OnClickKeyCodeHome();
  virtual void OnClickKeyCodeEscape();

  /// Disposes the models, then the controllers, then the managers.
  static void CloseApp();
  /// Destroys every active root that a restart does not keep.
  static void ClearAllObjects();
  static bool IsCanDestroyObj(SceneObject& object);

 protected:
  void OnUpdate() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnPauseChanged(bool isPaused) override;
  void OnQuit() override;

 private:
  Routine RunRestart();

  RoutineId m_restart{};
};

}  // namespace Keltrin
