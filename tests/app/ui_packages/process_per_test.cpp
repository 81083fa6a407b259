// test_app_ui_packages runs each of its tests in a process of its own: the UI's object factory keeps the
// class registered for a URL for the rest of the process, as the game needs it, and these tests register
// classes and count them.
#include "tests/app/support/one_process_a_test.h"

namespace {

const bool g_isOneProcessATest = (Testing::RunEachTestInAProcessOfItsOwn(), true);

}  // namespace
