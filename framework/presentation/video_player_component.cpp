/*
 * Runs one playback as a routine that watches the player frame by frame. `Init` has to come before
 * `Play`, which works on the player added there. The normal end, an error and the shortcut in the
 * editor all meet in `EndEvent`.
 */
#include "framework/presentation/video_player_component.h"

#include "framework/util/log_util.h"
#include "framework/util/path_util.h"

namespace Keltrin {
namespace {

constexpr float kPlaybackSpeed = 1.6f;

}  // namespace

void VideoPlayerComponent::Init(Handle<Camera> camera, Action onEnd) {
  videoPlayer = Object().AddComponent<VideoPlayer>();
  videoPlayer->playbackSpeed = kPlaybackSpeed;
  videoPlayer->targetCamera = camera;
  onEndFunc = std::move(onEnd);
}

void VideoPlayerComponent::Play(std::string_view videoClipName) {
  // In the editor nothing is played, and the end action has run by the time `Play` returns.
  if (PlatformUtil::IsEditor) return EndEvent();
  videoPlayer->url = PathUtil::StreamingAssetsPath() + "video/" + std::string(videoClipName);
  StartRoutine(RunPlayback());
}

Routine VideoPlayerComponent::RunPlayback() {
  videoPlayer->onError.Add({this, &VideoPlayerComponent::OnErrorReceived});
  videoPlayer->Prepare();
  while (!videoPlayer->IsPrepared()) co_await Wait::NextFrame();
  videoPlayer->Play();
  while (videoPlayer->IsPlaying()) co_await Wait::NextFrame();
  co_await Wait::NextFrame();
  EndEvent();
}

void VideoPlayerComponent::EndEvent() {
  if (videoPlayer) videoPlayer->Stop();
  // The exchange empties the field before the action runs, so an `EndEvent` called from within the
  // action finds it already empty.
  Guarded(std::exchange(onEndFunc, {}));
  Object().Destroy();
}

void VideoPlayerComponent::OnErrorReceived(VideoPlayer&, const std::string& message) {
  LogUtil::LogFormat("[VideoPlayerComponent]Error:{0}", message);
  EndEvent();
}

}  // namespace Keltrin
