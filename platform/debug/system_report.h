#pragma once

#include <cstdint>
#include <string>

/// What a developer may want to know about the machine and the process. Texts that the system does not
/// tell are "Unknown", and numbers 0.
namespace Platform::SystemReport {

struct Hardware {
  std::string operatingSystem;
  std::string deviceName;
  std::string deviceType;
  std::string processorType;
  int processorCount = 0;
  int processorMHz = 0;
  int systemMemoryMiB = 0;
  std::string graphicsName;
  std::string graphicsType;
  std::string graphicsVendor;
  int graphicsMemoryMiB = 0;
  int graphicsDeviceId = 0;
  int graphicsVendorId = 0;
};

/// Reads several files, so keep the result.
Hardware ReadHardware();

struct Battery {
  float level = -1;  ///< From 0 to 1; -1 without a battery.
  std::string status;
};

Battery ReadBattery();

/// In bytes.
struct Memory {
  std::int64_t reserved = 0;   ///< All that the process holds in RAM: code, pictures and the heap.
  std::int64_t allocated = 0;  ///< That, less the free part of the heap.
  std::int64_t heapSize = 0;
  std::int64_t heapUsed = 0;
};

Memory ReadMemory();
/// Gives the heap's free pages back to the system.
void TrimHeap();

/// The calling thread's stack, a frame a line from the innermost, as "module(function+offset) [address]".
/// `addr2line` names the functions that the module does not export.
std::string StackTrace(int maxFrames = 32);

}  // namespace Platform::SystemReport
