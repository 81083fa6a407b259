// The main of the framework's test programs: each test finds the framework's world, and the platform's below
// it, as a new process does, so a program passes run whole, shuffled or repeated, as well as one test a
// process.
#include <gmock/gmock.h>

#include "tests/support/framework_world.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Testing::ResetAfterEachTest(Testing::FrameworkWorldReset());
  return RUN_ALL_TESTS();
}
