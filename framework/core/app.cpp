#include "framework/core/app.h"

#include <algorithm>
#include <thread>

#include "framework/core/dispatchers.h"
#include "framework/core/k_application.h"
#include "framework/core/timer.h"
#include "platform/device/haptics.h"

namespace Keltrin {
namespace {

constexpr float kHideLoadingDelay = 0.5f;
constexpr int kFullProgress = 100;

void Send(MsgId id, const Payload& payload = {}) { AppDispatcher::Instance().Dispatch(id, payload); }

void SendHideLoading() { Send(AppMsg::UI_HideLoadingUI); }

}  // namespace

void App::InitApplication(Handle<KApplication> application) {
  currApplication = application;
  application->Init();
  application->Enable();
}

void App::Restart() { currApplication->Restart(); }

void App::Quit() { currApplication->Quit(); }

void App::DisplayLoadingUI() { Send(AppMsg::UI_DisplayLoadingUI); }

void App::HideLoadingUI(bool isDelay) {
  if (isDelay) {
    TimerUtil::GlobalSimpleTimer()->AddTimer(kHideLoadingDelay, &SendHideLoading);
  } else {
    SendHideLoading();
  }
}

void App::SetLoadingUIInfo(std::string_view info) { Send(AppMsg::UI_SetLoadingUIInfo, info); }

void App::SetLoadingUIProgress(int progress, bool /*isDelay*/) {
  Send(AppMsg::UI_SetLoadingUIProgress, progress);
}

void App::SetLoadingUI(std::string_view info, int progress, bool /*isDelay*/) {
  SetLoadingUIInfo(info);
  SetLoadingUIProgress(progress);
}

void App::SetLoadingUIProgressComplete(bool /*isDelay*/) {
  Send(AppMsg::UI_LoadingUIProgressComplete, kFullProgress);
}

void App::DisplayWaitTimeUI(float funcTime, Action func) {
  Send(AppMsg::UI_DisplayWaitTimeUI, WaitTimeActionClass{funcTime, std::move(func)});
}

void App::DisplayWaitUI() { Send(AppMsg::UI_DisplayWaitUI); }

void App::HideWaitUI() { Send(AppMsg::UI_HideWaitUI); }

void App::ShowTipsUI(std::string_view text) { Send(AppMsg::UI_ShowTipsUI, text); }

void App::ShowAffirmUI(std::string contentInfo, std::string affirmInfo, std::string cancelInfo,
                       Action affirmFunc, Action cancelFunc) {
  Send(AppMsg::UI_ShowAffirmUI,
       AffirmRequest{std::move(contentInfo), std::move(affirmInfo), std::move(cancelInfo),
                     std::move(affirmFunc), std::move(cancelFunc)});
}

void App::ShowPlatformTipsUI(std::string_view text) { Send(AppMsg::UI_ShowPlatformTipsUI, text); }

int AppUtil::GetProcessorCount() {
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

void AppUtil::Vibrate() { Haptics::Play(HapticType::Buzz); }

}  // namespace Keltrin
