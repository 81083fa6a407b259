#pragma once

#include <memory>

#include "platform/device/host.h"
#include "platform/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace Platform {

/// The desktop window. It shows the game's screen as large as fits, between bars, and turns the mouse and the
/// keyboard into queued input. Closing it asks the frame loop to quit.
class GameWindow {
 public:
  /// Throws `NoDisplayError`.
  explicit GameWindow(const HostOptions& options);
  ~GameWindow();

  /// Takes the events that are waiting; when there are none, waits that long for one.
  void TakeEvents(int waitMilliseconds = 0);
  bool IsMinimized() const { return m_isMinimized; }
  bool HasFocus() const { return m_hasFocus; }

  /// Real pixels to a screen pixel, as the next frame will be rendered.
  float Density() const;
  /// One draw call for each batch.
  void Present(const DrawList& list);

 private:
  class VideoSystem;

  /// Where the game's screen lies in the window, in real pixels.
  Rect ScreenArea() const;
  Vec2 ToScreen(int windowX, int windowY) const;
  void Take(const SDL_Event& event);
  void TakeWindowEvent(int kind);
  void ApplyRequests();
  void DrawBatches(const DrawList& list);
  void DrawReduced(const DrawList& list);
  SDL_Texture* Upload(const Texture& texture);

  std::unique_ptr<VideoSystem> m_videoSystem;
  std::shared_ptr<SDL_Window> m_window;
  std::shared_ptr<SDL_Renderer> m_renderer;
  std::shared_ptr<SDL_Texture> m_reducedScreen;  ///< Only while the game asks for a lower resolution.
  bool m_isMinimized = false;
  bool m_hasFocus = true;
  bool m_isVSyncOn = false;
};

}  // namespace Platform
