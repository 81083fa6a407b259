/*
 * Runs a clock for the video and shows the frame due at that time as the camera's backdrop. `Play`
 * only sets flags; the next update opens the file and decodes. A standard exception on the way
 * ends in `Stop`, then `onError`.
 */
#include "platform/render/video_player.h"

#include "platform/core/clock.h"
#include "platform/render/texture.h"

namespace Platform {

void VideoPlayer::Play() {
  Prepare();
  m_isPlaying = true;
}

void VideoPlayer::Stop() {
  // Compared before `m_texture` is reset, so that a backdrop set by something else stays.
  if (targetCamera && targetCamera->backdrop == m_texture) targetCamera->backdrop = nullptr;
  m_decoder = nullptr;
  m_texture = nullptr;
  m_time = 0;
  m_isPreparing = m_isPlaying = false;
}

void VideoPlayer::OnUpdate() {
  try {
    if (std::exchange(m_isPreparing, false)) m_decoder = std::make_unique<VideoDecoder>(url);
    if (m_isPlaying) CatchUp();
  } catch (const std::exception& failure) {
    Stop();
    onError(*this, failure.what());
  }
}

void VideoPlayer::CatchUp() {
  // After a stall the video goes on from where it was, and does not decode all that was missed.
  constexpr float kLongestStep = 0.25f;
  bool isNewFrame = false;
  // `FrameEnd` starts at 0, so the first frame is due at once. When several are due, only the last
  // is converted.
  while (m_isPlaying && m_decoder->FrameEnd() <= m_time) {
    m_isPlaying = m_decoder->Advance();
    isNewFrame = m_isPlaying;
  }
  if (isNewFrame) Show(m_decoder->Picture());
  m_time += std::min(Clock::UnscaledDeltaTime(), kLongestStep) * playbackSpeed;
}

void VideoPlayer::Show(Bitmap picture) {
  if (m_texture && m_texture->Width() == picture.Width() && m_texture->Height() == picture.Height()) {
    m_texture->Write(picture, 0, 0);
  } else {
    m_texture = Texture::FromBitmap(std::move(picture));
  }
  if (!targetCamera) return;
  targetCamera->backdrop = m_texture;
}

}  // namespace Platform
