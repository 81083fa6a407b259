/*
 * Measures spans with the steady clock and sums them by name. `Begin` and `End` leave the sampler
 * with the caller, while `BeginSample` and `EndSample` keep theirs on a stack; both ways add to
 * the totals in `End`.
 */
#include "framework/presentation/debug/profiler_sampler.h"

#include "platform/core/frame_loop.h"

namespace Keltrin {

Nullable<ProfilerSampler::Sampler> ProfilerSampler::Get(std::string_view name) {
  if (!IsUseProfilerSampler) return {};
  return Sampler{std::string(name), std::chrono::steady_clock::now()};
}

void ProfilerSampler::End(const Nullable<Sampler>& sampler) {
  if (!IsRecording || !sampler) return;
  // Only `Forget` empties the totals, so an empty map marks the first span to end, and this line
  // adds the shutdown step just then.
  if (s_totals.empty()) FrameLoop::AddStep(Phase::Shutdown, &Forget);
  Total& total = s_totals[sampler->name];
  ++total.count;
  total.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - sampler->start).count();
}

void ProfilerSampler::BeginSample(std::string_view name) {
  if (!IsRecording) return;
  if (s_openSamples.empty()) FrameLoop::AddStep(Phase::Shutdown, &Forget);
  // An empty sampler is pushed too, so that the matching `EndSample` does not close the span
  // around it.
  s_openSamples.push_back(Get(name));
}

void ProfilerSampler::EndSample() {
  // Does not ask `IsRecording`: a span that was opened before recording stopped must still leave
  // the stack, though `End` then adds nothing for it.
  if (s_openSamples.empty()) return;
  End(s_openSamples.back());
  s_openSamples.pop_back();
}

void ProfilerSampler::Forget() {
  s_openSamples.clear();
  s_totals.clear();
}

}  // namespace Keltrin
