#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace Testing {

/// Brings the framework's world down after each test, so that every test begins as a fresh process would.
/// The world ends as the game ends, through the frame loop's quit: the application and its launcher close
/// their modules and managers, the scene's roots (the event system, "[EngineSingleton]", the channel's object
/// and every other) are destroyed with their timers, tweens and routines, and every singleton is released,
/// the manager and module registries and the buses with their listeners included. Then the frame loop may run
/// again, the framework's settings go back to what they were before the first test, the device channel and
/// the launcher's entry are forgotten, and the data folder is closed, which removes the test's temporary data
/// folder with its stored settings and scratch files.
///
/// A test that leaves more living objects behind than the program began with fails.
class FrameworkWorld : public testing::EmptyTestEventListener {
 public:
  /// Adds one to gtest's listeners; call before the tests run.
  static void ResetAfterEachTest();

  /// The reset itself, for a listener or fixture of another layer.
  static void Reset();

 private:
  void OnTestProgramStart(const testing::UnitTest&) override;
  void OnTestEnd(const testing::TestInfo& test) override;

  std::size_t m_liveAtStart = 0;
};

}  // namespace Testing
