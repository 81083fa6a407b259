#pragma once

#include "framework/prelude.h"
#include "platform/render/video_player.h"

namespace Keltrin {

/// Plays one silent video from the streaming assets behind what a camera sees, then destroys its object.
/// The end action runs once, whether the video ended or failed.
class VideoPlayerComponent : public Component {
 public:
  Handle<VideoPlayer> videoPlayer;
  Action onEndFunc;

  void Init(Handle<Camera> camera, Action onEnd);
  /// The name includes its file extension.
  void Play(std::string_view videoClipName);
  void EndEvent();
  void OnErrorReceived(VideoPlayer& source, const std::string& message);

 private:
  Routine RunPlayback();
};

}  // namespace Keltrin
