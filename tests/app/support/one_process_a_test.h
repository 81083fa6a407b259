#pragma once

namespace Testing {

/// Has the program's main run each test in a child process of its own, where a test needs what no reset of
/// the world can take back. The parent chooses, shuffles and repeats the tests as gtest's flags say, and
/// fails when any child does. Call it while the program's static objects are made.
void RunEachTestInAProcessOfItsOwn();

}  // namespace Testing
