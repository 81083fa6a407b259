#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/render/camera.h"
#include "platform/render/video_decoder.h"

namespace Platform {

/// Plays a video file once, silently and on unscaled time, as the backdrop of a camera.
class VideoPlayer : public Component {
 public:
  std::string url;  ///< A local path.
  float playbackSpeed = 1;
  Handle<Camera> targetCamera;
  /// The player has stopped by the time this is called.
  Event<VideoPlayer&, const std::string&> onError;

  /// Opens the file in the next update.
  void Prepare() { m_isPreparing = !IsPrepared(); }
  bool IsPrepared() const { return m_decoder != nullptr; }
  /// Prepares first if need be. The last picture stays until `Stop`.
  void Play();
  bool IsPlaying() const { return m_isPlaying; }
  /// Closes the file and takes the picture off the camera.
  void Stop();

 protected:
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  void CatchUp();
  void Show(Bitmap picture);

  std::unique_ptr<VideoDecoder> m_decoder;
  std::shared_ptr<Texture> m_texture;
  double m_time = 0;  ///< Seconds into the video.
  bool m_isPreparing = false;
  bool m_isPlaying = false;
};

}  // namespace Platform
