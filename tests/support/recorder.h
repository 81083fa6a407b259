#pragma once

#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>

#include "framework/prelude.h"

namespace Testing {

/// Notes calls in their order. Its methods serve as listeners and timer actions.
struct Recorder : Platform::Trackable {
  void Note(std::string_view call) { calls += (calls.empty() ? "" : " ") + std::string(call); }
  /// The calls since the last time, separated by blanks.
  std::string Take() { return std::exchange(calls, {}); }

  void A() { Note("A"); }
  void B() { Note("B"); }
  void C() { Note("C"); }
  void Fail() { throw std::runtime_error("broken listener"); }
  void Count() { ++count; }

  std::string calls;
  int count = 0;
};

}  // namespace Testing
