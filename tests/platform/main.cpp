// The main of the platform's and the tools' test programs: each test finds the platform's world as a new
// process does, so a program passes run whole, shuffled or repeated, as well as one test a process.
#include <gmock/gmock.h>

#include "tests/support/platform_world.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Testing::ResetAfterEachTest(Testing::ResetPlatformWorld);
  return RUN_ALL_TESTS();
}
