#include "framework/presentation/debug/profiler_sampler.h"

namespace Keltrin {

Nullable<ProfilerSampler::Sampler> ProfilerSampler::Get(std::string_view name) {
  if (!IsUseProfilerSampler) return {};
  return Sampler{std::string(name), std::chrono::steady_clock::now()};
}

void ProfilerSampler::End(const Nullable<Sampler>& sampler) {
  if (!IsRecording || !sampler) return;
  Total& total = s_totals[sampler->name];
  ++total.count;
  total.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - sampler->start).count();
}

void ProfilerSampler::BeginSample(std::string_view name) {
  if (IsRecording) s_openSamples.push_back(Get(name));
}

void ProfilerSampler::EndSample() {
  if (s_openSamples.empty()) return;
  End(s_openSamples.back());
  s_openSamples.pop_back();
}

}  // namespace Keltrin
