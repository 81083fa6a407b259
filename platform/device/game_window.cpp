/*
 * Runs the desktop window through SDL, turning its events into queued input and drawing finished
 * draw lists. The video subsystem, the window and the renderer are made in that order and torn
 * down in reverse by the order of the members. ScreenArea is the geometry the rest shares: the
 * mouse is mapped back through it, the rendering density is taken from it, and Present uses it as
 * the viewport. TakeEvents first carries out what the game has asked for, then drains SDL's queue.
 * Present draws the batches straight to the window or by way of a smaller texture, and textures
 * reach the device when a batch first needs them.
 */
#include "platform/device/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/frame_loop.h"
#include "platform/device/device_info.h"
#include "platform/input/input.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {
namespace {

/// Of the display's usable height; the rest is for the title bar and some air.
constexpr float kLargestWindowShare = 0.9f;
constexpr int kSmallestWindowHeight = 320;

// Every name but the two OpenGL ones counts as Software, with the name itself kept. If the query
// fails, the result is a default one and `info.name` is never read.
DeviceInfo::GraphicsDevice DescribeGraphics(SDL_Renderer* renderer) {
  using DeviceInfo::GraphicsApi;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return {};
  const std::string name = info.name;
  if (name == "opengl") return {name, GraphicsApi::OpenGL};
  return {name, name == "opengles2" ? GraphicsApi::OpenGLES2 : GraphicsApi::Software};
}

[[noreturn]] void ThrowNoDisplay(const std::string& reason) {
  throw NoDisplayError("Cannot open a window: " + reason);
}

// A variable that is set but empty counts as missing.
bool IsInEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

float OpeningScale(bool fitsDisplay) {
  SDL_Rect usable{};
  if (!fitsDisplay || SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const Vec2 room = Vec2(usable.w, usable.h) * kLargestWindowShare / Display::Size();
  return std::min(room.x, room.y);
}

// Letters and digits give nothing here, since typed characters arrive as SDL_TEXTINPUT events. The
// keyboard's Home key moves to the start of the line; Key::Home is the separate AC_HOME key.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_AC_HOME: return Key::Home;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::LineStart;
    case SDLK_END: return Key::LineEnd;
    default: return std::nullopt;
  }
}

// SDL sends further key-down events while a key is held, and they are queued like the first, so
// holding Backspace goes on deleting. Ctrl+V outside text entry falls through to KeyOf, which has
// no entry for it.
void TakeKey(const SDL_Keysym& pressed) {
  if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) && Input::IsTextEntryOn()) {
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) Input::QueueText(pasted.get());
  } else if (const std::optional<Key> key = KeyOf(pressed.sym)) {
    Input::QueueKey(*key);
  }
}

/// A texture may outlive the renderer, which then has already destroyed it.
struct TextureDeleter {
  // Weak, so that a texture kept by the game does not keep the renderer alive.
  std::weak_ptr<SDL_Renderer> renderer;

  void operator()(void* texture) const {
    if (texture && !renderer.expired()) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture));
  }
};

// When SDL cannot make the texture, the result tests false but still carries its deleter. Upload
// relies on that to tell a failed attempt from a texture that was never made.
std::shared_ptr<SDL_Texture> CreateTexture(const std::shared_ptr<SDL_Renderer>& renderer, int access,
                                           int width, int height) {
  return {SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, width, height),
          TextureDeleter{renderer}};
}

/// Hands the heap's free pages back to the system.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

// Holds SDL's video subsystem for as long as the window lives. It has to be the first member of
// GameWindow, so that it quits after the renderer and the window are gone. If the constructor
// throws, the destructor does not run, so the quit pairs only with an init that succeeded.
class GameWindow::VideoSystem {
 public:
  VideoSystem() {
    // Left to itself, SDL falls back on a driver that opens windows which nobody can see.
    const bool hasX = IsInEnvironment("DISPLAY");
    const bool hasWayland = IsInEnvironment("WAYLAND_DISPLAY");
    if (!hasX && !hasWayland && !IsInEnvironment("SDL_VIDEODRIVER")) ThrowNoDisplay("there is no display");
    // With both servers present X is tried first, then Wayland. A driver named in the
    // SDL_VIDEODRIVER environment variable overrides this hint. Drivers are chosen during the init
    // below, so the hint must come before it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : hasX ? "x11,wayland" : "wayland");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL reads this when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoDisplay(SDL_GetError());
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The window stays hidden until its renderer and smallest size are in place. If a step throws, the
// members made so far are released again.
GameWindow::GameWindow(const HostOptions& options) : m_videoSystem(std::make_unique<VideoSystem>()) {
  const glm::ivec2 size(glm::round(Display::Size() * OpeningScale(options.fitsDisplay)));
  m_window = {SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
              SDL_DestroyWindow};
  if (!m_window) ThrowNoDisplay(SDL_GetError());
  // No flags means that vertical sync is not requested, which agrees with the initial
  // `m_isVSyncOn`. ApplyRequests turns it on later if the settings want it.
  m_renderer = {SDL_CreateRenderer(m_window.get(), -1, 0), SDL_DestroyRenderer};
  if (!m_renderer) ThrowNoDisplay(SDL_GetError());
  DeviceInfo::Graphics() = DescribeGraphics(m_renderer.get());

  // The smallest width follows the shape of the screen: 1600 by 900 gives 568 by 320.
  SDL_SetWindowMinimumSize(m_window.get(), kSmallestWindowHeight * Display::Width() / Display::Height(),
                           kSmallestWindowHeight);
  SDL_ShowWindow(m_window.get());
  // Black at once, rather than whatever the display held, while the game makes its first frame.
  SDL_SetRenderDrawColor(m_renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(m_renderer.get());
  SDL_RenderPresent(m_renderer.get());
  float dpi = 0;
  // Converts the display's dots per inch to those of the game's screen pixels: 192 at a density of
  // 2 is 96.
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) Display::SetDpi(dpi / Density());
}

// Defined here because the unique_ptr needs the complete VideoSystem to delete it.
GameWindow::~GameWindow() = default;

// Output of 1920 by 1200 and a 1280 by 720 screen give scales of 1.5 and 1.67. The smaller one
// makes the area 1920 by 1080 at (0, 60), with bars of 60 pixels above and below.
Rect GameWindow::ScreenArea() const {
  glm::ivec2 output{0, 0};
  SDL_GetRendererOutputSize(m_renderer.get(), &output.x, &output.y);
  // At least one pixel each way, so that the divisions here and in ToScreen never meet a zero.
  const Vec2 room = Vec2(glm::max(output, 1));
  // Where only rounding keeps the screen from filling the window, it runs over by less than a pixel.
  const Vec2 scales = room / Display::Size();
  const Vec2 fitted = Display::Size() * std::min(scales.x, scales.y);
  const Vec2 size =
      glm::max(glm::round(glm::all(glm::lessThan(room - fitted, Vec2(2))) ? room : fitted), 1.f);
  // Whole numbers, so Present loses nothing when it casts them to int. An odd spare pixel goes to
  // the right or the bottom.
  const Vec2 corner = glm::floor((room - size) / 2.f);
  return Rect::FromCorners(corner, corner + size);
}

// The axes can differ slightly once ScreenArea has filled the window, and the larger scale wins. A
// resolution scale above 1 has no effect: an area scale of 1.5 stays 1.5, while a resolution scale
// of 0.5 makes it 0.75.
float GameWindow::Density() const {
  const Vec2 scales = ScreenArea().Size() / Display::Size();
  return std::max(scales.x, scales.y) * std::min(Display::ResolutionScale(), 1.f);
}

Vec2 GameWindow::ToScreen(int windowX, int windowY) const {
  // On a dense display the mouse counts in points of several pixels.
  int points = 1;
  int pixels = 1;
  SDL_GetWindowSize(m_window.get(), &points, nullptr);
  SDL_GetRendererOutputSize(m_renderer.get(), &pixels, nullptr);
  // The half aims at the middle of the point. In a window 960 points and 1920 pixels wide, point
  // 10 becomes pixel 21. Positions over the bars come out below zero or beyond the screen's size,
  // and callers have to expect that.
  const Vec2 inWindow = (Vec2(windowX, windowY) + 0.5f) * (static_cast<float>(pixels) / points);
  const Rect area = ScreenArea();
  return (inWindow - area.Min()) / area.Size() * Display::Size();
}

void GameWindow::TakeEvents(int waitMilliseconds) {
  // Before the events, so that text entry the game has just switched on is active when they are
  // read.
  ApplyRequests();
  SDL_Event event;
  if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, waitMilliseconds)) Take(event);
  while (SDL_PollEvent(&event)) Take(event);
}

void GameWindow::ApplyRequests() {
  const DisplaySettings& settings = Display::Settings();
  // Compared with SDL's own state instead of a remembered flag, so whatever state SDL starts in is
  // corrected too.
  if (Input::IsTextEntryOn() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    Input::IsTextEntryOn() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  settings.neverSleep && !m_isMinimized ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  if (m_isVSyncOn != (settings.vSyncCount > 0)) {
    // Records what was asked for, not whether it worked, so a renderer that refuses is not asked
    // again every frame.
    m_isVSyncOn = !m_isVSyncOn;
    SDL_RenderSetVSync(m_renderer.get(), m_isVSyncOn);
  }
}

void GameWindow::Take(const SDL_Event& event) {
  const Rect screen = Rect::FromCorners({0, 0}, Display::Size());
  switch (event.type) {
    case SDL_QUIT: FrameLoop::RequestQuit(); break;
    case SDL_WINDOWEVENT: TakeWindowEvent(event.window.event); break;
    case SDL_KEYDOWN: TakeKey(event.key.keysym); break;
    case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
    case SDL_MOUSEMOTION: Input::QueuePointerMove(ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
      Input::QueueWheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_MOUSEBUTTONDOWN: {
      const Vec2 position = ToScreen(event.button.x, event.button.y);
      // A press on the bars is ignored.
      if (event.button.button == SDL_BUTTON_LEFT && screen.Contains(position))
        Input::QueuePointerDown(position);
      break;
    }
    // Not limited to the screen as a press is: a drag that ends over the bars must still be
    // released.
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        Input::QueuePointerUp(ToScreen(event.button.x, event.button.y));
      break;
  }
}

// Minimising and focus are tracked apart because the host weighs them differently: a minimised
// window always pauses the game, one without focus only if the settings say so.
void GameWindow::TakeWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: m_isMinimized = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: m_isMinimized = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_hasFocus = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: m_hasFocus = false; break;
  }
}

void GameWindow::Present(const DrawList& list) {
  SDL_Renderer* renderer = m_renderer.get();
  const Rect area = ScreenArea();
  const SDL_Rect viewport{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                          static_cast<int>(area.height)};
  // The clear covers the whole window whatever the viewport, which blackens the bars. DrawReduced
  // clears its texture with this same colour.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderSetViewport(renderer, &viewport);
  if (Display::ResolutionScale() < 1) {
    DrawReduced(list);
  } else {
    m_reducedScreen = nullptr;
    DrawBatches(list);
  }
  SDL_RenderPresent(renderer);
}

void GameWindow::DrawBatches(const DrawList& list) {
  // Vertex colours are passed to SDL as SDL_Color below. This checks only the size; the order of
  // the channels has to match as well.
  static_assert(sizeof(Pixel) == sizeof(SDL_Color));
  SDL_Renderer* renderer = m_renderer.get();
  SDL_RenderSetScale(renderer, list.Density(), list.Density());
  for (const DrawList::Batch& batch : list.Batches()) {
    SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
    // The test for indices also keeps `front()` away from a batch without vertices. A batch whose
    // texture could not be made is left out, as it would otherwise show as a plain coloured shape.
    if (batch.indices.empty() || (batch.texture && !texture)) continue;
    const SDL_BlendMode blend = batch.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode from the texture when there is one, and otherwise from the
    // renderer.
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
    const Vertex& first = batch.vertices.front();
    // Position, colour and texture coordinates are interleaved in each vertex, so all three share
    // the same stride.
    SDL_RenderGeometryRaw(renderer, texture, &first.x, sizeof first,
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof first, &first.u,
                          sizeof first, static_cast<int>(batch.vertices.size()), batch.indices.data(),
                          static_cast<int>(batch.indices.size()), sizeof(int));
  }
  // SDL scales viewports too, so a scale left behind would distort the one that the next Present
  // sets in real pixels.
  SDL_RenderSetScale(renderer, 1, 1);
}

// A 1280 by 720 screen at a density of 0.75 is drawn into a 960 by 540 texture and stretched from
// there. The texture is kept until the size changes. If it cannot be made, the frame stays black
// and the next one tries again.
void GameWindow::DrawReduced(const DrawList& list) {
  SDL_Renderer* renderer = m_renderer.get();
  const glm::ivec2 wanted(list.ScreenSize() * list.Density());
  glm::ivec2 size{0, 0};
  if (m_reducedScreen) SDL_QueryTexture(m_reducedScreen.get(), nullptr, nullptr, &size.x, &size.y);
  if (size != wanted)
    m_reducedScreen = CreateTexture(m_renderer, SDL_TEXTUREACCESS_TARGET, wanted.x, wanted.y);
  if (!m_reducedScreen) return;

  SDL_SetRenderTarget(renderer, m_reducedScreen.get());
  SDL_RenderClear(renderer);
  DrawBatches(list);
  // Returning to the window restores Present's viewport, so the copy, given no target rectangle,
  // fills exactly the screen area.
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderCopy(renderer, m_reducedScreen.get(), nullptr, nullptr);
}

SDL_Texture* GameWindow::Upload(const Texture& texture) {
  Texture::DeviceCopy& copy = texture.Device();
  const auto* deleter = std::get_deleter<TextureDeleter>(copy.texture);
  // No deleter means that the texture was never uploaded; an expired renderer means that the copy
  // went with an earlier window. Either way a new one is made with every row marked stale.
  if (!deleter || deleter->renderer.expired()) {
    const Bitmap& pixels = texture.Pixels();
    copy = {CreateTexture(m_renderer, SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height()), 0,
            pixels.Height()};
  }
  auto* uploaded = static_cast<SDL_Texture*>(copy.texture.get());
  // The stale rows run from `staleTop` up to but not including `staleBottom`. With a width of 256,
  // rows 10 to 14 send four rows, starting at pixel 2560, with 1024 bytes to a row.
  if (uploaded && copy.staleTop < copy.staleBottom) {
    const Bitmap& pixels = texture.Pixels();
    const SDL_Rect rows{0, copy.staleTop, pixels.Width(), copy.staleBottom - copy.staleTop};
    SDL_UpdateTexture(uploaded, &rows, pixels.Pixels().data() + rows.y * rows.w,
                      rows.w * static_cast<int>(sizeof(Pixel)));
    copy.staleTop = copy.staleBottom = 0;
    // A decoded picture is large, and the holes that it leaves would otherwise stay with the process.
    if (texture.ReleasePixels()) ReturnFreedMemory();
  }
  return uploaded;
}

}  // namespace Platform
