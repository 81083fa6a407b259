/*
 * Gathers facts about the machine and the process at the moment of the call, from SDL, `uname`,
 * the files under /proc and /sys, and the C library's heap statistics. Small helpers read one fact
 * each and turn a failure into a fallback value, so the public functions have no error path. The
 * name and kind of the graphics device come from `DeviceInfo::Graphics`, so they are as complete
 * as what was put there before the call.
 */
#include "platform/debug/system_report.h"

#include <SDL.h>
#include <execinfo.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/device/device_info.h"

namespace Platform::SystemReport {
namespace {

constexpr char kUnknown[] = "Unknown";
constexpr int kMiBShift = 20;

/// The value of the first processor's line "key : value".
std::string ProcessorFact(std::string_view key) {
  std::ifstream file("/proc/cpuinfo");
  for (std::string line; std::getline(file, line);) {
    // The value starts two characters after the colon: "cpu MHz : 2400.000" gives "2400.000". A
    // line with nothing after its colon lacks the space, so it does not match.
    const std::size_t colon = line.find(": ");
    if (line.starts_with(key) && colon != line.npos) return line.substr(colon + 2);
  }
  return kUnknown;
}

/// The whole part of a number such as "2400.000"; 0 for one that is unknown.
int LeadingInteger(const std::string& text) {
  // `from_chars` stops at the first character that is no digit and leaves `value` alone when there
  // is none before it, so this 0 is what "Unknown" yields.
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Reads a number that the driver of card0 publishes. Base 0 makes `strtoll` heed the prefix, so
// "0x10de" gives 4318 and a plain decimal works as well. A missing file leaves the text empty,
// which gives 0.
std::int64_t GraphicsCardFact(const std::string& name) {
  std::string number;
  std::ifstream("/sys/class/drm/card0/device/" + name) >> number;
  return std::strtoll(number.c_str(), nullptr, 0);
}

const char* VendorName(int pciVendorId) {
  switch (pciVendorId) {
    case 0x1002: return "AMD";
    case 0x10DE: return "NVIDIA";
    case 0x8086: return "Intel";
    default: return kUnknown;
  }
}

const char* ApiName(DeviceInfo::GraphicsApi api) {
  using enum DeviceInfo::GraphicsApi;
  switch (api) {
    case Software: return "Software";
    case OpenGL: return "OpenGL";
    case OpenGLES2: return "OpenGLES2";
    case OpenGLES3: return "OpenGLES3";
    default: return "None";
  }
}

const char* StatusName(SDL_PowerState state) {
  switch (state) {
    case SDL_POWERSTATE_ON_BATTERY: return "Discharging";
    case SDL_POWERSTATE_CHARGING: return "Charging";
    case SDL_POWERSTATE_CHARGED: return "Full";
    default: return kUnknown;
  }
}

}  // namespace

Hardware ReadHardware() {
  utsname system{};
  const bool isNamed = uname(&system) == 0;
  const DeviceInfo::GraphicsDevice& graphics = DeviceInfo::Graphics();
  const int vendorId = static_cast<int>(GraphicsCardFact("vendor"));
  // The memory size is shifted while it still has 64 bits, since a count of bytes may not fit an
  // int: 8589934592 >> 20 is 8192.
  return {.operatingSystem = isNamed ? std::string(system.sysname) + " " + system.release : kUnknown,
          .deviceName = isNamed ? system.nodename : kUnknown,
          .deviceType = "Desktop",
          .processorType = ProcessorFact("model name"),
          .processorCount = SDL_GetCPUCount(),
          .processorMHz = LeadingInteger(ProcessorFact("cpu MHz")),
          .systemMemoryMiB = SDL_GetSystemRAM(),
          .graphicsName = graphics.name.empty() ? kUnknown : graphics.name,
          .graphicsType = ApiName(graphics.api),
          .graphicsVendor = VendorName(vendorId),
          .graphicsMemoryMiB = static_cast<int>(GraphicsCardFact("mem_info_vram_total") >> kMiBShift),
          .graphicsDeviceId = static_cast<int>(GraphicsCardFact("device")),
          .graphicsVendorId = vendorId};
}

Battery ReadBattery() {
  // A negative percentage means that the charge is unknown and passes through as -1; 57 becomes
  // 0.57.
  int percent = -1;
  const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  return {percent < 0 ? -1 : percent / 100.0f, StatusName(state)};
}

Memory ReadMemory() {
  // The first two numbers of statm count pages, not bytes. The mapped pages are read only to get
  // to the resident ones behind them.
  std::int64_t mappedPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  const std::int64_t resident = residentPages * sysconf(_SC_PAGESIZE);
  const struct mallinfo2 heap = mallinfo2();
  // Free heap memory need not be in RAM, so it can exceed the resident size; `min` then makes
  // `allocated` 0 instead of negative. Blocks that malloc maps on their own lie outside `arena`,
  // so `hblkhd` is added to both the size and the used part.
  return {.reserved = resident,
          .allocated = resident - std::min(resident, static_cast<std::int64_t>(heap.fordblks)),
          .heapSize = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
          .heapUsed = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
}

// The 0 asks for no spare room to be kept at the top of the heap.
void TrimHeap() { malloc_trim(0); }

std::string StackTrace(int maxFrames) {
  std::vector<void*> frames(maxFrames + 1);  // The first is this function's own.
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  // The names come as one allocated block that holds both the pointers and their texts, so a
  // single `free` releases them all. It is null when memory runs out, and the trace is then empty.
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count),
                                                           std::free);
  std::string trace;
  for (int i = 1; names && i < count; ++i) trace.append(i > 1 ? "\n" : "").append(names.get()[i]);
  return trace;
}

}  // namespace Platform::SystemReport
