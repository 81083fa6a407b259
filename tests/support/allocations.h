#pragma once

#include <cstddef>

namespace Testing {

/// Calls of `operator new` on this thread so far.
std::size_t AllocationCount();

template <class F>
std::size_t AllocationsDuring(F&& work) {
  const std::size_t before = AllocationCount();
  work();
  return AllocationCount() - before;
}

}  // namespace Testing
