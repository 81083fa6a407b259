#pragma once

#include "app/prelude.h"
#include "framework/core/k_application.h"

namespace ProjectApp {

/// The way from the host into the game.
struct MainLauncher {
  /// Call once, when the screen and the data folder are there. A `serverUrl` replaces the deployment's
  /// endpoints.
  static void Main(std::string serverUrl = {});
  static void ScreenOrientationSetting();
  /// The entry that the launch object calls once it is ready.
  static void InvokeAppMain();
};

struct AppMain {
  static void Main();
};

/// Copies the project's identity from the deployment settings into the framework's constants.
struct AppInfoRedirection {
  static void RedirectionStaticField();

 private:
  static void AppProjectInfo_Redirection();
  static void AppConst_Redirection();
  static void EncryptConst_Redirection();
  /// The endpoints, or the server that the launch named in their place.
  static void NetConst_Redirection();
  static void AndroidChannelApi_Redirection();
};

struct AppRedirection {
  static void RedirectionStaticField() { AppConst_Redirection(); }
  /// Tells the framework which configuration document is packaged.
  static void AppConst_Redirection();
};

/// The application object: it sets the display up, registers everything, starts the managers and enters the
/// main scene, at launch and again after each restart.
class ProjectApplication : public KApplication {
 public:
  /// Made on first use; null once the application is quitting.
  static Handle<ProjectApplication> Instance();

  void Init() override;
  void Enable() override;

  // Setting a mode stores it and applies it at once.
  bool IsHDMode() const { return m_isHDMode; }
  void SetIsHDMode(bool isOn);
  bool IsHFRMode() const { return m_isHFRMode; }
  void SetIsHFRMode(bool isOn);

  void SetHighDefinitionMode(bool isHDMode);
  void SetHighFrameRateMode(bool isHFRMode);
  void SetScreenResolution(float width, float height, bool isFullScreen);

  bool isNewInstall = false;

 private:
  // The steps of `Enable`, in their order.
  void InitDefine();
  void InitAppSetting();
  void InitSettingMode();
  void InitHDMode();
  void InitHFRMode();
  void StartUpMgr();
  void AfterInitDefine();
  void StartUpGameMain();

  Routine OnSetScreenResolution(int width, int height, bool isFullScreen);

  bool m_isHDMode = true;
  bool m_isHFRMode = true;
};

}  // namespace ProjectApp
