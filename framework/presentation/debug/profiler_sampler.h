#pragma once

#include <chrono>
#include <map>

#include "framework/core/app_const.h"
#include "framework/util/nullable.h"

namespace Keltrin {

/// Times named spans of code on the main thread, in real time. Only a development build records them.
class ProfilerSampler {
 public:
  struct Sampler {
    std::string name;
    std::chrono::steady_clock::time_point start;
  };
  struct Total {
    int count = 0;
    double seconds = 0;
  };

  static inline bool IsUseProfilerSampler = true;
  static inline bool IsRecording = AppConst::IsDevelopmentBuild;

  /// Empty while `IsUseProfilerSampler` is off.
  static Nullable<Sampler> Begin(std::string_view name) { return Get(name); }
  /// Takes an empty sampler too.
  static void End(const Nullable<Sampler>& sampler);

  /// Spans that nest: an end closes the latest that is open, if there is one.
  static void BeginSample(std::string_view name);
  static void EndSample();

  /// Of the spans that have ended, by name; the quit forgets them, and the spans still open.
  static const std::map<std::string, Total>& Totals() { return s_totals; }

 private:
  static Nullable<Sampler> Get(std::string_view name);
  static void Forget();

  static inline std::vector<Nullable<Sampler>> s_openSamples;
  static inline std::map<std::string, Total> s_totals;
};

}  // namespace Keltrin
