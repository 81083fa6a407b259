#pragma once

// Shared by the game's start-up in `bench` and by `bench-window`: what a program that has just started tells
// the bench, one `name value` a line on standard output.

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <thread>

namespace Bench {

/// The same clock in every process of the machine.
inline std::int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

inline void Report(const char* name, double value) {
  std::cout << name << ' ' << std::setprecision(17) << value << std::endl;
}

/// Time on any processor, of every thread of the process.
inline double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The most memory that the process has held, in KiB.
inline double PeakKib() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "VmHWM:" && status >> word) return std::stod(word);
  }
  return 0;
}

/// On a thread of its own, while the window is hidden: lets the program settle, reports the share of a core
/// that the whole process then takes, and calls `done`.
template <class Done>
std::thread MeasureHidden(Done done) {
  return std::thread([done] {
    constexpr auto kSettling = std::chrono::seconds(2);
    constexpr auto kSpan = std::chrono::seconds(10);
    std::this_thread::sleep_for(kSettling);
    const double before = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kSpan);
    const double used = ProcessorSeconds() - before;
    const std::chrono::duration<double> span = std::chrono::steady_clock::now() - start;
    Report("hidden_cpu_percent", 100 * used / span.count());
    done();
  });
}

}  // namespace Bench
