/*
 * Shows a Dear ImGui window as an overlay, each with its own library context. Input handlers store
 * the pointer state in that context; `OnLateUpdate` then starts a library frame, runs `OnGui` and
 * renders to draw data, which `Draw` turns into meshes as often as it is asked. The library works
 * in points and the screen in pixels, so positions are converted on the way in and out. Widget
 * calls also collect the characters the font atlas needs and the areas of visible widgets.
 */
#include "platform/debug/debug_window.h"

#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

#include <numeric>
#include <stdexcept>

#include "platform/assets/assets.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/device/display.h"

namespace Platform {
namespace {

constexpr char kFontFile[] = "DynamicFont/Fallback.font";
constexpr float kFontPoints = 16;
// The library requires a time step above zero, which a frame of no length would not give.
constexpr float kShortestFrame = 1e-4f;
constexpr ImGuiWindowFlags kWindowFlags = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                          ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;

/// The window that has the console's input layer.
const DebugWindow* g_inputOwner = nullptr;

// The scale follows the width alone: a display twice the default width has 2 pixels to a point.
float PixelsPerPoint() { return Display::Size().x / Display::kDefaultWidth; }
ImVec2 ToGui(Vec2 v) { return {v.x, v.y}; }
Vec2 FromGui(ImVec2 v) { return {v.x, v.y}; }

Vertex ToVertex(const ImDrawVert& v) {
  const auto channel = [&](int shift) { return static_cast<std::uint8_t>(v.col >> shift); };
  return {v.pos.x,
          v.pos.y,
          {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
           channel(IM_COL32_A_SHIFT)},
          v.uv.x,
          v.uv.y};
}

}  // namespace

/// The widget library's context and its glyphs. Log lines may hold any of thousands of ideographs, so the
/// atlas grows to what is really shown; a new character appears one frame late.
class DebugWindow::Backend {
 public:
  Backend() {
    auto font = Assets::ReadFile(kFontFile);
    if (!font) throw std::runtime_error(std::string(kFontFile) + " is missing from the assets");
    m_fontBytes = std::move(*font);

    m_context = ImGui::CreateContext();
    ImGuiIO& io = Io();
    // Stops the library from saving window positions to a settings file.
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    m_characters.AddRanges(io.Fonts->GetGlyphRangesDefault());

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {10, 3};
    style.FramePadding = {6, 2};
    style.WindowTitleAlign = {0.5f, 0.5f};
    style.Colors[ImGuiCol_TitleBg] = style.Colors[ImGuiCol_TitleBgActive];
    style.Colors[ImGuiCol_Button] = {0.14f, 0.16f, 0.2f, 1};  // Dark, for red and grey captions.
  }
  ~Backend() { ImGui::DestroyContext(m_context); }
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  /// Also makes this the context that the library's functions work on.
  ImGuiIO& Io() const {
    ImGui::SetCurrentContext(m_context);
    return ImGui::GetIO();
  }

  // Marks the characters of a UTF-8 text as needed. Only one that is new makes the atlas stale, so
  // repeated text causes no rebuild.
  void RequireGlyphs(std::string_view text) {
    const char* end = text.data() + text.size();
    for (const char* next = text.data(); next < end;) {
      unsigned int character = 0;
      // Moves on by at least one byte, so the loop ends whatever the bytes are.
      next += std::max(1, ImTextCharFromUtf8(&character, next, end));
      if (character == 0 || m_characters.GetBit(character)) continue;
      m_characters.SetBit(character);
      m_isAtlasStale = true;
    }
  }

  void BeginFrame() {
    ImGuiIO& io = Io();
    // The atlas may change only between library frames, as it is locked from `NewFrame` until the
    // frame ends. Characters required during this frame therefore wait for the next one.
    if (std::exchange(m_isAtlasStale, false)) BuildAtlas(*io.Fonts);
    io.DisplaySize = ToGui(Display::Size() / PixelsPerPoint());
    io.DeltaTime = std::max(Clock::UnscaledDeltaTime(), kShortestFrame);
    ImGui::NewFrame();
  }

  void Draw(DrawList& list) {
    Io();
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data until the first `Render`.
    if (!data) return;
    const Affine toScreen = Affine::From({0, 0}, 0, Vec2(PixelsPerPoint()));
    for (const ImDrawList* part : std::span(data->CmdLists, data->CmdListsCount)) {
      for (const ImDrawCmd& command : part->CmdBuffer) {
        m_vertices.clear();
        // Writes out one vertex for each index, so a mesh carries only what its command uses. A
        // quad with 4 vertices and indices 0, 1, 2, 0, 2, 3 becomes 6 vertices with indices 0 to
        // 5. Both buffers keep their capacity between commands.
        for (const ImDrawIdx index : std::span(part->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
          m_vertices.push_back(ToVertex(part->VtxBuffer[index]));
        }
        m_indices.resize(m_vertices.size());
        std::iota(m_indices.begin(), m_indices.end(), 0);

        const ImVec4& clip = command.ClipRect;
        // The clip rectangle holds two corners in points, not a corner and a size.
        list.PushClip(toScreen.Apply(Rect::FromCorners({clip.x, clip.y}, {clip.z, clip.w})));
        list.AddMesh(m_atlas.get(), m_vertices, m_indices, toScreen);
        list.PopClip();
      }
    }
  }

 private:
  void BuildAtlas(ImFontAtlas& fonts) {
    fonts.Clear();
    // `BuildRanges` appends to the vector, so the old ranges must go first.
    m_ranges.clear();
    m_characters.BuildRanges(&m_ranges);
    ImFontConfig config;
    // The bytes belong to `m_fontBytes` and serve every rebuild, so the atlas must not free them.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    config.PixelSnapH = true;
    fonts.AddFontFromMemoryTTF(m_fontBytes.data(), static_cast<int>(m_fontBytes.size()), kFontPoints, &config,
                               m_ranges.Data);

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    fonts.GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap(width, height);
    // White with the coverage as alpha lets the vertex color tint the glyphs.
    for (Pixel& pixel : bitmap.Pixels()) pixel = {255, 255, 255, *coverage++};
    m_atlas = Texture::FromBitmap(std::move(bitmap));
  }

  ImGuiContext* m_context = nullptr;
  std::string m_fontBytes;
  ImFontGlyphRangesBuilder m_characters;
  // A member because the atlas keeps a pointer to the ranges instead of a copy.
  ImVector<ImWchar> m_ranges;
  bool m_isAtlasStale = true;
  std::shared_ptr<Texture> m_atlas;
  std::vector<Vertex> m_vertices;
  std::vector<int> m_indices;
};

DebugWindow::DebugWindow(std::string title, Rect rect)
    : windowRect(rect), m_title(std::move(title)), m_backend(std::make_unique<Backend>()) {
  // Requested before the first frame, so the title is complete from the start.
  m_backend->RequireGlyphs(m_title);
}

DebugWindow::~DebugWindow() = default;

void DebugWindow::OnEnable() {
  DebugOverlay::OnEnable();
  // The window enabled last takes the input from the one before.
  g_inputOwner = this;
  Input::SetHandler(InputLayer::Console, this);
}

void DebugWindow::OnDisable() {
  DebugOverlay::OnDisable();
  // A disabled window may never hear the release, and the button would still be down when it is
  // enabled again.
  m_backend->Io().MouseDown[0] = false;
  // Another window has taken the input since, and its handler must stay.
  if (g_inputOwner != this) return;
  g_inputOwner = nullptr;
  Input::SetHandler(InputLayer::Console, nullptr);
}

// Builds the whole window anew. Widget records and ids start from zero, and the library frame must
// begin before any other library call here that lays out content.
void DebugWindow::OnLateUpdate() {
  m_widgets.clear();
  m_nextId = 0;
  m_backend->BeginFrame();

  // A drag has moved the window by now; otherwise it goes where its owner put it.
  const ImGuiWindow* dragged = ImGui::GetCurrentContext()->MovingWindow;
  // On a display of 400 by 800 points, a 300 by 200 window has room 100 by 600, so a corner at x =
  // 350 is pulled back to 100. A window larger than the display gets room 0 and sits at the
  // origin.
  const Vec2 room = glm::max(Vec2(0, 0), FromGui(ImGui::GetIO().DisplaySize) - windowRect.Size());
  const Vec2 corner = glm::clamp(dragged ? FromGui(dragged->Pos) : windowRect.Min(), Vec2(0, 0), room);
  windowRect = {corner.x, corner.y, windowRect.width, windowRect.height};
  ImGui::SetNextWindowPos(ToGui(corner));
  ImGui::SetNextWindowSize(ToGui(windowRect.Size()));

  // Content is guarded wherever it runs, because the library aborts on an area that is left open.
  if (ImGui::Begin(m_title.c_str(), nullptr, kWindowFlags)) Guarded([this] { OnGui(); });
  // `End` must follow `Begin` even when that returns false.
  ImGui::End();
  ImGui::Render();
}

void DebugWindow::Draw(DrawList& list) const { m_backend->Draw(list); }

// Besides testing the point, tells the library where the pointer is, so callers rely on it before
// they change the button or the wheel.
bool DebugWindow::Hovers(Vec2 screenPosition) {
  const Vec2 point = screenPosition / PixelsPerPoint();
  m_backend->Io().MousePos = ToGui(point);
  return windowRect.Contains(point);
}

bool DebugWindow::OnPointerDown(const PointerEvent& event) {
  const bool isOnWindow = Hovers(event.position);
  // A press outside the window is not shown to the widgets.
  m_backend->Io().MouseDown[0] = isOnWindow;
  return isOnWindow;
}

void DebugWindow::OnPointerUp(const PointerEvent& event) {
  Hovers(event.position);
  // Released wherever the pointer is, so a drag that left the window ends too.
  m_backend->Io().MouseDown[0] = false;
}

bool DebugWindow::OnWheel(Vec2 position, float notches) {
  if (!Hovers(position)) return false;
  m_backend->Io().MouseWheel += notches;
  return true;
}

bool DebugWindow::AddWidget(std::string_view text, Color color, const std::function<bool(const char*)>& add) {
  m_backend->RequireGlyphs(text);
  // The library takes a widget's identity from "###" onwards. Two buttons "OK" become "OK###0" and
  // "OK###1", and a caption that changes between frames keeps its widget's state. The number is
  // the order of calls, so a widget added earlier shifts those after it.
  const std::string label = std::string(text) + "###" + std::to_string(m_nextId++);
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(color.r, color.g, color.b, color.a));
  const bool result = add(label.c_str());
  ImGui::PopStyleColor();

  // Must directly follow `add`, since the library answers for the last item only. Items scrolled
  // or clipped away are not recorded; areas are kept in screen pixels.
  if (ImGui::IsItemVisible()) {
    const Rect area = Rect::FromCorners(FromGui(ImGui::GetItemRectMin()) * PixelsPerPoint(),
                                        FromGui(ImGui::GetItemRectMax()) * PixelsPerPoint());
    m_widgets.push_back({std::string(text), area, color});
  }
  return result;
}

void DebugWindow::Label(std::string_view text, Color color) {
  // Draws the text itself rather than the label, as plain text would show the "###" suffix.
  AddWidget(text, color, [text](const char*) {
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    return false;
  });
}

void DebugWindow::Paragraph(std::string_view text) {
  ImGui::PushTextWrapPos();
  Label(text);
  ImGui::PopTextWrapPos();
}

bool DebugWindow::Button(std::string_view text, Vec2 size, Color color) {
  return AddWidget(text, color, [size](const char* label) { return ImGui::Button(label, ToGui(size)); });
}

// Returns the state after this frame, not whether it changed; the caller has to keep it and pass
// it in again.
bool DebugWindow::Toggle(std::string_view text, bool isOn, Color color) {
  return AddWidget(text, color, [&isOn](const char* label) {
    ImGui::Checkbox(label, &isOn);
    return isOn;
  });
}

void DebugWindow::SameLine() { ImGui::SameLine(); }

void DebugWindow::Box(float height, const Content& content) {
  const ImGuiID id = ImGui::GetID(std::to_string(m_nextId++).c_str());
  // The content may use a different number of ids each frame. If the box takes id 4, the widget
  // after it gets 5 however many the content used; the child area has its own id scope, so the
  // repeated numbers do not clash.
  const int idAfter = m_nextId;
  if (ImGui::BeginChild(id, {0, height}, true, ImGuiWindowFlags_HorizontalScrollbar)) Guarded(content);
  ImGui::EndChild();
  m_nextId = idAfter;
}

// Calls `row` only for the rows in view, plus any the clipper needs for measuring. Rows must be
// equally tall, because it works out the positions of the others from one height.
void DebugWindow::Rows(int count, const std::function<void(int)>& row) {
  ImGuiListClipper clipper;
  clipper.Begin(count);
  while (clipper.Step()) {
    for (int index = clipper.DisplayStart; index < clipper.DisplayEnd; ++index) {
      // Each row counts from 0 under its own index, so its widgets keep their ids while scrolling
      // changes which rows run. The outer count is put back afterwards.
      const int outerId = std::exchange(m_nextId, 0);
      ImGui::PushID(index);
      Guarded([&] { row(index); });
      ImGui::PopID();
      m_nextId = outerId;
    }
  }
}

}  // namespace Platform
