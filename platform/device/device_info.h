#pragma once

#include <string>

/// Facts about the machine that the game runs on.
namespace Platform::DeviceInfo {

/// The system and processor, as in "Linux x86_64".
std::string Model();

/// 32 hexadecimal digits, drawn on first use and kept in the data folder. The server knows a player by them,
/// so they say nothing about the machine and move with the folder.
std::string Identifier();

enum class NetworkReachability { None, Carrier, LocalArea };

/// A desktop always reaches its own loopback, where the local server lives, so this starts as `LocalArea`.
NetworkReachability& Reachability();

enum class GraphicsApi { None, Software, OpenGL, OpenGLES2, OpenGLES3 };

struct GraphicsDevice {
  std::string name;
  GraphicsApi api = GraphicsApi::None;
  bool supportsInstancing = false;
};

/// Filled in by whoever opens the window; a headless run has no device.
GraphicsDevice& Graphics();

}  // namespace Platform::DeviceInfo
